#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector.hpp"

namespace engine {

class Collider;

struct RaycastHit2D {
    Collider* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0.0f;
};

// Queries and settings of the 2D physics of the current world.
//
// Queries see every active collider, triggers included, at its transform's current place
// (the transforms are synchronised first, so an object moved this step is found where it
// now stands); a changed size, offset or scale shows from the next step on, as it does to
// the simulation. Touching counts as overlapping. Results come in creation order of the
// colliders, so a hit test that stops at its first victim picks the same one every run.
class Physics2D {
public:
    static constexpr uint32_t AllLayers = 0xffffffffu;

    static std::vector<Collider*> OverlapBoxAll(Vector2 centre, Vector2 size, float angleDegrees,
                                                uint32_t layerMask = AllLayers);
    static std::vector<Collider*> OverlapCircleAll(Vector2 centre, float radius,
                                                   uint32_t layerMask = AllLayers);
    // Every collider the ray crosses within `distance`, nearest first (ties in creation
    // order); a ray starting inside a collider hits it at distance 0.
    static std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance,
                                             uint32_t layerMask = AllLayers);

    // The collision matrix, shared by every world like a project setting. Ignored pairs of
    // layers neither collide nor report triggers; queries still see both.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static void ResetLayerCollisions();

    static Vector2 gravity();
    static void setGravity(Vector2 gravity);
};

}  // namespace engine

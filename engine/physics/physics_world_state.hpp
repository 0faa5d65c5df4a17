#pragma once

// The Box2D side of PhysicsWorld. Private to engine/physics: game code never sees b2 types.
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace engine {

// What a fixture was built from; a difference means the fixture is rebuilt before the step.
struct ShapeKey {
    Vector2 offset;
    Vector2 extent;  // width and height, already scaled
    bool isTrigger = false;
    int layer = 0;
    bool operator==(const ShapeKey&) const = default;

    static ShapeKey Of(const Collider& c, Vector2 scale) {
        return {{c.offset.x * scale.x, c.offset.y * scale.y},
                c.ScaledExtent(scale),
                c.isTrigger,
                c.gameObject().layer()};
    }
    static bool IsCircle(const Collider& c) { return c.isCircle(); }
};

struct BodyEntry {
    GameObject* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // on this object; nullptr = a static body for colliders
    int colliders = 0;
    b2Body* body = nullptr;
    // The transform pose the body last matched; a different one means someone moved it.
    Vector2 transformPosition;
    float transformAngle = 0.0f;  // degrees
    uint64_t transformStamp = 0;  // the transform's worldStamp() when it last matched
    bool teleported = false;      // since the last step, which wakes it if it must
    Vector2 appliedVelocity;      // what Rigidbody2D::velocity held when last synchronised
    Vector2 scale{1.0f, 1.0f};
};

struct ColliderEntry {
    Collider* collider = nullptr;
    uint64_t serial = 0;  // creation order: results and callbacks are sorted by it
    BodyEntry* body = nullptr;
    b2Fixture* fixture = nullptr;  // nullptr while the collider is off
    ShapeKey built;
    bool hasRigidbody = false;  // on its own object or a parent
};

// Two colliders by their serials, lower first.
using PairKey = std::pair<uint64_t, uint64_t>;
struct ContactPair {
    ColliderEntry* first = nullptr;
    ColliderEntry* second = nullptr;
};

struct PhysicsWorld::State : b2ContactFilter, b2ContactListener {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<std::unique_ptr<BodyEntry>> bodies;         // creation order
    std::vector<std::unique_ptr<ColliderEntry>> colliders;  // creation order
    // Colliders without a fixture: added since the last sync, or off at it. A query builds
    // those switched on by now, so a hit test finds a missile made earlier in the frame.
    std::vector<ColliderEntry*> unbuilt;
    uint64_t syncedStamp = 0;  // Transform::newestStamp() at the last sync
    uint64_t nextSerial = 1;
    uint32_t matrixVersion = 0;
    std::map<PairKey, ContactPair> triggers, collisions;
    // Velocity of the second collider minus the first's as a solid contact began, before the
    // solver took the impact out of it.
    std::map<PairKey, Vector2> impactVelocity;

    State() {
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
};

ColliderEntry* EntryOf(b2Fixture& fixture);
// True when the shapes overlap or touch, without Box2D's polygon skin: a box query must hit
// what it covers and nothing 0.01 beyond.
bool ShapesOverlap(const b2Shape& a, const b2Transform& ta, const b2Shape& b,
                   const b2Transform& tb);
bool LayersCollide(int a, int b);
uint32_t LayerMatrixVersion();

}  // namespace engine

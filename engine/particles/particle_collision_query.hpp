#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/vector.hpp"

namespace engine {

class GameObject;

// How particles find what they touch: appends to `hits` the objects whose colliders overlap
// the circle, each once, in a stable order. The particles module knows no colliders; the
// physics module installs its overlap query at start-up (engine/physics/particle_contacts.hpp).
// With no query set, particles pass through everything.
using ParticleCollisionQuery = std::function<void(Vector2 centre, float radius, uint32_t layerMask,
                                                  std::vector<GameObject*>& hits)>;

void SetParticleCollisionQuery(ParticleCollisionQuery query);
const ParticleCollisionQuery& GetParticleCollisionQuery();

}  // namespace engine

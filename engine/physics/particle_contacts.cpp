/*
 * Answers particle collision tests with the objects whose colliders overlap a circle, through a
 * query function installed during static initialisation.
 */
#include "engine/physics/particle_contacts.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/particles/particle_collision_query.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"

namespace engine {
namespace {

void TouchedObjects(Vector2 centre, float radius, uint32_t layerMask,
                    std::vector<GameObject*>& hits) {
    for (Collider* collider : Physics2D::OverlapCircleAll(centre, radius, layerMask)) {
        GameObject* object = &collider->gameObject();
        // The search covers all of `hits`, so an object the caller already put there is not added
        // again either.
        if (std::find(hits.begin(), hits.end(), object) == hits.end()) hits.push_back(object);
    }
}

[[maybe_unused]] const bool installed = (InstallParticleContacts(), true);

}  // namespace

void InstallParticleContacts() {
    SetParticleCollisionQuery(TouchedObjects);
}

}  // namespace engine

/*
 * Keeps one query for the whole program, empty until set; the function-local static is constructed
 * on first use.
 */
#include "engine/particles/particle_collision_query.hpp"

namespace engine {
namespace {

ParticleCollisionQuery& TheQuery() {
    static ParticleCollisionQuery query;
    return query;
}

}  // namespace

void SetParticleCollisionQuery(ParticleCollisionQuery query) {
    TheQuery() = std::move(query);
}

const ParticleCollisionQuery& GetParticleCollisionQuery() {
    return TheQuery();
}

}  // namespace engine

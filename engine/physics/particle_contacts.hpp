#pragma once

namespace engine {

// Lets particles touch colliders: installs Physics2D::OverlapCircleAll as the particle
// collision query (engine/particles/particle_collision_query.hpp), reporting each object
// once however many colliders it has. This module does so at start-up; call it again only
// to restore it after something replaced the query, as a test with a fake physics does.
void InstallParticleContacts();

}  // namespace engine

#include <gmock/gmock.h>

#include "engine/particles/particle_emitter.hpp"
#include "engine/physics/particle_contacts.hpp"
#include "physics_fixture.hpp"

namespace testbed {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PhysicsParticles = PhysicsTest;

// Sparks fly along +x at 0.1 a frame through their emitter's own disc, a ghost on a layer
// they ignore, and into a wall of two colliders.
TEST_F(PhysicsParticles, EmitterHearsOfEachObjectItsParticlesTouchOnce) {
    engine::InstallParticleContacts();  // a particles test may have put in a fake physics
    engine::GameObject* sparks = Object("Sparks");
    sparks->AddComponent<ContactLog>(&log);
    sparks->AddComponent<engine::CircleCollider2D>()->radius = 0.3f;
    auto* emitter = sparks->AddComponent<engine::ParticleEmitter>();
    emitter->collides = true;
    emitter->collisionLayers = ~(1 << 15);
    emitter->rateOverTime = 0;
    emitter->bursts = {{0.0f, 3}};
    emitter->looping = false;
    emitter->startLifetime = 10;
    emitter->angle = 0;
    emitter->spread = 0;
    emitter->startSpeed = 6;
    emitter->startSize = 0.2f;
    Box("Ghost", {0.3f, 0}, {0.2f, 0.2f})->gameObject().setLayer(15);
    engine::BoxCollider2D* wall = Box("Wall", {1.0f, 0}, {0.2f, 0.2f});
    wall->gameObject().AddComponent<engine::CircleCollider2D>()->radius = 0.1f;

    Frames(5);  // through the emitter's disc and the ghost
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(emitter->particles().size(), 3u);
    Frames(10);
    EXPECT_THAT(Take(), ElementsAre("Sparks sparks Wall"));
    EXPECT_THAT(emitter->particles(), IsEmpty()) << "they die on the wall";
}

}  // namespace
}  // namespace testbed

/*
 * Moves rigid bodies through whole fixed steps and checks where they end up, what velocity they
 * carry and which contact messages they cause. The cases build their bodies with Object or Box,
 * advance with Steps, then read transforms, velocities or the log that Take drains. Box turns
 * gravity off on the bodies it makes, so a case that needs a fall sets gravityScale back to 1.
 * Take empties the log, so an assertion on it covers only what happened since the previous Take.
 */
#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace testbed {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;

using PhysicsBodies = PhysicsTest;

TEST_F(PhysicsBodies, DynamicBodyFallsAndWritesItsTransform) {
    engine::GameObject* ball = Object("Ball");
    ball->transform().setPosition(Vector2{3, 10});
    auto* rb = ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>();
    Steps(50);  // one second
    // Box2D integrates velocity first: after n steps y drops by g·dt²·n(n+1)/2.
    EXPECT_NEAR(ball->transform().position().y, 10.0f - 9.81f * 0.0004f * 1275.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 3.0f);
    EXPECT_NEAR(rb->velocity.y, -9.81f, 1e-3f);
}

TEST_F(PhysicsBodies, LandingReportsTheImpactToBothSides) {
    // The floor's top is at y = 0.5 and the crate's half height is 0.5, so it rests at y = 1. It
    // falls 2 units first and lands at about sqrt(2 · 9.81 · 2) = 6.3 units/s, above the 5 asked
    // for below.
    Box("Floor", {0, 0}, {20, 1});
    engine::BoxCollider2D* crate = Box("Crate", {0, 3}, {1, 1}, Body::Dynamic);
    crate->attachedRigidbody()->gravityScale = 1.0f;
    Steps(60);
    EXPECT_THAT(Take(), ElementsAre("Floor hit Crate", "Crate hit Floor"));
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f) << "resting on the floor";
    EXPECT_GT(crate->GetComponent<ContactLog>()->lastImpact.y, 5.0f)
        << "the floor rose to meet the crate at its falling speed";
    crate->transform().setPosition(Vector2{0, 10});  // teleported away
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Floor part Crate", "Crate part Floor"));
}

// Box2D lets bodies sleep after half a second at rest; a teleport must still reach them.
TEST_F(PhysicsBodies, KinematicTeleportedOntoASleepingCrateHitsIt) {
    Box("Crate", {0, 0}, {1, 1}, Body::Dynamic);
    engine::BoxCollider2D* golem = Box("Golem", {10, 0}, {1, 1}, Body::Kinematic);
    Steps(100);
    ASSERT_THAT(Take(), ::testing::IsEmpty());
    golem->transform().setPosition(Vector2{0.5f, 0});
    // The query must not swallow the contact: the step after it still reports the hit.
    EXPECT_EQ(engine::Physics2D::OverlapCircleAll({0.5f, 0}, 0.1f).size(), 2u);  // a query syncs it
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Crate hit Golem", "Golem hit Crate"));
}

TEST_F(PhysicsBodies, IgnoredLayersFallThroughEachOther) {
    Box("Floor", {0, 0}, {20, 1});
    engine::BoxCollider2D* minion = Box("Minion", {0, 3}, {1, 1}, Body::Dynamic);
    minion->attachedRigidbody()->gravityScale = 1.0f;
    minion->gameObject().setLayer(15);
    engine::Physics2D::IgnoreLayerCollision(15, 0);
    // Free fall for 60 steps drops 9.81 · 0.0004 · 1830 = 7.2 units, from y = 3 to about -4.2.
    Steps(60);
    EXPECT_LT(minion->transform().position().y, -3.0f) << "fell through the floor";
    EXPECT_THAT(Take(), ::testing::IsEmpty());
}

TEST_F(PhysicsBodies, ForcesImpulsesAndMovesAct) {
    engine::BoxCollider2D* puck = Box("Puck", {0, 0}, {1, 1}, Body::Dynamic);
    engine::Rigidbody2D* rb = puck->attachedRigidbody();
    // Set before the impulse, since the velocity change is impulse over mass: 4 / 2 = 2.
    rb->mass = 2.0f;
    rb->AddImpulse({4, 0});
    EXPECT_FLOAT_EQ(rb->velocity.x, 2.0f) << "an impulse changes velocity at once";
    Steps(1);
    EXPECT_NEAR(puck->transform().position().x, 0.04f, 1e-5f);
    rb->velocity = {};
    rb->AddForce({0, 100});  // 50 units/s² for one step of 0.02 s
    Steps(1);
    EXPECT_NEAR(rb->velocity.y, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity.x, 0.0f, 1e-6f);

    engine::BoxCollider2D* door = Box("Door", {5, 5}, {1, 1}, Body::Kinematic);
    door->attachedRigidbody()->MovePosition({6, 5});
    Steps(1);
    EXPECT_NEAR(door->transform().position().x, 6.0f, 1e-5f);
    EXPECT_EQ(door->attachedRigidbody()->velocity, Vector2{});
}

}  // namespace
}  // namespace testbed

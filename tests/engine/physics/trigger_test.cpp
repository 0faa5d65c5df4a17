/*
 * Checks when overlapping colliders report enter, stay and exit, to which side, and in what order.
 * Each case places its colliders, runs Steps and compares the lines drained by Take, so an
 * expected list covers exactly the steps since the previous Take. Contacts are worked out during a
 * step: a changed field, layer or position shows up in the log only after the next one. Within a
 * pair, the object created first is told first.
 */
#include <gmock/gmock.h>

#include "physics_fixture.hpp"

namespace testbed {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct TriggerPair {
    const char* name;
    // The body of A, whose collider is a trigger in every row; the other side may be solid or a
    // trigger.
    Body trigger;
    Body other;
    bool otherIsTrigger;
    bool reports;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<TriggerPair> {};

TEST_P(TriggerPairs, EnterStayExitReachBothSidesInOrder) {
    const TriggerPair& p = GetParam();
    // A covers x from -1 to 1 and B from 0 to 2, so they overlap before the first step and enter
    // is due at once.
    engine::BoxCollider2D* a = Box("A", {0, 0}, {2, 2}, p.trigger, true);
    Box("B", {1, 0}, {2, 2}, p.other, p.otherIsTrigger);
    Steps(1);
    if (!p.reports) {
        Steps(2);
        EXPECT_THAT(Take(), IsEmpty());
        return;
    }
    EXPECT_THAT(Take(), ElementsAre("A enter B", "B enter A"));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("A stay B", "B stay A"));
    a->transform().setPosition(Vector2{10, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("A exit B", "B exit A"));
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
}

// A pair reports once either side has a body that is not static. The last row has no body on
// either side and stays silent although both colliders are triggers.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPairs,
    ::testing::Values(
        TriggerPair{"KinematicTriggerOverSolidCollider", Body::Kinematic, Body::None, false, true},
        TriggerPair{"KinematicOverKinematic", Body::Kinematic, Body::Kinematic, true, true},
        TriggerPair{"KinematicOverStaticBody", Body::Kinematic, Body::Static, false, true},
        TriggerPair{"DynamicOverStaticCollider", Body::Dynamic, Body::None, false, true},
        TriggerPair{"StaticColliderOverStaticCollider", Body::None, Body::None, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

using PhysicsTriggers = PhysicsTest;

TEST_F(PhysicsTriggers, PairsReportInCreationOrderWhateverTheirPlaces) {
    Box("Hazard", {0, 0}, {10, 2}, Body::Kinematic, true);
    // Right is made before Left, so its pair comes first although Left has the smaller x.
    Box("Right", {3, 0}, {1, 1});
    Box("Left", {-3, 0}, {1, 1});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Hazard enter Right", "Right enter Hazard", "Hazard enter Left",
                                    "Left enter Hazard"));
}

TEST_F(PhysicsTriggers, ChildColliderCountsItsParentsBody) {
    Box("Hazard", {0, 0}, {2, 2}, Body::None, true);
    engine::BoxCollider2D* hand = Box("Hand", {5, 0}, {1, 1});
    engine::GameObject* figure = Object("Figure");
    // Neither Hazard nor Hand has a body of its own; this kinematic one on the parent is what lets
    // the pair report.
    figure->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    hand->transform().SetParent(&figure->transform());
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
    figure->transform().setPosition(Vector2{-5, 0});  // carries the hand onto the hazard
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Hazard enter Hand", "Hand enter Hazard"));
}

TEST_F(PhysicsTriggers, SwitchingOffEndsContactsWithExitButDestroyingIsSilent) {
    engine::BoxCollider2D* trap = Box("Trap", {0, 0}, {2, 2}, Body::Kinematic, true);
    engine::BoxCollider2D* crate = Box("Crate", {0, 0}, {1, 1});
    Box("Barrel", {0.5f, 0}, {1, 1});
    Steps(1);
    Take();
    // Disabling the component still tells both sides, because the crate's object stays active and
    // can hear its exit. Switching off the whole object, further down, tells only the trap.
    // Barrel's contact goes on with stay throughout, undisturbed by its neighbour.
    crate->setEnabled(false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Trap exit Crate", "Crate exit Trap", "Trap stay Barrel",
                                    "Barrel stay Trap"));
    crate->setEnabled(true);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Trap enter Crate", "Crate enter Trap", "Trap stay Barrel",
                                    "Barrel stay Trap"));
    crate->gameObject().SetActive(false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Trap exit Crate", "Trap stay Barrel", "Barrel stay Trap"))
        << "the switched-off object hears nothing itself";
    world.Destroy(&trap->gameObject());
    Steps(1);  // it goes at the end of this frame, after the fixed step
    EXPECT_THAT(Take(), ElementsAre("Trap stay Barrel", "Barrel stay Trap"));
    // With the trap gone, Barrel gets neither a stay nor an exit, so code that counts enters
    // against exits cannot rely on destruction to balance them.
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsTriggers, FieldChangesApplyOnTheNextStep) {
    engine::BoxCollider2D* zone = Box("Zone", {0, 0}, {2, 2}, Body::Kinematic);
    // The wall starts at x = 1, exactly where the zone ends, and this touch is enough for the
    // enter below. Shrinking the zone to 0.5 leaves it ending at 0.25; the offset of 1 then moves
    // it to 0.75 to 1.25, over the wall again.
    Box("Wall", {1.5f, 0}, {1, 1}, Body::Static);
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty()) << "two solid bodies that are not dynamic never meet";
    zone->isTrigger = true;
    EXPECT_THAT(Take(), IsEmpty());
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Zone enter Wall", "Wall enter Zone"));
    zone->size = {0.5f, 0.5f};
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Zone exit Wall", "Wall exit Zone"));
    zone->offset = {1.0f, 0.0f};
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Zone enter Wall", "Wall enter Zone"));
}

TEST_F(PhysicsTriggers, IgnoredLayersNeitherTouchNorReport) {
    Box("Hazard", {0, 0}, {2, 2}, Body::Kinematic, true);
    engine::BoxCollider2D* minion = Box("Minion", {0, 0}, {1, 1});
    minion->gameObject().setLayer(15);
    engine::Physics2D::IgnoreLayerCollision(0, 15);
    Steps(1);
    EXPECT_THAT(Take(), IsEmpty());
    // The pair was ignored as (0, 15) and is restored as (15, 0): the order of the layers does not
    // matter.
    engine::Physics2D::IgnoreLayerCollision(15, 0, false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Hazard enter Minion", "Minion enter Hazard"));
    // The minion has not moved; a layer change alone ends a running contact, and with exits on
    // both sides.
    minion->gameObject().setLayer(14);
    engine::Physics2D::IgnoreLayerCollision(0, 14);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Hazard exit Minion", "Minion exit Hazard"));
}

}  // namespace
}  // namespace testbed

/*
 * Checks that a transform's world stamp rises whenever its own placement or that of an ancestor
 * changes, and stays put otherwise. One chain of objects is changed step by step, and the lowest
 * one's stamp is compared before and after each step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using TransformStamps = WorldTest;

// A door on a house on an island: whatever moves any of them must restamp the door.
TEST_F(TransformStamps, EveryChangeUpTheChainRestampsTheWorldPlacement) {
    engine::Transform& island = Object("Island")->transform();
    engine::Transform& house = Object("House")->transform();
    engine::Transform& door = Object("Door")->transform();
    engine::Transform& boat = Object("Boat")->transform();
    house.SetParent(&island);
    door.SetParent(&house);
    // The order matters: the boat moves the door only once the house has been put onto it, so that
    // entry must follow the change of parent.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"door position",
         [&] {
             door.setLocalPosition({1, 0, 0});
         }},
        {"house turn",
         [&] {
             house.setLocalEulerAngles({0, 0, 90});
         }},
        {"island scale",
         [&] {
             island.setLocalScale({-1, 1, 1});
         }},
        {"island world move",
         [&] {
             island.setPosition({5, 0, 0});
         }},
        {"house world turn",
         [&] {
             house.setEulerAngles({0, 0, 10});
         }},
        {"house onto the boat", [&] { house.SetParent(&boat); }},
        {"the boat under it",
         [&] {
             boat.Translate({1, 0, 0});
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const uint64_t before = door.worldStamp();
        change();
        EXPECT_GT(door.worldStamp(), before);
        // The door's stamp is also the newest given out, so comparing against newestStamp is
        // enough to notice the change.
        EXPECT_EQ(engine::Transform::newestStamp(), door.worldStamp());
    }
    const uint64_t settled = door.worldStamp();
    // Three things that must leave the stamp alone: moving a former ancestor, reading a world
    // position, and setting the parent that is already set.
    island.setPosition({9, 9, 0});  // no longer above the door
    door.position();
    house.SetParent(&boat);  // already there: no change
    EXPECT_EQ(door.worldStamp(), settled);
}

}  // namespace
}  // namespace testbed

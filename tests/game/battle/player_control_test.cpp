/*
 * Times what the heroine's hands do over several frames: putting a doll down, and throwing a ball
 * along an arc. The routines run on the UI control, while their progress shows in the player state
 * and in the hands' own fields.
 */
#include "game/battle/player_control.hpp"

#include <gtest/gtest.h>

#include "heroine_fixture.hpp"

namespace testbed {
namespace {

using PlayerControlTest = HeroineTest;

// State and pose change as the routine starts, before any frame. Half a second is 30 frames, so 29
// must still hold and 31 must be past it.
TEST_F(PlayerControlTest, APutDownHoldsPutDownForHalfASecond) {
    ui->StartRoutine(hands->InItS(Doll_S4));
    EXPECT_EQ(game->playerstate, PLAYER_PUTDOWN);
    EXPECT_EQ(poses->poses.back(), "Down" + std::to_string(int(Carried::S4)));
    Frames(29);
    EXPECT_EQ(game->playerstate, PLAYER_PUTDOWN);
    Frames(2);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
}

TEST_F(PlayerControlTest, ABallFliesTwentyUnitsTheWaySheFacesFromAboveHerHands) {
    heroine->transform().setPosition({0, 0, -5});
    hands->GetWaterBall = true;
    ui->StartRoutine(hands->ShotWaterBall());
    EXPECT_EQ(game->playerstate, PLAYER_PUTDOWN);
    EXPECT_EQ(FramesUntil([&] { return Made("Waterball") != nullptr; }), 18) << "after 0.3 s";
    engine::GameObject* ball = Made("Waterball");
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(hands->GetWaterBall);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
    EXPECT_TRUE(ball->GetComponent<TestItem>()->flying);
    EXPECT_EQ(ball->GetComponent<TestItem>()->remainTime, 0);
    EXPECT_TRUE(ball->GetComponent<engine::Collider>()->isTrigger);
    // Her position (0, 0, -5) plus one unit to the side and four up.
    EXPECT_EQ(hands->start_pos, engine::Vector3(1, 4, -5));
    EXPECT_EQ(hands->end_pos, engine::Vector3(20, 0, 0)) << "unmirrored: she faces right";
    // Ten arc seconds a second: 2.08 arc seconds take 13 steps of 1/6, the first one as
    // the ball leaves her hands.
    EXPECT_EQ(FramesUntil([&] { return !ball->GetComponent<TestItem>()->flying; }), 12);
}

TEST_F(PlayerControlTest, ABallDestroyedInFlightEndsTheArcWithNothingToLand) {
    hands->GetFireBall = true;
    ui->StartRoutine(hands->ShotFireBall());
    // The ball leaves her hands at about frame 18, so at 20 it is barely into its flight.
    Frames(20);
    engine::GameObject* ball = Made("Fireball");
    ASSERT_NE(ball, nullptr);
    engine::Destroy(ball);
    Frames(2);
    EXPECT_FALSE(hands->bullet);
    EXPECT_LT(hands->elapsed_time, hands->dat) << "the arc stopped short";
}

}  // namespace
}  // namespace testbed

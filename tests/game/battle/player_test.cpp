/*
 * Follows a hit on the heroine from the call to its last effect: health, death, the flash, the
 * dropped item and the knock-back, and then the slide that shields her. The outcome of a hit is
 * spread over her own fields, the game manager's state, the flags of her hands and the pose log,
 * so the tests read all of these. Immediate effects are checked right after the call, and timed
 * ones by counting frames at 60 a second. Tests that hit her repeatedly first put back the state
 * the last hit may have changed.
 */
#include "game/battle/player.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/reflect/registry.hpp"
#include "heroine_fixture.hpp"

namespace testbed {

// The fixture's items are copied from templates, which takes a registered kind.
VEYLA_COMPONENT(TestItem) {
    // player_control_test.cpp also has items of this kind copied and registers nothing itself, so
    // it leans on this registration.
    r.field("remainTime", &TestItem::remainTime);
    r.field("Rotate", &TestItem::Rotate);
    r.field("variant", &TestItem::variant);
    r.field("flying", &TestItem::flying);
}

namespace {

using PlayerTest = HeroineTest;

TEST_F(PlayerTest, AHitLowersHealthAndLeavesHerStandingWhileAnyIsLeft) {
    struct Case {
        int hp, atk;
        bool dies;
    };
    // The surviving hit has to come first: GameEnd is not reset between rounds, and it must still
    // be false there. No frame runs between rounds either, so Damaged is still set from the hit
    // before, and the next one lands all the same.
    for (const Case c : {Case{10, 9, false}, Case{10, 10, true}, Case{10, 30, true}}) {
        SCOPED_TRACE(c.atk);
        heroine->Hp = c.hp;
        heroine->CharacterState = STATE_IDLE;
        // A death clears this, and outside a battle the next hit would be ignored.
        game->setgame = true;
        game->playerstate = PLAYER_MOVE;
        heroine->PlayerDamage(c.atk);
        EXPECT_EQ(heroine->Hp, c.hp - c.atk) << "no floor under her health";
        EXPECT_TRUE(heroine->Damaged);
        EXPECT_EQ(heroine->CharacterState, c.dies ? STATE_DIE : STATE_IDLE);
        EXPECT_EQ(game->playerstate, c.dies ? PLAYER_DIE : PLAYER_MOVE);
        EXPECT_EQ(game->setgame, !c.dies);
        EXPECT_EQ(game->GameEnd, c.dies);
        EXPECT_EQ(poses->poses.back(), c.dies ? "Die" : "Hit");
    }
}

TEST_F(PlayerTest, TheFlashEndsTheHitAfterSevenTints) {
    heroine->PlayerDamage(5);
    // Seven tints of 0.1 s are 0.7 s, and 0.7 x 60 = 42 frames.
    EXPECT_EQ(FramesUntil([&] { return !heroine->Damaged; }), 42) << "0.7 s at 60 frames";
}

TEST_F(PlayerTest, HitsThatDoNotLand) {
    heroine->Hp = 50;
    hands->Jump = true;  // sliding
    hands->GetFireBall = true;
    heroine->PlayerDamage(10);
    EXPECT_EQ(heroine->Hp, 50);
    EXPECT_TRUE(hands->GetFireBall) << "a held item stays held";
    hands->Jump = false;

    game->setgame = false;
    heroine->PlayerDamage(10);
    EXPECT_EQ(heroine->Hp, 50) << "outside a battle";
    heroine->Damage(10);
    EXPECT_EQ(heroine->Hp, 40) << "the fire hazard's direct call has no such guard";

    // With the battle back on and no slide under way, the boss's health is what is left to stop
    // the next hit.
    game->setgame = true;
    heroine->CharacterState = STATE_IDLE;
    boss->Hp = 0;
    heroine->PlayerDamage(10);
    EXPECT_EQ(heroine->Hp, 40) << "the boss is beaten";
}

// Both flags of a row are raised before the hit, and the map decides which of the two things
// falls. Hits of 1 keep her well clear of death through all three rounds.
TEST_F(PlayerTest, AHitDropsTheFirstCarriedItemByTheMapAndKeepsTheRest) {
    struct Case {
        MapType map;
        bool PlayerControl::*held;
        bool PlayerControl::*kept;
        const char* made;
    };
    const Case cases[] = {
        {MAP_GRED, &PlayerControl::GetFireBall, &PlayerControl::GetMoney, "Fireball"},
        {MAP_IDELSUTEIN, &PlayerControl::Getemerald, &PlayerControl::GetLuby, "Emerald"},
        {MAP_PIERROT, &PlayerControl::GetCanon, &PlayerControl::GetBomb, "Canonball"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        game->map = c.map;
        heroine->CharacterState = STATE_IDLE;
        hands->*c.held = true;
        hands->*c.kept = true;
        heroine->PlayerDamage(1);
        EXPECT_FALSE(hands->*c.held);
        EXPECT_TRUE(hands->*c.kept) << "exactly one item falls";
        engine::GameObject* dropped = Made(c.made);
        ASSERT_NE(dropped, nullptr);
        const auto* item = dropped->GetComponent<TestItem>();
        EXPECT_EQ(item->remainTime, 13);
        EXPECT_EQ(item->Rotate, c.map != MAP_PIERROT) << "the cannonball rolls without spinning";
        EXPECT_TRUE(dropped->GetComponent<engine::Collider>()->isTrigger) << "in flight";
        // Cleared so that this item cannot be the one that falls in the next round.
        hands->*c.kept = false;
        engine::Destroy(dropped);
        Frames(1);
    }
}

TEST_F(PlayerTest, ADroppedItemFallsBackTowardTheMiddleAndBecomesSolidAfterItLands) {
    for (const float x : {-40.0f, 40.0f}) {
        SCOPED_TRACE(x);
        heroine->CharacterState = STATE_IDLE;
        heroine->transform().setPosition({x, 2, -5});
        hands->GetMoney = true;
        game->map = MAP_ENVY;
        heroine->PlayerDamage(1);
        engine::GameObject* coin = Made("Money");
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->GetComponent<TestItem>()->remainTime, 99) << "money keeps its own life";
        // The item starts one unit to the side and four above her, here 2 + 4 = 6, whichever half
        // of the map she is on.
        EXPECT_EQ(heroine->start_pos, engine::Vector3(x + 1, 6, -5));
        // Ten units toward the middle: from -40 it lands at -30, from 40 at 30.
        EXPECT_FLOAT_EQ(heroine->end_pos.x, x < 0 ? x + 10 : x - 10);
        // The landing height is held to a range from 1 to 5, not to one value.
        EXPECT_GE(heroine->end_pos.y, 1.0f);
        EXPECT_LE(heroine->end_pos.y, 5.0f);
        EXPECT_EQ(heroine->end_pos.z, 0.0f);
        EXPECT_FLOAT_EQ(heroine->max_height, 12.0f);
        const int airborne = FramesUntil([&] { return heroine->Landed(); });
        EXPECT_TRUE(coin->GetComponent<engine::Collider>()->isTrigger);
        // The half second is 30 frames counted from the landing: after 29 the coin is still a
        // trigger, after 31 it is solid.
        Frames(29);
        EXPECT_TRUE(coin->GetComponent<engine::Collider>()->isTrigger) << "half a second late";
        Frames(2);
        EXPECT_FALSE(coin->GetComponent<engine::Collider>()->isTrigger);
        EXPECT_NEAR(airborne, heroine->dat * 60, 1.5f);
        engine::Destroy(coin);
        // Lets the flash run out, so that the second round does not begin inside the first hit.
        FramesUntil([&] { return !heroine->Damaged; });
    }
}

// The attacker at x 6 pushes her from 10 toward larger x. The point one unit behind her is 11, and
// the target is 1.5 x 11 = 16.5, measured from the world's origin and not from where she stands.
TEST_F(PlayerTest, AKnockBackEasesHerTowardOneAndAHalfTimesThePointBehindHer) {
    engine::GameObject* attacker = Object("Attacker");
    attacker->transform().setPosition({6, 0, 0});
    heroine->transform().setPosition({10, 0, 0});
    hands->GetCanon = true;
    heroine->PlayerNuckBackDamage(20, &attacker->transform());
    EXPECT_EQ(heroine->Hp, 80);
    EXPECT_TRUE(heroine->NuckBackDamaged);
    EXPECT_TRUE(hands->GetCanon) << "a knock-back drops nothing";
    Frames(50);
    EXPECT_TRUE(heroine->NuckBackDamaged);
    Frames(1);
    EXPECT_FALSE(heroine->NuckBackDamaged);
    EXPECT_FALSE(heroine->Damaged);
    // 51 steps of 1/60 toward 1.5 x (11, 0, 0).
    const float expected = 16.5f - 6.5f * std::pow(59.0f / 60.0f, 51.0f);
    // Each step covers a sixtieth of the distance still left, so the gap of 6.5 shrinks by 59/60 a
    // frame. After 51 frames about 2.76 of it remains and she stops near 13.74, short of the
    // target.
    EXPECT_NEAR(heroine->transform().position().x, expected, 1e-3f);
}

TEST_F(PlayerTest, KnockBacksThatDoNotLandAndOneThatKills) {
    engine::GameObject* attacker = Object("Attacker");
    hands->Jump = true;
    heroine->PlayerNuckBackDamage(20, &attacker->transform());
    EXPECT_EQ(heroine->Hp, 100) << "sliding";
    hands->Jump = false;
    boss->Hp = 0;
    // Takes exactly the 100 she has left, since the knock-back during the slide cost her nothing.
    heroine->PlayerNuckBackDamage(100, &attacker->transform());
    EXPECT_EQ(heroine->CharacterState, STATE_DIE) << "a beaten boss does not stop a knock-back";
    EXPECT_TRUE(heroine->NuckBackDamaged) << "the dead keep the flag";
    EXPECT_EQ(game->playerstate, PLAYER_DIE);
}

TEST_F(PlayerTest, ASlideWithTheStickNeverTouchedIsAHopInPlace) {
    heroine->transform().setPosition({3, 1, -5});
    heroine->sliding();
    EXPECT_TRUE(hands->Jump);
    EXPECT_FLOAT_EQ(game->SliddingRemainTime, 5.0f);
    EXPECT_FLOAT_EQ(heroine->dat, 0.4f);
    heroine->PlayerDamage(10);
    EXPECT_EQ(heroine->Hp, 100);
    const int protectedFrames = FramesUntil([&] { return !hands->Jump; });
    // 0.4 s is 24 frames and 0.5 s is 30. The protection thus outlasts the hop itself by more than
    // its own length.
    EXPECT_NEAR(protectedFrames, 54, 1) << "0.4 s in the air and 0.5 s after";
    EXPECT_FLOAT_EQ(heroine->transform().position().x, 3.0f);
}

TEST_F(PlayerTest, AHorizontalSlideCoversFiveUnits) {
    stick->MoveArea = {1, 0};
    heroine->sliding();
    FramesUntil([&] { return heroine->Landed(); });
    // Five units in 0.4 s is 12.5 a second, or about 0.21 a frame. The landing falls on a whole
    // frame, so she may be off by up to one such step.
    EXPECT_NEAR(heroine->transform().position().x, 5.0f, 12.5f / 60.0f + 1e-4f);
}

TEST_F(PlayerTest, ForcedIdleEndsTheSlideAndStandsHer) {
    // The flag is raised by hand with no slide running, so its fall can be put down to ForcedIdle
    // and not to a slide that ended by itself.
    hands->Jump = true;
    game->playerstate = PLAYER_MOVE;
    heroine->ForcedIdle();
    EXPECT_FALSE(hands->Jump);
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
    EXPECT_EQ(poses->poses.back(), "Idle");
}

}  // namespace
}  // namespace testbed

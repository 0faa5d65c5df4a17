#include <gtest/gtest.h>

#include "battle_fixture.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/battle/action_button.hpp"
#include "game/battle/objects/cannonball.hpp"
#include "game/battle/objects/canon.hpp"
#include "game/battle/objects/container.hpp"
#include "game/battle/objects/mirror.hpp"
#include "game/battle/objects/present.hpp"
#include "game/battle/objects/special_ball.hpp"
#include "game/battle/objects/statue.hpp"
#include "game/battle/objects/sub_magic_sircle.hpp"
#include "game/battle/objects/time_bomb.hpp"
#include "game/battle/objects/uw.hpp"
#include "game/enemies/ice_missile.hpp"
#include "game/house/joystick.hpp"

namespace testbed {
namespace {

// The battle of the fixture (the boss at the origin with 800, the heroine at (0, -10)) with
// the factory's object templates from the game's own data.
class ObjectsTest : public BattleTest {
protected:
    ObjectsTest() {
        factory->FirCanonball = Template("FirCanonball");
        factory->Canonball = Template("Canonball");
        factory->BombEffect = Template("BombEffect");
        factory->IceMissile = Template("IceMissile");
    }

    // A cannon at `at` whose mouth is 4 to its right, firing to the right.
    Canon* Cannon(engine::Vector3 at) {
        engine::GameObject* object = Object("대포");
        object->setTag("Canon");
        object->transform().setPosition(at);
        engine::GameObject* mouth = Object("Mouth");
        mouth->transform().SetParent(&object->transform(), false);
        mouth->transform().setLocalPosition({4, 2, 0});
        auto* cannon = object->AddComponent<Canon>();
        cannon->CanonStartPos = &mouth->transform();
        cannon->myvec = {300, 0, 0};
        return cannon;
    }

    Present* Gift(engine::Vector3 at) {
        engine::GameObject* object = Object("Present");
        object->transform().setPosition(at);
        object->AddComponent<engine::SpriteRenderer>();
        auto* gift = object->AddComponent<Present>();
        gift->NormalSprite = engine::LoadSprite("objects/present");
        gift->BombSprite = engine::LoadSprite("objects/present_ticking");
        gift->Ruin = engine::LoadSprite("objects/present_ruin");
        return gift;
    }

    static const engine::Sprite* Shown(const Present& gift) {
        return gift.GetComponent<engine::SpriteRenderer>()->sprite.get();
    }
};

TEST_F(ObjectsTest, ACannonLoadsForOneAndAHalfSecondsRefusesASecondBallAndHitsTheBossFor400) {
    Canon* cannon = Cannon({-24, 0, 0});
    cannon->RemakeShot();
    EXPECT_EQ(cannon->objstate, OBJ_PREPARE);
    EXPECT_TRUE(cannon->active);
    cannon->RemakeShot();  // refused: one ball flies, not two
    Seconds(1.45f);
    EXPECT_FALSE(Made("FirCanonball")) << "still loading";
    Seconds(0.1f);
    engine::GameObject* fired = Made("FirCanonball");
    ASSERT_TRUE(fired);
    EXPECT_FALSE(cannon->active);
    EXPECT_EQ(cannon->objstate, OBJ_IDLE);
    const auto* ball = fired->GetComponent<Cannonball>();
    EXPECT_TRUE(ball->active);
    EXPECT_EQ(ball->remainTime, 20);
    EXPECT_EQ(fired->transform().parent(), &factory->transform());

    FramesUntil([&] { return boss->Hp != 800; }, 120);
    EXPECT_EQ(boss->Hp, 400);
    Frames(2);
    EXPECT_FALSE(Made("FirCanonball")) << "burst on the boss";
    EXPECT_TRUE(boss->transform().Find("BombEffect(Clone)")) << "the burst stays on the boss";
    Seconds(3);
    EXPECT_EQ(boss->Hp, 400) << "a refused ball never fires";
}

TEST_F(ObjectsTest, AFiredBallFliesThroughLyingBallsTheCannonAndMinionsAndBurstsOnAWall) {
    boss->transform().setPosition({0, 20, 0});
    Canon* cannon = Cannon({-24, 0, 0});
    engine::GameObject* lying = engine::Instantiate(*factory->Canonball);
    lying->transform().setPosition({-14, 2, 0});
    lying->GetComponent<Cannonball>()->remainTime = 99999;
    EnermyArmy* minion = Minion("Minion", {-6, 0, 0});
    engine::GameObject* wall = Object("Wall");
    wall->setTag("Wall");
    wall->transform().setPosition({10, 0, 0});
    wall->AddComponent<engine::BoxCollider2D>()->size = {2, 20};

    cannon->RemakeShot();
    Seconds(1.6f);
    ASSERT_TRUE(Made("FirCanonball"));
    FramesUntil([&] { return !Made("FirCanonball"); }, 240);
    EXPECT_FALSE(Made("FirCanonball"));
    EXPECT_TRUE(wall->transform().Find("BombEffect(Clone)")) << "it burst on the wall";
    EXPECT_TRUE(world.Find("Canonball(Clone)")) << "the lying ball is untouched";
    EXPECT_NE(minion->CharacterState, STATE_DIE);
    EXPECT_EQ(boss->Hp, 800);
}

TEST_F(ObjectsTest, APresentBlowsUpThreeSecondsAfterItsBombAndTakesAnotherEightSecondsLater) {
    Present* gift = Gift({0, 2, 0});
    gift->Bomb();
    EXPECT_EQ(gift->objstate, OBJ_PREPARE);
    EXPECT_EQ(Shown(*gift), gift->BombSprite.get());
    Seconds(2.9f);
    EXPECT_EQ(boss->Hp, 800) << "still ticking";
    gift->Bomb();  // refused while it ticks
    Seconds(0.15f);
    EXPECT_EQ(boss->Hp, 300);
    EXPECT_EQ(gift->objstate, OBJ_IDLE);
    EXPECT_EQ(Shown(*gift), gift->Ruin.get());
    EXPECT_TRUE(gift->IsActive()) << "torn open, it takes no bomb";
    Seconds(7.9f);
    EXPECT_TRUE(gift->active);
    Seconds(0.15f);
    EXPECT_FALSE(gift->active);
    EXPECT_EQ(Shown(*gift), gift->NormalSprite.get());
    EXPECT_EQ(boss->Hp, 300) << "the refused bomb never went off";

    // Beyond the 11.5 x 10 blast the boss is safe.
    boss->transform().setPosition({0, -12, 0});
    gift->Bomb();
    Seconds(3.2f);
    EXPECT_EQ(boss->Hp, 300);
}

// The container's burst hurts everyone whose box reaches into its 20 x 18, the boss for 600
// and the heroine for 60, 4.7 s after the money goes in.
TEST_F(ObjectsTest, AContainerBurstsOnTheBossAndTheHeroineAlike) {
    engine::GameObject* jar = Object("Container");
    jar->transform().setPosition({0, -2, 0});
    auto* container = jar->AddComponent<Container>();
    container->ActiveContainer();
    Seconds(4.6f);
    EXPECT_EQ(container->objstate, OBJ_ACTIVE);
    EXPECT_EQ(boss->Hp, 800);
    Seconds(0.2f);
    EXPECT_EQ(boss->Hp, 200);
    EXPECT_EQ(heroine->Hp, 40);
    Seconds(1);
    EXPECT_EQ(container->objstate, OBJ_IDLE);
}

// The beats of an item lying on the map: 1 left goes a beat later, 0 on the next fixed step.
TEST_F(ObjectsTest, ItemsRunOutOfBeatsAndSpinWhileTheyLie) {
    struct Case {
        int remainTime;
        float alive, gone;  // seconds
    };
    for (const Case c : {Case{0, 0.0f, 0.05f}, Case{1, 0.9f, 1.1f}, Case{3, 2.9f, 3.1f}}) {
        engine::GameObject* object = Object("Mirror");
        auto* mirror = object->AddComponent<Mirror>();
        mirror->remainTime = c.remainTime;
        mirror->Rotate = true;
        Frames(1);
        if (c.alive > 0) {
            Seconds(c.alive);
            ASSERT_FALSE(object->isDestroyed()) << c.remainTime;
        }
        const float turned = object->transform().localEulerAngles().z;
        if (c.remainTime == 3) {
            EXPECT_NEAR(turned, 100.0f * c.alive, 3.0f);
        }
        Seconds(c.gone - c.alive);
        EXPECT_TRUE(world.Find("Mirror") == nullptr) << c.remainTime;
    }
}

TEST_F(ObjectsTest, AFireOrWaterBallHurtsTheOtherElementAndHealsItsOwn) {
    struct Case {
        BallType ball;
        bool fireForm;
        int health;
    };
    for (const Case c : {Case{BALL_FIRE, false, 300}, Case{BALL_WATER, true, 300},
                         Case{BALL_FIRE, true, 900}, Case{BALL_WATER, false, 900}}) {
        boss->Hp = 800;
        boss->Fire = c.fireForm;
        engine::GameObject* object = Object("Ball");
        object->transform().setPosition({0, 20, 0});
        auto* ball = object->AddComponent<SpecialBall>();
        ball->Balltype = c.ball;
        BattleTest::Trigger(*object, {1, 1});
        Frames(1);
        ball->Active = true;
        ball->remainTime = 0;
        Seconds(0.5f);
        ASSERT_FALSE(object->isDestroyed()) << "a ball in flight never runs out";
        object->transform().setPosition({0, 2, 0});
        Frames(3);
        EXPECT_EQ(boss->Hp, c.health) << c.ball << " on fire form " << c.fireForm;
        EXPECT_TRUE(world.Find("Ball") == nullptr);
    }
}

// The throw makes the ball and sets its life to 0 at once: in the air it never runs out, and
// once it has landed without a hit it is gone at the next fixed step. Lying about, a ball
// spins for its first 2 s and lasts 13 beats.
TEST_F(ObjectsTest, AThrownBallThatMissesGoesWhenItLandsALyingOneAfterThirteenBeats) {
    engine::GameObject* thrown = engine::Instantiate(*Template("Fireball"));
    auto* flight = thrown->GetComponent<SpecialBall>();
    flight->SetInFlight(true);
    flight->SetRemainTime(0);
    thrown->transform().setPosition({30, 20, 0});
    Seconds(1.5f);
    ASSERT_FALSE(thrown->isDestroyed());
    flight->SetInFlight(false);
    Frames(2);
    EXPECT_TRUE(world.Find("Fireball(Clone)") == nullptr);

    engine::GameObject* lying = engine::Instantiate(*Template("Waterball"));
    lying->transform().setPosition({30, 20, 0});
    auto* ball = lying->GetComponent<SpecialBall>();
    EXPECT_TRUE(ball->Rotate);
    Seconds(2.1f);
    EXPECT_FALSE(ball->Rotate);
    Seconds(10.8f);
    ASSERT_TRUE(world.Find("Waterball(Clone)")) << "13 beats";
    Seconds(1.3f);
    EXPECT_TRUE(world.Find("Waterball(Clone)") == nullptr);
}

// A mirror picked up on the Ice map turns the Ice Queen's lance back at her for 500, and is
// used up by it.
TEST_F(ObjectsTest, AMirrorInHerHandsTurnsTheLanceBackAtTheBoss) {
    game->map = MAP_ICE;
    Object("ActionButtons")->AddComponent<ActionButton>();
    auto* stick = Object("Joystick")->AddComponent<Joystick>();
    engine::GameObject* lying = engine::Instantiate(*Template("Mirror"));
    Frames(1);
    stick->targetitem = lying;
    ActionButton::Instance()->attack();
    EXPECT_TRUE(hands->GetMirror);
    Frames(2);
    EXPECT_TRUE(lying->isDestroyed() || world.Find("Mirror(Clone)") == nullptr)
        << "picked up, it leaves the map";
    Seconds(0.6f);

    engine::GameObject* lance = engine::Instantiate(*factory->IceMissile);
    lance->transform().setPosition({0, -2, 0});
    lance->GetComponent<IceMissile>()->TarObj = &heroine->gameObject();
    lance->GetComponent<IceMissile>()->MissilePower = 30;
    FramesUntil([&] { return boss->Hp != 800 || heroine->Hp != 100; }, 240);
    EXPECT_EQ(heroine->Hp, 100);
    EXPECT_FALSE(hands->GetMirror) << "the mirror is used up";
    FramesUntil([&] { return boss->Hp != 800; }, 240);
    EXPECT_EQ(boss->Hp, 300);
}

// A statue's beam, each time it is lit, hurts the boss once and the heroine once, whoever
// stands in it for its three seconds.
TEST_F(ObjectsTest, AStatuesBeamHurtsTheBossAndTheHeroineOnceEachTimeItIsLit) {
    heroine->transform().setPosition({10, 0, -5});
    engine::GameObject* object = engine::Instantiate(*Template("StatueDiamond"));
    object->transform().setPosition({24, 2, 0});
    auto* statue = object->GetComponent<Statue>();
    Frames(1);
    EXPECT_EQ(statue->Accepts(), SetDia);
    statue->LaserBeam();
    Seconds(0.5f);
    EXPECT_EQ(boss->Hp, 300);
    EXPECT_EQ(heroine->Hp, 50);
    Seconds(2.4f);
    EXPECT_EQ(boss->Hp, 300) << "one hit on each side per lighting";
    EXPECT_EQ(heroine->Hp, 50);
    Seconds(0.2f);
    EXPECT_FALSE(statue->line->gameObject().activeSelf()) << "out after 3 s";
    boss->Hp = 800;
    heroine->Hp = 100;  // a beaten heroine would leave the boss unhurt
    statue->LaserBeam();
    Seconds(0.5f);
    EXPECT_EQ(boss->Hp, 300) << "lit again, it hits again";
    EXPECT_EQ(heroine->Hp, 50);
}

// The doll that fits a small circle wakes the great one 2 s later: the boss inside takes
// 600. Any other doll bursts harmlessly on the circle.
TEST_F(ObjectsTest, OnlyTheFittingDollWakesTheGreatCircle) {
    engine::Instantiate(*Template("MainMagicSircle"))->transform().setPosition({0, 2, 0});
    engine::GameObject* object = engine::Instantiate(*Template("MagicSircle3"));
    object->transform().setPosition({-20, -10, 0});
    auto* circle = object->GetComponent<SubMagicSircle>();
    Frames(1);
    EXPECT_EQ(circle->Accepts(), Comp_S3);
    circle->Receive(false);
    EXPECT_TRUE(object->transform().Find("BombEffect(Clone)"));
    Seconds(3);
    EXPECT_EQ(boss->Hp, 800);
    circle->Receive(true);
    Seconds(1.9f);
    EXPECT_EQ(boss->Hp, 800);
    Seconds(0.2f);
    EXPECT_EQ(boss->Hp, 200);
}

}  // namespace
}  // namespace testbed

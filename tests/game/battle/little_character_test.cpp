/*
 * Checks the toy dolls on three levels: LittleCharacter walks a doll to its marker,
 * LittleAniControl switches its animation together with the matching flags, and a story step
 * resets all the dolls through the house. The fixture builds each doll from a real rig and
 * registers it with LobyManager, which is how EventControl's step reaches them.
 */
#include "game/battle/little_character.hpp"

#include <gtest/gtest.h>

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/asset.hpp"
#include "game/battle/little_ani_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/event_control.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

// The three toy dolls of Veyla's room, on the dolls' own rigs.
class LittleCharacterTest : public WorldTest {
protected:
    LittleCharacterTest() {
        game = Object("GameManager")->AddComponent<GameManager>();
        house = Object("LobyManager")->AddComponent<LobyManager>();
        story = Object("EventControl")->AddComponent<EventControl>();
        house->LittleBear = Doll("LittleBear", "bear");
        house->LittleRabbit = Doll("LittleRabbit", "rabbit");
        house->LittleFox = Doll("LittleFox", "fox");
        Frames(1);
        game->map = MAP_LOBY;
    }

    engine::GameObject* Doll(const char* name, const char* rig) {
        engine::GameObject* doll = Object(name);
        auto* figure = doll->AddComponent<engine::SkeletonAnimation>();
        const auto* load = engine::AssetLoaders::Find(typeid(engine::RigData));
        // The rig is loaded directly and stored with its name. A loader for RigData must be
        // registered before the fixture is built, since the lookup result is used at once.
        figure->skeletonData = {rig, std::static_pointer_cast<const engine::RigData>((*load)(rig))};
        figure->AnimationName = "idle";
        figure->loop = true;
        figure->Initialize();  // the object woke before it had its rig
        doll->AddComponent<LittleCharacter>()->Speed = 6.0f;
        auto* poses = doll->AddComponent<LittleAniControl>();
        poses->idleAnimation = "idle";
        poses->idleAnimation2 = "idle2";
        poses->MoveAnimation = "move";
        poses->TurnAnimation = "turn";
        return doll;
    }
    static LittleAniControl& Poses(engine::GameObject* doll) {
        return *doll->GetComponent<LittleAniControl>();
    }
    // Reads the animation from the skeleton rather than from the controller's flags, so a test can
    // check that the two agree.
    static std::string Playing(engine::GameObject* doll) {
        return doll->GetComponent<engine::SkeletonAnimation>()->CurrentAnimationName();
    }

    GameManager* game = nullptr;
    LobyManager* house = nullptr;
    EventControl* story = nullptr;
};

TEST_F(LittleCharacterTest, AnActiveFigureWalksAtItsSpeedAndStopsOnItsMarker) {
    engine::GameObject* marker = Object("Marker");
    marker->transform().setPosition({3, 4, 0});
    auto* bear = house->LittleBear->GetComponent<LittleCharacter>();
    // The doll and the marker differ in depth on purpose: the walk goes by x and y alone and must
    // leave z at -0.4.
    bear->transform().setPosition({0, 0, -0.4f});
    bear->TarTr = &marker->transform();
    Frames(30);  // switched off, it stays
    EXPECT_EQ(bear->transform().position(), engine::Vector3(0, 0, -0.4f));
    bear->Active = true;
    Frames(30);  // half a second at 6 a second: 3 of the 5 units
    // The tolerance of 0.15 is one and a half frames of walking, at 0.1 a frame.
    EXPECT_NEAR(engine::Vector3::Distance(bear->transform().position(), {3, 4, -0.4f}), 2.0f,
                0.15f);
    EXPECT_EQ(bear->CharacterState, STATE_MOVE);
    // Walking right it is mirrored, so it never walks backwards.
    EXPECT_EQ(bear->GetComponent<engine::SkeletonAnimation>()->skeleton()->scaleX, -1.0f);
    EXPECT_FLOAT_EQ(bear->transform().position().z, -0.4f);
    // Sixty frames would cover 6 units with only 2 left, so the exact match shows that the doll
    // stops on the marker instead of overshooting.
    Frames(60);
    EXPECT_EQ(bear->transform().position(), engine::Vector3(3, 4, -0.4f));
}

TEST_F(LittleCharacterTest, EachAnimationSwitchSetsItsFlagsAndLoopsOnlyStandingAndWalking) {
    engine::GameObject* fox = house->LittleFox.get();
    EXPECT_EQ(Playing(fox), "idle");
    EXPECT_TRUE(Poses(fox).Idle);
    Poses(fox).AnimationMove();
    EXPECT_EQ(Playing(fox), "move");
    EXPECT_TRUE(Poses(fox).SetMove);
    EXPECT_FALSE(Poses(fox).Idle);
    EXPECT_TRUE(Poses(fox).UseEntry->loop);
    Poses(fox).AnimationTurn();
    EXPECT_EQ(Playing(fox), "turn");
    // Turning has no flag among these three, so it clears whichever was set and leaves them all
    // false.
    EXPECT_FALSE(Poses(fox).Idle || Poses(fox).SetMove || Poses(fox).Attack);
    EXPECT_FALSE(Poses(fox).UseEntry->loop);
}

// The dialogue box makes the speaking doll hop on its second standing animation; once the
// day's story allows sleep all three stand again.
TEST_F(LittleCharacterTest, TheStepThatAllowsSleepStandsEveryDoll) {
    // Two dolls are moved off their normal pose while the fox keeps its own, so the step is tried
    // on dolls that need the reset and on one that already stands.
    Poses(house->LittleBear.get()).AnimationIdleTwo();
    Poses(house->LittleRabbit.get()).AnimationIdleTwo();
    ASSERT_EQ(Playing(house->LittleBear.get()), "idle2");
    EventStep sleep;
    sleep.eventactivetype = EventActiveType::CanSleep;
    // No frame runs between this call and the checks, so the leave to sleep and the new poses must
    // both be in place when it returns.
    story->SetEndEvent(sleep);
    EXPECT_TRUE(house->CanSleep);
    for (engine::GameObject* doll :
         {house->LittleBear.get(), house->LittleRabbit.get(), house->LittleFox.get()}) {
        EXPECT_EQ(Playing(doll), "idle") << doll->name();
        EXPECT_TRUE(Poses(doll).Idle);
    }
}

}  // namespace
}  // namespace testbed

#include "game/battle/ani_control.hpp"

#include <gtest/gtest.h>

#include "engine/anim/puppet_fixture.hpp"
#include "game/battle/character.hpp"

namespace testbed {
namespace {

// The smallest controller that follows the shared rules: its per-frame selection stands
// once whatever plays has played through, unless an attack holds the figure. The puppet's
// "blink" is its standing loop, "hit" a half-second one-shot and "wave" a one-second attack.
class PuppetAniControl : public AniControl {
public:
    bool bossLike = false;  // marks its attacks, as the bosses' and minions' controllers do

    void Update() override {
        if (EntryFinished() && !Idle && !Attack) Stand();
    }
    void Stand() { Show("blink", 1.0f, Action::Standing); }
    void Walk() { Show("wave", 1.0f, Action::Walking); }
    void Hit() { Show("hit", 2.0f, Action::Hit); }
    void Strike() { Show("wave", 1.0f, Action::Attacking, bossLike); }
    void Missing() { Show("no such animation", 1.0f, Action::Hit); }
    using AniControl::Face;
};

class AniControlTest : public PuppetTest {
protected:
    AniControlTest() {
        controller = figure->gameObject().AddComponent<PuppetAniControl>();
        fighter = figure->gameObject().AddComponent<Character>();
        controller->MyRealCharacter = fighter;
    }

    std::string Playing() const { return figure->CurrentAnimationName(); }

    PuppetAniControl* controller = nullptr;
    Character* fighter = nullptr;
};

TEST_F(AniControlTest, FindsItsFigureAndStandsOnItsFirstUpdate) {
    EXPECT_FALSE(controller->UseEntry);
    Frames(1);
    EXPECT_EQ(controller->skeletonAnimation.get(), figure);
    EXPECT_EQ(Playing(), "blink");
    EXPECT_TRUE(controller->Idle);
    ASSERT_TRUE(controller->UseEntry);
    EXPECT_TRUE(controller->UseEntry->loop);
}

TEST_F(AniControlTest, AFinishedOneShotReturnsToStandingAndNotBefore) {
    Frames(1);
    controller->Hit();
    EXPECT_EQ(Playing(), "hit");
    EXPECT_FALSE(controller->UseEntry->loop);
    EXPECT_FLOAT_EQ(figure->timeScale, 2.0f);
    EXPECT_FALSE(controller->Idle || controller->SetMove || controller->Attack);
    // Half a second at double speed: done after 15 frames, replaced on the next selection.
    Frames(14);
    EXPECT_EQ(Playing(), "hit");
    Frames(2);
    EXPECT_EQ(Playing(), "blink");
    EXPECT_FLOAT_EQ(figure->timeScale, 1.0f);
}

TEST_F(AniControlTest, AMarkedAttackHoldsEvenWhenItHasPlayedThrough) {
    controller->bossLike = true;
    controller->Strike();
    EXPECT_TRUE(controller->Attack);
    Frames(90);
    EXPECT_EQ(Playing(), "wave");
    // The attack routine clears the mark when its hit has landed; standing follows.
    controller->Attack = false;
    Frames(1);
    EXPECT_EQ(Playing(), "blink");
}

TEST_F(AniControlTest, AnUnmarkedAttackLeavesTheFlagAlone) {
    controller->Strike();
    EXPECT_FALSE(controller->Attack);
    EXPECT_FALSE(controller->Idle || controller->SetMove);
    controller->Attack = true;
    controller->Walk();
    EXPECT_TRUE(controller->SetMove);
    EXPECT_FALSE(controller->Attack);  // walking and standing always clear it
}

TEST_F(AniControlTest, AnAnimationTheRigLacksLeavesNoEntrySoTheSelectionStands) {
    Frames(1);
    controller->Missing();
    EXPECT_FALSE(controller->UseEntry);
    Frames(1);
    EXPECT_EQ(Playing(), "blink");
}

TEST_F(AniControlTest, FacingMirrorsTheSkeletonWithoutTurningTheObject) {
    controller->Face(-1);
    EXPECT_FLOAT_EQ(skeleton().scaleX, -1);
    EXPECT_EQ(figure->transform().localEulerAngles(), engine::Vector3());
}

TEST_F(AniControlTest, DieStartWithoutDieLeavesTheBodyInItsLastPose) {
    figure->loop = true;
    bool cancelled = true;
    auto blink = [&]() -> engine::Routine {
        co_await engine::Wait{5};
        cancelled = false;
    };
    controller->StartRoutine(blink());
    controller->StartRoutine(controller->DieStart(1.0f, false));
    EXPECT_EQ(fighter->CharacterState, STATE_DIE);
    EXPECT_FALSE(figure->loop);
    Frames(400);
    EXPECT_TRUE(cancelled) << "the controller's other routines stop with the death";
    EXPECT_FALSE(figure->gameObject().isDestroyed());
    EXPECT_EQ(fighter->CharacterState, STATE_DIE);
}

TEST_F(AniControlTest, DieStartWithDieRemovesTheCombatantAfterTheWait) {
    engine::Ref<engine::GameObject> body = &figure->gameObject();
    controller->StartRoutine(controller->DieStart(0.5f, true));
    Frames(25);
    EXPECT_TRUE(body);
    Frames(10);
    EXPECT_FALSE(body);
}

}  // namespace
}  // namespace testbed

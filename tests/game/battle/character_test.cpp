#include "game/battle/character.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/puppet_fixture.hpp"
#include "game/battle/ani_control.hpp"

namespace testbed {
namespace {

// A combatant whose ColorChange is the shared flash and nothing more, so the flash can be
// watched on its own.
class FlashingFighter : public Character {
public:
    engine::Routine ColorChange() { co_await HitFlash(); }
};

class CharacterTest : public PuppetTest {
protected:
    CharacterTest() {
        controller = figure->gameObject().AddComponent<AniControl>();
        fighter = figure->gameObject().AddComponent<FlashingFighter>();
        fighter->anicontrol = controller;
        controller->MyRealCharacter = fighter;
        Frames(1);
    }

    AniControl* controller = nullptr;
    FlashingFighter* fighter = nullptr;
};

TEST_F(CharacterTest, HitFlashAlternatesSevenTintsATenthApartAndEndsWhite) {
    const engine::Color before{0, 0, 1, 1};
    skeleton().color = before;
    engine::RoutineHandle flash = fighter->StartRoutine(fighter->ColorChange());
    // Every frame's tint, runs of the same tint folded into one.
    std::vector<engine::Color> tints{skeleton().color};
    std::vector<int> runLengths{1};
    for (int frame = 0; frame < 60 && flash.running(); ++frame) {
        Frames(1);
        if (skeleton().color == tints.back()) {
            ++runLengths.back();
        } else {
            tints.push_back(skeleton().color);
            runLengths.push_back(1);
        }
    }
    const engine::Color w = engine::Color::white(), r = engine::Color::red();
    EXPECT_EQ(tints, (std::vector<engine::Color>{w, r, w, r, w, r, w}));
    EXPECT_FALSE(flash.running());
    // Each tint holds for 0.1 s, six frames at 60 a second (a wait ends on the frame whose
    // clock reaches it, so one frame either way).
    for (size_t i = 1; i + 1 < runLengths.size(); ++i) EXPECT_NEAR(runLengths[i], 6, 1) << i;
}

TEST_F(CharacterTest, FlashWithoutAFigureStillTakesItsTime) {
    fighter->anicontrol = nullptr;
    engine::RoutineHandle flash = fighter->StartRoutine(fighter->ColorChange());
    Frames(36);
    EXPECT_TRUE(flash.running());
    Frames(12);
    EXPECT_FALSE(flash.running());
}

struct CooldownCase {
    const char* name;
    bool canAttack;
    float remain;
    int beats;
    bool canAttackAfter;
    float remainAfter;
};

TEST(CharacterTimePass, CountsTheCoolDownOnlyWhileTheAttackIsSpent) {
    const CooldownCase cases[] = {
        {"one beat short", false, 3, 2, false, 1},
        {"runs out exactly", false, 3, 3, true, 0},
        {"ready keeps its remainder", true, 2, 5, true, 2},
        {"already overdrawn", false, -0.5f, 1, true, -1.5f},
        {"ready at zero", true, 0, 1, true, 0},
    };
    for (const CooldownCase& c : cases) {
        Character fighter;
        fighter.CanAttack = c.canAttack;
        fighter.RemainAttackDelay = c.remain;
        for (int i = 0; i < c.beats; ++i) fighter.TimePass();
        EXPECT_EQ(fighter.CanAttack, c.canAttackAfter) << c.name;
        EXPECT_FLOAT_EQ(fighter.RemainAttackDelay, c.remainAfter) << c.name;
    }
}

TEST(CharacterTimePass, AnAttackSpendsItsDelayOnTopOfWhatIsLeft) {
    Character fighter;
    fighter.CanAttack = true;
    fighter.AttackDelay = 2;
    fighter.RemainAttackDelay = -1;  // a beat overdrawn: the next cool-down is one shorter
    fighter.StartAttackDelay();
    EXPECT_FALSE(fighter.CanAttack);
    fighter.TimePass();
    EXPECT_TRUE(fighter.CanAttack);
}

}  // namespace
}  // namespace testbed

/*
 * Checks how story steps start, hand over and end, by driving StartEvent and SetEndEvent directly
 * on a loaded scene instead of tapping through the dialogue. Starting a step either shows it or,
 * when it is disabled, follows its displacement. Ending one applies its effect and then starts the
 * next step or gives the controls back. The tests read the outcome from eventNum, the steps'
 * DisableEvent flags and the controls on screen.
 */
#include "game/story/event_control.hpp"

#include <gtest/gtest.h>

#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/house/loby_manager.hpp"
#include "support/world_fixture.hpp"

namespace {

// The test list of StoryScene:
//   1 talk → 2;  2 Disable → 3;  3 EventActive enabling 5;  4 disabled, displaced by 6;
//   5 disabled CanSleep;  6 disabled, displaced by 2;  7 pictures;  8 disabled, plain;
//   9 gradation → 1.
class EventControlTest : public testbed::WorldTest {
protected:
    EventControlTest() {
        world.LoadScene("StoryScene");
        story = EventControl::Instance();
        story->eventNum = -1;  // "no step started yet"
    }

    // Returns a reference, so tests can rewire a step of the loaded scene in place.
    EventStep& step(int n) { return story->eventstep[n]; }
    bool ControlsShown() { return UiControl::Instance()->Joystic->activeSelf(); }

    EventControl* story;
};

TEST_F(EventControlTest, StepZeroStartsNothingUnlessItIsDisplaced) {
    story->StartEvent(0);
    EXPECT_EQ(story->eventNum, -1);
    step(0).DisplaceEvent = 1;
    story->StartEvent(0);
    EXPECT_EQ(story->eventNum, 1);
}

TEST_F(EventControlTest, ADisabledStepHandsOverAlongItsDisplacementChain) {
    // A leftover count, as if a conversation had been under way; starting a step must reset it to
    // the first line.
    story->eventCount = 3;
    story->StartEvent(4);  // 4 → 6 → 2, the first enabled one
    EXPECT_EQ(story->eventNum, 2);
    EXPECT_EQ(story->eventCount, 0);
}

TEST_F(EventControlTest, ADisabledStepWithoutDisplacementOnlyAppliesANonTrivialEnding) {
    story->StartEvent(8);
    EXPECT_EQ(story->eventNum, -1);
    EXPECT_FALSE(LobyManager::Instance()->CanSleep);
    story->StartEvent(5);  // a used-up CanSleep step lets Veyla sleep again, unshown
    EXPECT_EQ(story->eventNum, -1);
    EXPECT_TRUE(LobyManager::Instance()->CanSleep);
}

TEST_F(EventControlTest, AChainRunsUntilAStepWithoutNextEventThenGivesTheControlsBack) {
    story->StartEvent(1);
    story->SetEndEvent(step(1));
    EXPECT_EQ(story->eventNum, 2);
    // The controls stay hidden between linked steps and return only when the chain stops.
    EXPECT_FALSE(ControlsShown());
    EXPECT_FALSE(step(1).DisableEvent);  // conversations can be repeated

    story->SetEndEvent(step(2));  // Disable: used up, then on to 3
    EXPECT_TRUE(step(2).DisableEvent);
    EXPECT_EQ(story->eventNum, 3);

    story->SetEndEvent(step(3));  // EventActive: enables 5 and stops
    EXPECT_FALSE(step(5).DisableEvent);
    EXPECT_TRUE(step(3).DisableEvent);
    EXPECT_EQ(story->eventNum, 3);
    EXPECT_TRUE(ControlsShown());
    EXPECT_TRUE(UiControl::Instance()->CanActiveAttack);
}

TEST_F(EventControlTest, AnEndedGameKeepsTheControlsHidden) {
    GameManager::Instance()->GameEnd = true;
    // Step 3 gives the controls back in the test above; here only GameEnd differs, and attacking
    // is still allowed again.
    story->SetEndEvent(step(3));
    EXPECT_FALSE(ControlsShown());
    EXPECT_TRUE(UiControl::Instance()->CanActiveAttack);
}

TEST_F(EventControlTest, APictureStepIsSeenOncePerSceneLoad) {
    story->StartEvent(7);
    EXPECT_EQ(story->eventNum, 7);
    // The step is used up as soon as it starts, not when it ends.
    EXPECT_TRUE(step(7).DisableEvent);
    // Back to -1, so that a refused second start can be told from a successful one.
    story->eventNum = -1;
    story->StartEvent(7);
    EXPECT_EQ(story->eventNum, -1);
}

TEST_F(EventControlTest, TheGradationRunsOnlyInTheHouseAndOnlyOnce) {
    GameManager::Instance()->map = MAP_PIERROT;
    story->SetEndEvent(step(9));
    // At 60 frames a second this is about 6.7 s, longer than the 5.1 s the gradation takes, so a
    // gradation wrongly started would have reached step 1 by now.
    Frames(400);
    EXPECT_FALSE(step(9).DisableEvent);
    EXPECT_EQ(story->eventNum, -1);

    GameManager::Instance()->map = MAP_LOBY;
    story->SetEndEvent(step(9));
    EXPECT_TRUE(step(9).DisableEvent);
    Frames(400);  // 51 waits of 0.1 s, then step 1
    EXPECT_EQ(story->eventNum, 1);
    story->eventNum = -1;
    story->SetEndEvent(step(9));
    Frames(400);
    EXPECT_EQ(story->eventNum, -1);
}

TEST_F(EventControlTest, NumbersOutsideTheListAndDisplacementCyclesAreReportedNotFollowed) {
    // Replaces the scene's link from 6 to 2, which would have ended the chain at an enabled step.
    step(6).DisplaceEvent = 4;  // 4 → 6 → 4 ...
    testing::internal::CaptureStderr();
    story->StartEvent(4);
    story->StartEvent(40);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "story: the displacements from event 4 run in a cycle\n"
              "story: event 40 is not in the event list of 10 steps\n");
    // Neither call may leave a step half started.
    EXPECT_EQ(story->eventNum, -1);
}

}  // namespace

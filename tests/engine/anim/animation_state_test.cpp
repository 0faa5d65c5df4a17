/*
 * Checks how animation tracks advance, complete, loop, queue and get replaced, using the puppet
 * fixture's figure and its two short animations. Most tests start an entry on track 0, step time
 * by hand with Update or with whole frames, and then read the entry's time, its completion state
 * or the number of callbacks. The step sizes are picked to land on, just before or just past an
 * animation's end.
 */
#include <gtest/gtest.h>

#include "engine/anim/puppet_fixture.hpp"

namespace testbed {
namespace {

using engine::TrackEntry;

// "wave" lasts 1 s, "hit" 0.5 s.
TEST_F(PuppetTest, OneShotCompletesOnceAtItsEnd) {
    TrackEntry* entry = state().SetAnimation(0, "wave", false);
    int completions = 0;
    entry->onComplete = [&](TrackEntry&) { ++completions; };

    state().Update(0.6f);
    EXPECT_FALSE(entry->IsComplete());
    state().Update(0.4f);
    EXPECT_TRUE(entry->IsComplete());
    // A further second past the end must not report completion again.
    state().Update(1.0f);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(entry->animationTime(), 1.0f);  // holds its last pose
}

TEST_F(PuppetTest, LoopCompletesAfterItsFirstLoopAndReportsEveryLoop) {
    TrackEntry* entry = state().SetAnimation(0, "wave", true);
    int completions = 0;
    entry->onComplete = [&](TrackEntry&) { ++completions; };

    state().Update(0.9f);
    EXPECT_FALSE(entry->IsComplete());
    EXPECT_EQ(completions, 0);
    // 1.1 s in total: one loop of 1 s is finished and the pose time wraps to 0.1 s.
    state().Update(0.2f);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(entry->animationTime(), 0.1f, 1e-5f);
    state().Update(0.5f);
    EXPECT_TRUE(entry->IsComplete());  // stays complete while it loops on
    EXPECT_EQ(completions, 1);
    // The total reaches 2.1 s, past the second loop's end; at 1.6 s the count was still 1.
    state().Update(0.5f);
    EXPECT_EQ(completions, 2);
}

TEST_F(PuppetTest, SpeedsOfEntryStateAndFigureMultiply) {
    struct Case {
        float entry, state, figure, expected;
    };
    // Six frames of 1/60 s: 0.1 s of game time.
    const Case cases[] = {
        {1, 1, 1, 0.1f}, {2, 1, 1, 0.2f},    {1, 0.5f, 1, 0.05f},
        {1, 1, 3, 0.3f}, {2, 0.5f, 3, 0.3f}, {0, 1, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entry << " " << c.state << " " << c.figure);
        // A fresh entry per case puts the track time back to 0. All three scales are then written
        // again, so none carries over: 2 * 0.5 * 3 * 0.1 s gives 0.3 s.
        TrackEntry* entry = state().SetAnimation(0, "wave", true);
        entry->timeScale = c.entry;
        state().timeScale = c.state;
        figure->timeScale = c.figure;
        Frames(6);
        EXPECT_NEAR(entry->trackTime(), c.expected, 1e-4f);
    }
}

TEST_F(PuppetTest, NamingThePlayingAnimationDoesNotRestartIt) {
    figure->loop = true;
    figure->SetAnimationName("wave");
    TrackEntry* first = state().GetCurrent(0);
    Frames(6);
    figure->SetAnimationName("wave");
    // Both the same entry and the running time of 0.1 s are checked, since a restart would show in
    // either.
    EXPECT_EQ(state().GetCurrent(0), first);
    EXPECT_NEAR(first->trackTime(), 0.1f, 1e-4f);

    // Another name starts that one, with the figure's default looping.
    figure->loop = false;
    figure->SetAnimationName("hit");
    EXPECT_EQ(figure->CurrentAnimationName(), "hit");
    EXPECT_FALSE(state().GetCurrent(0)->loop);
}

TEST_F(PuppetTest, SetAnimationRestartsEvenTheSameAnimation) {
    // Held as a Ref because a raw pointer could not be tested once the entry is replaced.
    engine::Ref<TrackEntry> first = state().SetAnimation(0, "wave", true);
    state().Update(0.3f);
    TrackEntry* second = state().SetAnimation(0, "wave", true);
    EXPECT_FALSE(first);  // the replaced entry is gone, and a Ref says so
    EXPECT_FLOAT_EQ(second->trackTime(), 0.0f);
}

TEST_F(PuppetTest, UnknownAnimationLeavesTheTrackAlone) {
    TrackEntry* playing = state().SetAnimation(0, "wave", true);
    EXPECT_EQ(state().SetAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(state().GetCurrent(0), playing);
    // Nothing was started on track 3, so its animation name is empty.
    EXPECT_EQ(figure->CurrentAnimationName(3), "");
}

TEST_F(PuppetTest, QueuedAnimationTakesOverWithTheLeftoverTime) {
    TrackEntry* hit = state().SetAnimation(0, "hit", false);
    int hitCompletions = 0;
    hit->onComplete = [&](TrackEntry&) { ++hitCompletions; };
    state().AddAnimation(0, "wave", true);

    // "hit" uses 0.5 s of this step, and the remaining 0.1 s goes to "wave".
    state().Update(0.6f);

    EXPECT_EQ(hitCompletions, 1);  // heard, though its entry was replaced in that update
    EXPECT_EQ(state().GetCurrent(0)->animationName(), "wave");
    EXPECT_NEAR(state().GetCurrent(0)->trackTime(), 0.1f, 1e-5f);
}

TEST_F(PuppetTest, CompletionCallbackMayStartTheNextAnimation) {
    // The combatants' pattern: a one-shot that ends returns the figure to standing.
    TrackEntry* hit = state().SetAnimation(0, "hit", false);
    hit->onComplete = [this](TrackEntry& done) {
        state().SetAnimation(done.trackIndex(), "wave", true);
    };
    // Lands exactly on the end of "hit", so the entry started inside the callback is still at time
    // 0.
    state().Update(0.5f);
    EXPECT_EQ(figure->CurrentAnimationName(), "wave");
    EXPECT_FLOAT_EQ(state().GetCurrent(0)->trackTime(), 0.0f);
}

TEST_F(PuppetTest, HigherTracksPoseOverLowerOnes) {
    state().SetAnimation(0, "wave", true);
    state().SetAnimation(1, "hit", false);
    // A quarter of the way through "wave" and halfway through "hit"; the bones are read only after
    // Pose.
    state().Update(0.25f);
    figure->Pose();
    EXPECT_NEAR(skeleton().FindBone("arm")->rotation, 112.5f, 1e-3f);
    EXPECT_NEAR(skeleton().FindBone("body")->scaleX, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace testbed

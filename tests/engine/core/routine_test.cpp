/*
 * Runs small coroutines on a world object and checks in which frame each of their steps ran. The
 * routines are lambdas that append to a shared log, and every entry carries the frame count, so
 * comparing one vector checks order and timing together. StartRoutine drives a routine to its
 * first wait, and Frames then moves the world on and resumes whatever is due. The expected numbers
 * rest on sixty frames to the second, so a wait of half a second takes 30.
 */
#include "engine/core/routine.hpp"

#include <string>
#include <vector>

#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using engine::EndOfFrame;
using engine::NextFrame;
using engine::Routine;
using engine::Time;
using engine::Wait;
using engine::WaitRealtime;

// Records the frame at which each step of a routine ran.
struct Log {
    std::vector<std::string> lines;
    // A step "next" logged in frame 1 is stored as "next@1".
    void Add(const std::string& what) {
        lines.push_back(what + "@" + std::to_string(Time::frameCount()));
    }
};

// The base class is constructed before these members, so the world already exists when the
// initialiser of owner creates an object in it.
class RoutineTest : public WorldTest {
protected:
    Probe* owner = Object("owner")->AddComponent<Probe>();
    Log log;
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesOnLaterFrames) {
    // The log is a parameter, not a capture: a coroutine keeps its parameters in its own frame,
    // while captures stay in the lambda object and are gone once that is destroyed.
    auto routine = [](Log& log) -> Routine {
        log.Add("start");
        co_await NextFrame{};
        log.Add("next");
        co_await EndOfFrame{};
        log.Add("end-of-frame");
        co_await NextFrame{};
        log.Add("done");
    };
    owner->StartRoutine(routine(log));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"start@0"}));
    Frames(2);
    // The end-of-frame wait begun in frame 1 is over within that same frame; only the NextFrame
    // after it moves on to frame 2.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"start@0", "next@1", "end-of-frame@1", "done@2"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    auto scaled = [](Log& log) -> Routine {
        co_await Wait{0.5f};
        log.Add("scaled");
    };
    auto real = [](Log& log) -> Routine {
        co_await WaitRealtime{0.5f};
        log.Add("real");
    };
    owner->StartRoutine(scaled(log));
    owner->StartRoutine(real(log));
    Time::setTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"real@30"}));
    Time::setTimeScale(1.0f);
    Frames(30);
    // None of the scaled wait passed during the 60 frozen frames, so its 30 frames start counting
    // there: 60 + 30 = 90.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"real@30", "scaled@90"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    auto inner = [](Log& log) -> Routine {
        co_await Wait{0.1f};
        log.Add("inner");
    };
    // The captured reference is read again when outer resumes, so both lambdas must live until the
    // frames have run.
    auto outer = [&inner](Log& log) -> Routine {
        co_await inner(log);
        log.Add("outer");
        co_await inner(log);
        log.Add("outer again");
    };
    owner->StartRoutine(outer(log));
    Frames(20);
    // A wait of 0.1 s is 6 frames. The outer routine resumes in the frame the inner one ends and
    // starts the second at once, hence 6 + 6 = 12.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"inner@6", "outer@6", "inner@12", "outer again@12"}));
}

TEST_F(RoutineTest, StoppingOwnRoutinesRunsOnToTheNextWaitAndNeverResumes) {
    auto other = [](Log& log) -> Routine {
        co_await NextFrame{};
        log.Add("other resumed");
    };
    auto self = [](Log& log, Probe* owner) -> Routine {
        co_await NextFrame{};
        owner->StopAllRoutines();
        log.Add("after stop");  // still runs: the stop takes effect at the next wait
        co_await NextFrame{};
        log.Add("never");
    };
    owner->StartRoutine(self(log, owner));
    // Started second, so that self resumes first in frame 1 and stops this one before its turn.
    owner->StartRoutine(other(log));
    Frames(5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"after stop@1"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    auto ticking = [](Log& log, const char* name) -> Routine {
        for (;;) {
            co_await NextFrame{};
            log.Add(name);
        }
    };
    Probe* second = Object("second")->AddComponent<Probe>();
    owner->StartRoutine(ticking(log, "a"));
    second->StartRoutine(ticking(log, "b"));
    Frames(1);
    owner->gameObject().SetActive(false);
    world.Destroy(&second->gameObject());
    Frames(3);
    // Switching the owner back on does not revive the routine that ended: no further "a" is
    // expected.
    owner->gameObject().SetActive(true);
    Frames(1);
    // Switching off ends the routine at once; a destroyed object lives to the end of the
    // frame, so its routine ticks once more.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a@1", "b@1", "b@2"}));
    // An inactive object cannot start one either.
    owner->gameObject().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(ticking(log, "c")).running());
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatOneAndHandlesReportIt) {
    auto ticking = [](Log& log, const char* name) -> Routine {
        for (;;) {
            co_await NextFrame{};
            log.Add(name);
        }
    };
    auto a = owner->StartRoutine(ticking(log, "a"));
    auto b = owner->StartRoutine(ticking(log, "b"));
    // Both routines have already run to their first wait; stopping this one before a frame passes
    // means it never logs.
    owner->StopRoutine(a);
    Frames(1);
    EXPECT_FALSE(a.running());
    EXPECT_TRUE(b.running());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"b@1"}));
}

}  // namespace
}  // namespace testbed

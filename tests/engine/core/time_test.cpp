/*
 * Checks how frames turn into scaled time, unscaled time and fixed steps, and that seeded random
 * draws repeat within their range. The clock tests read counters on a probe component after
 * running frames, and the counts add up from one stage of a test to the next.
 */
#include "engine/core/random.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

using engine::Random;
using engine::Time;

class TimeTest : public WorldTest {};

TEST_F(TimeTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    Probe* p = Object("p")->AddComponent<Probe>();
    Frames(60);  // one second: fifty steps of 0.02 s
    EXPECT_EQ(p->fixedCount, 50);
    EXPECT_EQ(p->updateCount, 60);
    Time::setTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(p->fixedCount, 50);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    Time::setTimeScale(2.0f);
    Frames(60);
    // At double speed 60 frames cover 2 s, or 100 more steps: 50 + 0 + 100. Scaled time adds up
    // likewise to 1 + 0 + 2 = 3 s.
    EXPECT_EQ(p->fixedCount, 150);
    EXPECT_NEAR(Time::time(), 3.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 180);
}

TEST_F(TimeTest, ALongFrameRunsAtMostAThirdOfASecondOfFixedSteps) {
    Probe* p = Object("p")->AddComponent<Probe>();
    world.Frame(5.0f);
    // The 5 s frame counts as 0.3333 s, which holds 16 whole steps of 0.02 s.
    EXPECT_EQ(p->fixedCount, 16);
    EXPECT_NEAR(Time::time(), 0.3333f, 1e-4f);
}

TEST(RandomTest, SeededDrawsRepeatAndStayInRange) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Random::Range(0, 5));
    Random::InitState(1234);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Random::Range(0, 5), first[static_cast<size_t>(i)]);
    bool sawEachValue[5] = {};
    for (int v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);  // the maximum is exclusive
        sawEachValue[v] = true;
    }
    for (bool saw : sawEachValue) EXPECT_TRUE(saw);
    // An empty range gives back its bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
    for (int i = 0; i < 1000; ++i) {
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

}  // namespace
}  // namespace testbed

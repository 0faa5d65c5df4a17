/*
 * Checks the throw solver against worked numbers. Aim derives the launch speeds and the flight
 * time, At gives the point for a time, and Advance moves elapsed_time on until Landed says the
 * flight is over. The expected values follow ty = sqrt(2 * g * |apex - start.y|) and a height of
 * start.y + ty * t - g * t * t / 2.
 */
#include "game/battle/ballistic_arc.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// landsAtY is kept apart from end.y because an end above the apex is not reached: with apex 1 and
// end 5, the 4 units between them are fallen instead, down to 1 - 4 = -3.
struct ArcCase {
    const char* what;
    engine::Vector3 start, end;
    float g, apex;
    float ty, dat, landsAtY;
};

// The worked examples of the throws, to float precision.
const ArcCase kCases[] = {
    {"a ball thrown right from her raised hands",
     {1, 4, 0},
     {21, 0, 0},
     9.8f,
     0.5f,
     std::sqrt(68.6f),
     (std::sqrt(588.0f) + 2 * std::sqrt(68.6f)) / 19.6f,
     0.0f},
    {"an apex 5 above and an end 2 below",
     {0, 0, 0},
     {3, -2, 0},
     9.8f,
     5.0f,
     std::sqrt(98.0f),
     (std::sqrt(98.0f) + std::sqrt(137.2f)) / 9.8f,
     -2.0f},
    {"a slide hop in place", {2, 3, -5}, {2, 3, 0}, 50.0f, 4.0f, 10.0f, 0.4f, 3.0f},
    {"a slide straight up ends 3 below, mirrored about the apex",
     {0, 0, 0},
     {0, 5, 0},
     50.0f,
     1.0f,
     10.0f,
     0.6f,
     -3.0f},
};

TEST(BallisticArcTest, SolvesTheWorkedExamples) {
    for (const ArcCase& c : kCases) {
        SCOPED_TRACE(c.what);
        BallisticArc arc;
        arc.Aim(c.start, c.end, c.g, c.apex);
        EXPECT_FLOAT_EQ(arc.ty, c.ty);
        EXPECT_FLOAT_EQ(arc.dat, c.dat);
        EXPECT_FLOAT_EQ(arc.tx, (c.end.x - c.start.x) / c.dat);
        EXPECT_FLOAT_EQ(arc.tz, (c.end.z - c.start.z) / c.dat);
        EXPECT_EQ(arc.elapsed_time, 0.0f);
        const engine::Vector3 landing = arc.At(arc.dat);
        EXPECT_NEAR(landing.x, c.end.x, 1e-4f);
        EXPECT_NEAR(landing.y, c.landsAtY, 1e-4f);
        EXPECT_NEAR(landing.z, c.end.z, 1e-4f);
    }
}

// The apex is an absolute height, here 3.5 below the start. The size of that gap becomes the rise,
// so the top is 4 + 3.5 = 7.5, reached at ty / g.
TEST(BallisticArcTest, TheBallThrowRisesToSevenAndAHalfAndTakesAboutTwoArcSeconds) {
    BallisticArc arc;
    arc.Aim({1, 4, 0}, {21, 0, 0}, 9.8f, 0.5f);
    EXPECT_NEAR(arc.dat, 2.08f, 0.005f);
    EXPECT_NEAR(arc.tx, 9.60f, 0.005f);
    EXPECT_FLOAT_EQ(arc.At(arc.ty / arc.g).y, 7.5f) << "|h| above the start, not below it";
}

TEST(BallisticArcTest, TheStrictThrowerGetsNotANumberWhereTheForgivingOneMirrors) {
    BallisticArc strict;
    // Taken as given, 2 * 9.8 * (0.5 - 4) = -68.6 has no real root, and the NaN in ty carries on
    // into dat.
    strict.Aim({1, 4, 0}, {21, 0, 0}, 9.8f, 0.5f, BallisticArc::Radicands::AsGiven);
    EXPECT_TRUE(std::isnan(strict.ty));
    EXPECT_TRUE(std::isnan(strict.dat));
}

TEST(BallisticArcTest, AdvancingPassesTheEndWithoutSnappingOntoIt) {
    BallisticArc arc;
    arc.Aim({0, 0, 0}, {5, 0, 0}, 50.0f, 1.0f);
    engine::Vector3 at;
    int steps = 0;
    // The flight lasts 0.4, so steps of 0.15 pass it at 0.45, where y is 4.5 - 5.0625, a little
    // below zero.
    while (!arc.Landed()) {
        at = arc.Advance(0.15f);
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(arc.elapsed_time, 0.45f);
    EXPECT_FLOAT_EQ(at.x, 12.5f * 0.45f) << "past x = 5 by the last step's overshoot";
    EXPECT_LT(at.y, 0.0f);
}

}  // namespace

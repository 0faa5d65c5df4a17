#include "engine/nav/nav_grid.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/nav/path_finder.hpp"

namespace {

using engine::NavGrid;
using engine::NavShape;
using engine::NavShapeKind;
using engine::Vector2;

// Unit cells over -5..5, with two blocked cells that touch only at the origin: [0, 1]² and
// [-1, 0]². The free cells beside them, [-1, 0] × [0, 1] and [0, 1] × [-1, 0], meet at the
// same corner, and no walk may squeeze through it.
NavGrid TouchingCorners() {
    return NavGrid({-5.0f, -5.0f}, {5.0f, 5.0f}, 1.0f,
                   {{NavShapeKind::Box, {0.5f, 0.5f}, {1.0f, 1.0f}, 0.0f},
                    {NavShapeKind::Box, {-0.5f, -0.5f}, {1.0f, 1.0f}, 0.0f}});
}

TEST(NavGridTest, LineOfSightCrossesFreeCellsOnly) {
    const NavGrid grid = TouchingCorners();
    struct Case {
        const char* what;
        Vector2 from, to;
        bool clear;
    } cases[] = {
        {"open ground", {-4.5f, 3.0f}, {4.5f, 2.0f}, true},
        {"through a blocked cell", {-4.5f, 0.5f}, {4.5f, 0.5f}, false},
        {"along an obstacle's top edge", {-3.0f, 1.0f}, {3.0f, 1.0f}, true},
        {"through the corner where two blocked cells touch", {-0.5f, 0.5f}, {0.5f, -0.5f}, false},
        {"to a point past the bounds", {0.0f, 3.0f}, {0.0f, 6.0f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.LineOfSight(c.from, c.to), c.clear) << c.what;
}

TEST(NavGridTest, ShapesBlockTheCellsTheyOverlapAndNoMore) {
    // A circle of radius 1 at (0.5, 0.5) reaches into the eight cells around its own but not
    // past them; a box laid on the grid lines covers its two cells exactly.
    const NavGrid grid({-5.0f, -5.0f}, {5.0f, 5.0f}, 1.0f,
                       {{NavShapeKind::Circle, {0.5f, 0.5f}, {}, 1.0f},
                        {NavShapeKind::Box, {3.0f, -3.5f}, {2.0f, 1.0f}, 0.0f}});
    const std::pair<Vector2, bool> probes[] = {
        {{0.5f, 0.5f}, false}, {{1.5f, 1.5f}, false},  {{-0.5f, 0.5f}, false},
        {{2.5f, 0.5f}, true},  {{2.5f, -3.5f}, false}, {{3.5f, -3.5f}, false},
        {{1.5f, -3.5f}, true}, {{2.5f, -2.5f}, true},  {{4.5f, -3.5f}, true},
    };
    for (auto [point, walkable] : probes)
        EXPECT_EQ(grid.IsWalkable(point), walkable) << point.x << ", " << point.y;
}

TEST(NavGridTest, APlannedWalkGoesRoundATouchingCornerNotThroughIt) {
    const NavGrid grid = TouchingCorners();
    engine::PathFinder finder;
    const Vector2 from{-0.5f, 0.5f};
    const std::vector<Vector2> path = finder.FindPath(grid, from, {0.5f, -0.5f});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), Vector2(0.5f, -0.5f));
    Vector2 at = from;
    for (Vector2 corner : path) {
        EXPECT_TRUE(grid.LineOfSight(at, corner));
        at = corner;
    }
    EXPECT_GE(path.size(), 2u);  // it turns round one of the blocked cells
}

TEST(NavGridTest, SameMapSameWalk) {
    const NavGrid grid({-30.0f, -15.0f}, {30.0f, 15.0f}, 0.25f,
                       {{NavShapeKind::Box, {0.0f, 2.0f}, {1.0f, 26.0f}, 0.0f},
                        {NavShapeKind::Circle, {10.0f, -4.0f}, {}, 3.0f}});
    engine::PathFinder warm;
    warm.FindPath(grid, {20.0f, 10.0f}, {-20.0f, 12.0f});  // leaves its work arrays dirty
    engine::PathFinder fresh;
    EXPECT_EQ(warm.FindPath(grid, {-25.0f, 5.0f}, {25.0f, -10.0f}),
              fresh.FindPath(grid, {-25.0f, 5.0f}, {25.0f, -10.0f}));
}

}  // namespace

// The nearest walkable point, found ring by ring round the target, is the one a scan of
// every cell in order finds: the nearest, and of equally near ones the lowest cell. Targets
// inside obstacles, in a walled-off pocket and outside the bounds.
TEST(NavGridTest, NearestWalkablePointMatchesAFullScan) {
    const std::vector<NavShape> obstacles = {
        {NavShapeKind::Box, {0, -6}, {6, 4}},       // a present knocked into
        {NavShapeKind::Circle, {-7, 3}, {}, 2.5f},  // a rock
        {NavShapeKind::Box, {8, 0}, {0.5f, 20}},    // a wall cutting off the east side
    };
    const NavGrid grid({-12, -10}, {12, 10}, 0.5f, obstacles);
    const auto scan = [&](Vector2 target, int region) {
        if (grid.IsWalkable(target) &&
            (region == NavGrid::kAnyRegion || grid.RegionOf(grid.CellOf(target)) == region))
            return target;
        Vector2 best = target;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (int i = 0; i < grid.cellCount(); ++i) {
            const engine::NavCell cell = grid.CellAt(i);
            if (!grid.IsWalkable(cell)) continue;
            if (region != NavGrid::kAnyRegion && grid.RegionOf(cell) != region) continue;
            const Vector2 low = grid.CenterOf(cell) - Vector2{0.25f, 0.25f};
            const float inset = 0.5f * 1e-3f;
            const Vector2 point{std::clamp(target.x, low.x + inset, low.x + 0.5f - inset),
                                std::clamp(target.y, low.y + inset, low.y + 0.5f - inset)};
            const float distance = (point - target).sqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = point;
            }
        }
        return best;
    };
    const int west = grid.RegionOf(grid.CellOf({-10, 0}));
    for (Vector2 target : {Vector2{0, -6}, Vector2{0.1f, -7.9f}, Vector2{-7, 3}, Vector2{8, 0},
                           Vector2{-30, 25}, Vector2{11, -9}, Vector2{2.25f, -4.25f}})
        for (int region : {NavGrid::kAnyRegion, west}) {
            const Vector2 found = grid.NearestWalkablePoint(target, region);
            const Vector2 expected = scan(target, region);
            EXPECT_EQ(found.x, expected.x) << target.x << ", " << target.y << " region " << region;
            EXPECT_EQ(found.y, expected.y) << target.x << ", " << target.y << " region " << region;
        }
}

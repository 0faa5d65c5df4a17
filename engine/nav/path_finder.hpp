#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/nav/nav_grid.hpp"

namespace engine {

// Plans walks on a grid: A* over cells with eight-way steps that never cut a blocked corner,
// then string pulling, so the walk keeps only the corners it turns at and goes straight
// wherever the way is clear. It keeps its work arrays between plans, so re-planning a
// chase every time the target moves allocates nothing once warm.
//
// Steps cost 10 straight and 14 diagonal: whole numbers, so equal routes tie exactly and the
// same map gives the same walk on every machine.
class PathFinder {
public:
    // The points to walk through from `from` to `to`, in order, `from` itself left out. A
    // `from` off the walkable area walks first to its nearest walkable point; a `to` that
    // cannot be reached (inside a rock, or walled off) is replaced by the nearest point that
    // can. Empty when there is nowhere to go: no walkable cell, or already there.
    std::vector<Vector2> FindPath(const NavGrid& grid, Vector2 from, Vector2 to);

private:
    // The cells from `start` to `goal`, both included; they must share a region.
    std::vector<NavCell> Search(const NavGrid& grid, NavCell start, NavCell goal);
    // Keeps each point the one before can see past: [start, cells..., goal] becomes
    // [corners..., goal].
    static std::vector<Vector2> PullString(const NavGrid& grid, const std::vector<Vector2>& points);

    // Cells waiting to be expanded, by estimate (cost so far plus the heuristic) modulo the
    // ring's size. A step changes the estimate by 0 to 28 with these costs, so every waiting
    // cell fits within one turn of the ring ahead of the cheapest.
    static constexpr int kRing = 32;
    std::array<std::vector<int>, kRing> open_;
    std::vector<int> cost_;
    std::vector<int> parent_;
    std::vector<std::uint32_t> seen_;  // the search that last touched a cell
    std::vector<std::uint8_t> closed_;
    std::uint32_t search_ = 0;
};

}  // namespace engine

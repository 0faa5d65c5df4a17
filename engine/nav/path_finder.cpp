#include "engine/nav/path_finder.hpp"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

constexpr int kStraight = 10;
constexpr int kDiagonal = 14;

// The cost of the best eight-way walk on an open grid; never more than the real cost.
int Heuristic(NavCell a, NavCell b) {
    int dx = std::abs(a.x - b.x);
    int dy = std::abs(a.y - b.y);
    return kStraight * std::max(dx, dy) + (kDiagonal - kStraight) * std::min(dx, dy);
}

}  // namespace

std::vector<Vector2> PathFinder::FindPath(const NavGrid& grid, Vector2 from, Vector2 to) {
    // 1. Stand on the walkable area.
    const Vector2 start = grid.NearestWalkablePoint(from);
    if (!grid.IsWalkable(start)) return {};
    // 2. Aim at the nearest point reachable from there.
    const Vector2 goal = grid.NearestWalkablePoint(to, grid.RegionOf(grid.CellOf(start)));
    std::vector<Vector2> points{start};
    // 3. Across open ground walk straight; otherwise plan over cells and pull the string.
    if (!grid.LineOfSight(start, goal)) {
        std::vector<NavCell> cells = Search(grid, grid.CellOf(start), grid.CellOf(goal));
        for (size_t i = 1; i + 1 < cells.size(); ++i) points.push_back(grid.CenterOf(cells[i]));
    }
    points.push_back(goal);
    std::vector<Vector2> path = PullString(grid, points);
    // 4. Leave out where the walk already is.
    if (start == from) path.erase(path.begin());
    if (!path.empty() && path.back() == from) path.pop_back();
    return path;
}

std::vector<NavCell> PathFinder::Search(const NavGrid& grid, NavCell start, NavCell goal) {
    const auto cells = static_cast<size_t>(grid.cellCount());
    if (seen_.size() != cells) {
        cost_.assign(cells, 0);
        parent_.assign(cells, -1);
        seen_.assign(cells, 0);
        closed_.assign(cells, 0);
        search_ = 0;
    }
    ++search_;
    int waiting = 0;
    auto visit = [&](NavCell cell, int cost, int parent) {
        const int index = grid.IndexOf(cell);
        const auto i = static_cast<size_t>(index);
        seen_[i] = search_;
        closed_[i] = 0;
        cost_[i] = cost;
        parent_[i] = parent;
        open_[static_cast<size_t>((cost + Heuristic(cell, goal)) % kRing)].push_back(index);
        ++waiting;
    };
    // The cheapest estimate first; of equal ones the cell put there last, which follows a
    // straight run on open ground instead of widening the search across it, and depends on
    // nothing but the map.
    int estimate = Heuristic(start, goal);
    auto popBest = [&] {
        while (open_[static_cast<size_t>(estimate % kRing)].empty()) ++estimate;
        std::vector<int>& bucket = open_[static_cast<size_t>(estimate % kRing)];
        const int best = bucket.back();
        bucket.pop_back();
        --waiting;
        return best;
    };

    for (std::vector<int>& bucket : open_) bucket.clear();
    visit(start, 0, -1);
    const int goalIndex = grid.IndexOf(goal);
    while (waiting > 0) {
        const int current = popBest();
        const auto ci = static_cast<size_t>(current);
        if (closed_[ci]) continue;  // a stale entry, superseded by a cheaper one
        closed_[ci] = 1;
        if (current == goalIndex) break;
        const NavCell cell = grid.CellAt(current);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const NavCell next{cell.x + dx, cell.y + dy};
                if ((dx == 0 && dy == 0) || !grid.IsWalkable(next)) continue;
                // A diagonal step needs both side cells free: no squeezing past a corner.
                const bool diagonal = dx != 0 && dy != 0;
                if (diagonal && (!grid.IsWalkable(NavCell{cell.x + dx, cell.y}) ||
                                 !grid.IsWalkable(NavCell{cell.x, cell.y + dy})))
                    continue;
                const int cost = cost_[ci] + (diagonal ? kDiagonal : kStraight);
                const auto ni = static_cast<size_t>(grid.IndexOf(next));
                if (seen_[ni] == search_ && (closed_[ni] || cost_[ni] <= cost)) continue;
                visit(next, cost, current);
            }
        }
    }

    std::vector<NavCell> route;
    for (int i = goalIndex; i >= 0; i = parent_[static_cast<size_t>(i)])
        route.push_back(grid.CellAt(i));
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<Vector2> PathFinder::PullString(const NavGrid& grid,
                                            const std::vector<Vector2>& points) {
    std::vector<Vector2> corners{points.front()};
    for (size_t i = 1; i + 1 < points.size(); ++i)
        if (!grid.LineOfSight(corners.back(), points[i + 1])) corners.push_back(points[i]);
    corners.push_back(points.back());
    return corners;
}

}  // namespace engine

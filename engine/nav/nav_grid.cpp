/*
 * Turns a rectangle with obstacles into square cells that are walkable or blocked, then answers
 * movement questions about it: what a point stands on, whether a straight line is clear, where the
 * nearest open point lies and how far a push can go. The constructor marks blocked cells first and
 * labels connected regions second, because the labels depend on the finished marks. The queries
 * read those two arrays, and points outside the rectangle are clamped to border cells whenever a
 * cell is needed. Slide builds on NearestWalkablePoint and Reach, while NearestWalkablePoint also
 * keeps its last searched answer between calls.
 */
#include "engine/nav/nav_grid.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

NavGrid::NavGrid(Vector2 min, Vector2 max, float cellSize, const std::vector<NavShape>& obstacles)
    : min_(min), max_(max), cellSize_(cellSize) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(cellSize > 0.0f)) throw std::invalid_argument("a nav grid needs cells larger than 0");
    // An empty or inverted rectangle stops here, before any cell is allocated.
    if (max.x <= min.x || max.y <= min.y) return;
    // Rounding up covers the whole rectangle: 10 units with cells of 3 give 4 columns, the last
    // reaching 2 units past max_. Code that places points must therefore still limit them to max_.
    width_ = static_cast<int>(std::ceil((max.x - min.x) / cellSize));
    height_ = static_cast<int>(std::ceil((max.y - min.y) / cellSize));
    walkable_.assign(static_cast<size_t>(cellCount()), 1);
    Block(obstacles);
    LabelRegions();
}

void NavGrid::Block(const std::vector<NavShape>& obstacles) {
    for (const NavShape& shape : obstacles) {
        Vector2 half = shape.kind == NavShapeKind::Box ? shape.size * 0.5f
                                                       : Vector2{shape.radius, shape.radius};
        // Only the cells under the shape's bounding box can overlap it.
        NavCell low = CellOf(shape.center - half);
        // CellOf clamps, so a shape reaching past the bounds still yields valid indexes; one
        // wholly outside has border cells tested, and Overlaps decides.
        NavCell high = CellOf(shape.center + half);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                Vector2 cellMin =
                    min_ + Vector2{static_cast<float>(x), static_cast<float>(y)} * cellSize_;
                if (Overlaps(shape, cellMin, cellMin + Vector2{cellSize_, cellSize_}))
                    walkable_[static_cast<size_t>(IndexOf({x, y}))] = 0;
            }
        }
    }
}

// Flood fill over the four side neighbours, numbering regions from 0. Cells touching only at a
// corner are not joined, which agrees with LineOfSight refusing to squeeze between two blocked
// cells. Blocked cells keep kAnyRegion, and the >= 0 tests need that value to be negative.
void NavGrid::LabelRegions() {
    region_.assign(walkable_.size(), kAnyRegion);
    std::vector<int> frontier;
    int regions = 0;
    for (int seed = 0; seed < cellCount(); ++seed) {
        if (!walkable_[static_cast<size_t>(seed)] || region_[static_cast<size_t>(seed)] >= 0)
            continue;
        region_[static_cast<size_t>(seed)] = regions;
        frontier.assign(1, seed);
        while (!frontier.empty()) {
            NavCell cell = CellAt(frontier.back());
            frontier.pop_back();
            for (NavCell side : {NavCell{cell.x + 1, cell.y}, NavCell{cell.x - 1, cell.y},
                                 NavCell{cell.x, cell.y + 1}, NavCell{cell.x, cell.y - 1}}) {
                if (!IsWalkable(side) || region_[static_cast<size_t>(IndexOf(side))] >= 0) continue;
                // Labelled when pushed rather than when popped, so no cell enters the frontier
                // twice.
                region_[static_cast<size_t>(IndexOf(side))] = regions;
                frontier.push_back(IndexOf(side));
            }
        }
        ++regions;
    }
}

bool NavGrid::Contains(Vector2 point) const {
    return cellCount() > 0 && point.x >= min_.x && point.x <= max_.x && point.y >= min_.y &&
           point.y <= max_.y;
}

NavCell NavGrid::CellOf(Vector2 point) const {
    auto index = [this](float offset, int count) {
        // A point exactly on the upper bound belongs to the last cell: offset 4 with 4 cells of
        // size 1 floors to 4 and is clamped to 3. The inner max keeps the clamp range valid when
        // there are no cells.
        return std::clamp(static_cast<int>(std::floor(offset / cellSize_)), 0,
                          std::max(count - 1, 0));
    };
    return {index(point.x - min_.x, width_), index(point.y - min_.y, height_)};
}

Vector2 NavGrid::CenterOf(NavCell cell) const {
    return min_ + Vector2{static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f} *
                      cellSize_;
}

bool NavGrid::IsWalkable(Vector2 point) const {
    return Contains(point) && IsWalkable(CellOf(point));
}

int NavGrid::RegionOf(NavCell cell) const {
    return IsWalkable(cell) ? region_[static_cast<size_t>(IndexOf(cell))] : kAnyRegion;
}

bool NavGrid::LineOfSight(Vector2 from, Vector2 to) const {
    if (!IsWalkable(from) || !IsWalkable(to)) return false;
    // Walk the cells the segment crosses, in grid units, nearest crossing first.
    Vector2 a = (from - min_) / cellSize_;
    Vector2 d = (to - min_) / cellSize_ - a;
    NavCell cell = CellOf(from);
    const NavCell end = CellOf(to);
    const int stepX = d.x > 0 ? 1 : (d.x < 0 ? -1 : 0);
    const int stepY = d.y > 0 ? 1 : (d.y < 0 ? -1 : 0);
    constexpr float kNever = std::numeric_limits<float>::infinity();
    // Crossings are measured as fractions of the segment. With a.x = 0.5 and d.x = 2, deltaX is
    // 0.5 and the vertical grid lines are crossed at 0.25 and 0.75. An axis without movement gets
    // infinity, so it is never chosen.
    const float deltaX = stepX ? 1.0f / std::abs(d.x) : kNever;
    const float deltaY = stepY ? 1.0f / std::abs(d.y) : kNever;
    float nextX = stepX > 0   ? (static_cast<float>(cell.x + 1) - a.x) * deltaX
                  : stepX < 0 ? (a.x - static_cast<float>(cell.x)) * deltaX
                              : kNever;
    float nextY = stepY > 0   ? (static_cast<float>(cell.y + 1) - a.y) * deltaY
                  : stepY < 0 ? (a.y - static_cast<float>(cell.y)) * deltaY
                              : kNever;
    // Each crossing brings the cell one step nearer the end, so this many steps suffice even
    // when rounding makes the walk miss `end` by a hair.
    for (int steps = std::abs(end.x - cell.x) + std::abs(end.y - cell.y); steps > 0 && cell != end;
         --steps) {
        // The line passes through a cell corner: both cells beside it must be open, and the
        // diagonal move uses up two of the counted steps.
        if (std::abs(nextX - nextY) < 1e-6f) {
            if (!IsWalkable(NavCell{cell.x + stepX, cell.y}) ||
                !IsWalkable(NavCell{cell.x, cell.y + stepY}))
                return false;
            cell = {cell.x + stepX, cell.y + stepY};
            nextX += deltaX;
            nextY += deltaY;
            --steps;
        } else if (nextX < nextY) {
            cell.x += stepX;
            nextX += deltaX;
        } else {
            cell.y += stepY;
            nextY += deltaY;
        }
        if (!IsWalkable(cell)) return false;
    }
    return true;
}

Vector2 NavGrid::NearestWalkablePoint(Vector2 target, int region) const {
    if (IsWalkable(target) && (region == kAnyRegion || RegionOf(CellOf(target)) == region))
        return target;
    // Rings of cells round the target's cell, nearest first, until no cell further out can
    // be nearer than the best found: a figure knocked into a present finds the floor beside
    // it after a few rings instead of a pass over the whole map. Equally near candidates
    // resolve to the lowest cell index, as a scan in cell order would, so the answer is the
    // same on every run.
    // The dolls all chase the same boss, who often stands still: the last answer is kept.
    if (lastNearest_.valid && lastNearest_.target == target && lastNearest_.region == region)
        return lastNearest_.point;
    // Stays the answer when no cell qualifies, so a caller must test the result, as Slide does.
    Vector2 best = target;
    float bestDistance = std::numeric_limits<float>::infinity();
    int bestIndex = std::numeric_limits<int>::max();
    const float inset = Inset();
    const auto consider = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const int i = IndexOf({x, y});
        if (!walkable_[static_cast<size_t>(i)]) return;
        if (region != kAnyRegion && region_[static_cast<size_t>(i)] != region) return;
        Vector2 low = CenterOf({x, y}) - Vector2{cellSize_, cellSize_} * 0.5f;
        Vector2 high{std::min(low.x + cellSize_, max_.x), std::min(low.y + cellSize_, max_.y)};
        // The nearest point of the cell to the target, held Inset() away from its edges. The inner
        // max keeps the range valid where max_ cuts the last cell narrower than two insets.
        Vector2 point{std::clamp(target.x, low.x + inset, std::max(low.x + inset, high.x - inset)),
                      std::clamp(target.y, low.y + inset, std::max(low.y + inset, high.y - inset))};
        float distance = (point - target).sqrMagnitude();
        if (distance < bestDistance || (distance == bestDistance && i < bestIndex)) {
            bestDistance = distance;
            bestIndex = i;
            best = point;
        }
    };
    const NavCell centre = CellOf(target);
    const int rings = std::max(width_, height_);
    for (int r = 0; r <= rings; ++r) {
        // Every cell of ring r lies at least r - 1 whole cells from the target.
        const float nearest = static_cast<float>(std::max(r - 1, 0)) * cellSize_;
        // Strictly greater, so a ring that could tie is still searched for a lower index. With
        // cells of 1 and a best distance of 1.5, ring 2 is searched (1 < 2.25) and ring 3 is not
        // (4 > 2.25).
        if (nearest * nearest > bestDistance) break;
        for (int x = centre.x - r; x <= centre.x + r; ++x) {
            consider(x, centre.y - r);
            if (r > 0) consider(x, centre.y + r);
        }
        // Leaves out the corners, which the rows above already covered; for ring 0 the loop is
        // empty.
        for (int y = centre.y - r + 1; y <= centre.y + r - 1; ++y) {
            consider(centre.x - r, y);
            consider(centre.x + r, y);
        }
    }
    lastNearest_ = {true, target, region, best};
    return best;
}

Vector2 NavGrid::Slide(Vector2 from, Vector2 offset) const {
    Vector2 point = NearestWalkablePoint(from);
    if (!IsWalkable(point)) return from;  // nothing is walkable
    // One axis at a time, y starting from the x just reached: a wall that stops one axis leaves
    // the other free, which makes the slide.
    point.x = Reach(point, offset.x, true);
    point.y = Reach(point, offset.y, false);
    return point;
}

// Visits each cell on the way along one axis, so a long push cannot jump over a thin wall.
float NavGrid::Reach(Vector2 from, float delta, bool alongX) const {
    const float start = alongX ? from.x : from.y;
    const float low = alongX ? min_.x : min_.y;
    const float target = std::clamp(start + delta, low, alongX ? max_.x : max_.y);
    NavCell cell = CellOf(from);
    // A reference into cell, so advancing it also moves the cell tested below.
    int& moving = alongX ? cell.x : cell.y;
    const NavCell last = CellOf(alongX ? Vector2{target, from.y} : Vector2{from.x, target});
    const int end = alongX ? last.x : last.y;
    const int step = end > moving ? 1 : -1;
    while (moving != end) {
        moving += step;
        if (!IsWalkable(cell)) {
            // The blocked cell's near side. With low = 0 and cells of 1, moving up into cell 2
            // stops just under 2; moving down into cell 1 stops just over 2.
            float edge = low + static_cast<float>(step > 0 ? moving : moving + 1) * cellSize_;
            return edge - static_cast<float>(step) * Inset();
        }
    }
    return target;
}

}  // namespace engine

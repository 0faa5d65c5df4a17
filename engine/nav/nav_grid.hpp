#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector.hpp"
#include "engine/nav/nav_shape.hpp"

namespace engine {

struct NavCell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const NavCell&) const = default;
};

// The walkable area of a map as square cells: a cell is walkable when no obstacle covers any
// part of it, so anything that stays on walkable cells never enters an obstacle. Cell (0, 0)
// has its lower-left corner at `min`; the last row and column may reach past `max`, but
// positions are kept within the bounds.
//
// Cells are grouped into regions that can reach each other. An agent walks diagonally only
// past two free side cells, so two cells share a region exactly when a chain of side-by-side
// walkable cells joins them.
class NavGrid {
public:
    static constexpr int kAnyRegion = -1;

    // An empty grid: nothing is walkable.
    NavGrid() = default;
    // Bounds with no extent give an empty grid. `cellSize` must be above zero.
    NavGrid(Vector2 min, Vector2 max, float cellSize, const std::vector<NavShape>& obstacles);

    int width() const { return width_; }
    int height() const { return height_; }
    float cellSize() const { return cellSize_; }
    int cellCount() const { return width_ * height_; }

    bool Contains(Vector2 point) const;
    // The cell under a point, clamped into the grid: a point on the top edge of the bounds
    // belongs to the top row.
    NavCell CellOf(Vector2 point) const;
    int IndexOf(NavCell cell) const { return cell.y * width_ + cell.x; }
    NavCell CellAt(int index) const { return {index % width_, index / width_}; }
    Vector2 CenterOf(NavCell cell) const;
    bool IsWalkable(NavCell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_ &&
               walkable_[static_cast<size_t>(IndexOf(cell))];
    }
    // Within the bounds and on a walkable cell.
    bool IsWalkable(Vector2 point) const;
    // The region of a walkable cell; kAnyRegion for a blocked one or one outside the grid.
    int RegionOf(NavCell cell) const;

    // Whether the straight segment between two points crosses walkable cells only. Passing
    // exactly through a cell corner needs both cells beside it free, as a diagonal step does.
    bool LineOfSight(Vector2 from, Vector2 to) const;
    // The walkable point of `region` (or of any region) nearest to `target`; `target` itself
    // when it qualifies. With no walkable cell at all, `target`.
    Vector2 NearestWalkablePoint(Vector2 target, int region = kAnyRegion) const;
    // `from` displaced by `offset`, first along x then along y, each stopped just short of
    // the first blocked cell and held within the bounds: pushing into a wall at an angle
    // slides along it. A `from` off the walkable area starts at its nearest walkable point.
    Vector2 Slide(Vector2 from, Vector2 offset) const;

private:
    void Block(const std::vector<NavShape>& obstacles);
    void LabelRegions();
    // How far a point can go along one axis, per Slide.
    float Reach(Vector2 from, float delta, bool alongX) const;
    // How far inside a cell a point clamped to it is kept, so that it reads as on that cell
    // and not on its blocked neighbour: a thousandth of a cell.
    float Inset() const { return cellSize_ * 1e-3f; }

    Vector2 min_;
    Vector2 max_;
    float cellSize_ = 1.0f;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> walkable_;
    std::vector<int> region_;
    // The last off-grid query and its answer; the grid never changes after it is built.
    struct NearestQuery {
        bool valid = false;
        Vector2 target;
        int region = kAnyRegion;
        Vector2 point;
    };
    mutable NearestQuery lastNearest_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/nav/nav_grid.hpp"
#include "engine/nav/nav_shape.hpp"
#include "engine/nav/path_finder.hpp"

namespace engine {

// The walkable area of a battle map, authored in its scene: the bounds agents stay within,
// the cell size they plan at, and the solid parts. Obstacles come from `obstacles` and from
// every active NavObstacle on this object and below it. Everything is in world units; where
// the surface's own object stands does not matter.
class NavSurface : public Component {
public:
    Vector2 boundsMin;
    Vector2 boundsMax;
    // Smaller cells fit walks closer around obstacles and cost more to plan: a 60 × 30 arena
    // at 0.25 is 28,800 cells.
    float cellSize = 0.25f;
    std::vector<NavShape> obstacles;

    void Awake() override { Rebuild(); }
    // Builds the grid again from the fields and the obstacles below, e.g. after a wall falls.
    // Agents on this surface re-plan their walks on their next update.
    void Rebuild();

    const NavGrid& grid() const { return grid_; }
    // Counts the builds, so an agent can tell its walk was planned on an older grid.
    int revision() const { return revision_; }
    std::vector<Vector2> FindPath(Vector2 from, Vector2 to) {
        return finder_.FindPath(grid_, from, to);
    }

private:
    NavGrid grid_;
    int revision_ = 0;
    PathFinder finder_;
};

}  // namespace engine

#include "engine/nav/nav_surface.hpp"

#include "engine/core/world.hpp"
#include "engine/nav/nav_obstacle.hpp"
#include "engine/reflect/registry.hpp"

using engine::NavSurface;

VEYLA_COMPONENT(NavSurface) {
    r.field("boundsMin", &NavSurface::boundsMin);
    r.field("boundsMax", &NavSurface::boundsMax);
    r.field("cellSize", &NavSurface::cellSize);
    r.field("obstacles", &NavSurface::obstacles);
    r.op("Rebuild", &NavSurface::Rebuild);
}

namespace engine {
namespace {

// Whether an obstacle below the surface is switched on, itself and every object between. Asked
// of the objects' own flags because the surface wakes before its children do: while it
// builds in Awake, no child is active in the hierarchy yet.
bool SwitchedOn(const NavObstacle& obstacle, const Transform& surface) {
    if (!obstacle.enabled()) return false;
    for (const Transform* t = &obstacle.transform(); t && t != &surface; t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

}  // namespace

void NavSurface::Rebuild() {
    if (!(cellSize > 0.0f))
        throw LoadError("NavSurface on '" + name() + "': cellSize must be above 0");
    std::vector<NavShape> solid = obstacles;
    for (const NavObstacle* obstacle : gameObject().GetComponentsInChildren<NavObstacle>(true))
        if (SwitchedOn(*obstacle, transform())) solid.push_back(obstacle->shape());
    grid_ = NavGrid(boundsMin, boundsMax, cellSize, solid);
    ++revision_;
}

}  // namespace engine

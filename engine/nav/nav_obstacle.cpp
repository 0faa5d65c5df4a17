/*
 * Registers the obstacle's fields for reflection and builds its NavShape from them, reading the
 * object's position afresh on each call.
 */
#include "engine/nav/nav_obstacle.hpp"

#include "engine/reflect/registry.hpp"

using engine::NavObstacle;

VEYLA_COMPONENT(NavObstacle) {
    r.field("kind", &NavObstacle::kind);
    r.field("size", &NavObstacle::size);
    r.field("radius", &NavObstacle::radius);
}

namespace engine {

NavShape NavObstacle::shape() const {
    return {kind, transform().position().xy(), size, radius};
}

}  // namespace engine

/*
 * Registers the shape types for reflection and tests a shape against a cell, by intervals for a
 * box and by distance for a circle.
 */
#include "engine/nav/nav_shape.hpp"

#include <algorithm>

#include "engine/reflect/registry.hpp"

using engine::NavShape;
using engine::NavShapeKind;

VEYLA_ENUM(NavShapeKind, NavShapeKind::Box, NavShapeKind::Circle);

VEYLA_RECORD(NavShape) {
    r.field("kind", &NavShape::kind);
    r.field("center", &NavShape::center);
    r.field("size", &NavShape::size);
    r.field("radius", &NavShape::radius);
}

namespace engine {

bool Overlaps(const NavShape& shape, Vector2 cellMin, Vector2 cellMax) {
    if (shape.kind == NavShapeKind::Box) {
        Vector2 half = shape.size * 0.5f;
        return shape.center.x - half.x < cellMax.x && cellMin.x < shape.center.x + half.x &&
               shape.center.y - half.y < cellMax.y && cellMin.y < shape.center.y + half.y;
    }
    // Clamping the centre into the cell gives the cell's nearest point, or the centre itself when
    // inside, where the distance is 0.
    Vector2 nearest{std::clamp(shape.center.x, cellMin.x, cellMax.x),
                    std::clamp(shape.center.y, cellMin.y, cellMax.y)};
    return (nearest - shape.center).sqrMagnitude() < shape.radius * shape.radius;
}

}  // namespace engine

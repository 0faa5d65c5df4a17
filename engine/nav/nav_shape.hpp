#pragma once

#include "engine/core/vector.hpp"

namespace engine {

enum class NavShapeKind { Box, Circle };

// A solid part of a map that agents walk around, in world units and never rotated: a crate is
// a Box of size (2, 1) at its centre, a pillar a Circle of radius 0.8.
struct NavShape {
    NavShapeKind kind = NavShapeKind::Box;
    Vector2 center;
    Vector2 size;         // a Box's full width and height
    float radius = 0.0f;  // a Circle's
};

// Whether the shape covers any of the open rectangle (cellMin, cellMax). Touching an edge is
// not overlapping, so a box laid exactly on the grid lines blocks only the cells it covers.
bool Overlaps(const NavShape& shape, Vector2 cellMin, Vector2 cellMax);

}  // namespace engine

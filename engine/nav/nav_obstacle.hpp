#pragma once

#include "engine/core/component.hpp"
#include "engine/nav/nav_shape.hpp"

namespace engine {

// Marks its object as solid for the NavSurface above it: a rock placed in a map's scene
// carries one, centred on the rock's position. Read when the surface builds, so moving the
// rock later needs NavSurface::Rebuild. Neither rotation nor scale changes the shape.
class NavObstacle : public Component {
public:
    NavShapeKind kind = NavShapeKind::Box;
    Vector2 size{1.0f, 1.0f};  // a Box's full width and height
    float radius = 0.5f;       // a Circle's

    // The shape where the object stands now.
    NavShape shape() const;
};

}  // namespace engine

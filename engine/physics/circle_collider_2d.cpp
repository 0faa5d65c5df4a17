/*
 * Exposes the radius to reflection and turns it into a square extent.
 */
#include "engine/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(CircleCollider2D) {
    r.inherits<Collider>();
    r.field("radius", &CircleCollider2D::radius);
}

}  // namespace engine

namespace engine {

Vector2 CircleCollider2D::ScaledExtent(Vector2 scale) const {
    // Radius 0.5 under scale (2, -3) becomes 1.5, so the extent is 3 by 3.
    float r = std::max(radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), 0.0005f);
    return {2.0f * r, 2.0f * r};
}

}  // namespace engine

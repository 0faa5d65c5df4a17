/*
 * Exposes the box's size to reflection and scales it per axis.
 */
#include "engine/physics/box_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(BoxCollider2D) {
    r.inherits<Collider>();
    r.field("size", &BoxCollider2D::size);
}

}  // namespace engine

namespace engine {

Vector2 BoxCollider2D::ScaledExtent(Vector2 scale) const {
    // fabs keeps a mirrored object's extent positive: size.x 2 under scale.x -3 gives 6.
    return {std::max(size.x * std::fabs(scale.x), 0.001f),
            std::max(size.y * std::fabs(scale.y), 0.001f)};
}

}  // namespace engine

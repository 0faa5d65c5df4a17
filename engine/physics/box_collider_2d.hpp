#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

// An axis-aligned box in the object's frame; it turns and scales with the object.
class BoxCollider2D final : public Collider {
public:
    Vector2 size{1.0f, 1.0f};

private:
    Vector2 ScaledExtent(Vector2 scale) const override;
};

}  // namespace engine

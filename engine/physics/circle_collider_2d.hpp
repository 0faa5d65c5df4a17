#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

// A disc; it scales with the larger of the object's two scale factors.
class CircleCollider2D final : public Collider {
public:
    float radius = 0.5f;

private:
    Vector2 ScaledExtent(Vector2 scale) const override;
    bool isCircle() const override { return true; }
};

}  // namespace engine

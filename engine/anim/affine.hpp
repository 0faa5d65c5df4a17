#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/vector.hpp"

namespace engine {

// A 2D affine map: x' = a·x + b·y + tx, y' = c·x + d·y + ty. Bones, the skeleton's flip and
// the object's placement each give one; a corner of art goes through all of them in turn.
struct Affine2 {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    // Scale first, then rotate, then move: how a bone sits in its parent.
    static Affine2 Place(Vector2 position, float degrees, Vector2 scale) {
        float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        float cos = std::cos(radians), sin = std::sin(radians);
        return {cos * scale.x, -sin * scale.y, sin * scale.x,
                cos * scale.y, position.x,     position.y};
    }
    static Affine2 Scale(Vector2 scale) { return {scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f}; }

    // (this * o)(p) = this(o(p)): `o` is applied first.
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,        c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vector2 origin() const { return {tx, ty}; }
};

}  // namespace engine

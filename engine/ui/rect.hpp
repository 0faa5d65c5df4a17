#pragma once

#include "engine/core/vector.hpp"
#include "engine/render/renderer.hpp"

namespace engine::ui {

// An axis-aligned rectangle in interface space: design pixels, y up, origin bottom left.
// The renderer's engine::Rect is the same screen the other way up (y down, top left).
struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // bottom
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so two buttons that touch both take a tap on the seam; the
    // later one wins by being drawn on top.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

constexpr Rect kDesignScreen{0.0f, 0.0f, kDesignWidth, kDesignHeight};

// Interface space (y up) to design pixels as the input and the renderer see them (y down),
// and back: the same flip both ways.
constexpr Vector2 FlipToScreen(Vector2 point) {
    return {point.x, kDesignHeight - point.y};
}
// The same rectangle in the renderer's y-down design pixels.
constexpr engine::Rect ToScreenRect(const Rect& r) {
    return {r.x, kDesignHeight - r.y - r.height, r.width, r.height};
}

}  // namespace engine::ui

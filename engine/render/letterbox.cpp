/*
 * Fits the design screen into a window and maps points both ways.
 */
#include "engine/render/letterbox.hpp"

#include <algorithm>

namespace engine {

Letterbox FitDesign(int windowWidth, int windowHeight) {
    float w = static_cast<float>(windowWidth);
    float h = static_cast<float>(windowHeight);
    // The tighter side decides: a 2160 x 1200 window gives min(1, 1.11) = 1 and bars of 60 pixels.
    float scale = std::min(w / kDesignWidth, h / kDesignHeight);
    float shownW = kDesignWidth * scale;
    float shownH = kDesignHeight * scale;
    return {{(w - shownW) / 2.0f, (h - shownH) / 2.0f, shownW, shownH}, scale};
}

// The scale must not be 0, as it is for a window without width or height.
Vector2 WindowToDesign(const Letterbox& box, Vector2 windowPoint) {
    return {(windowPoint.x - box.viewport.x) / box.scale,
            (windowPoint.y - box.viewport.y) / box.scale};
}

Vector2 DesignToWindow(const Letterbox& box, Vector2 designPoint) {
    return {box.viewport.x + designPoint.x * box.scale, box.viewport.y + designPoint.y * box.scale};
}

}  // namespace engine

#pragma once

#include "engine/core/vector.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// What one camera sees, as plain numbers: the world point at the centre of the design
// screen and half the world height shown. An orthographic size of 20 shows 40 world units
// from top to bottom, so one unit is 27 design pixels.
struct CameraView {
    Vector2 center;
    float orthographicSize = 5.0f;

    float pixelsPerUnit() const { return kDesignHeight / (2.0f * orthographicSize); }
    // Design pixels, origin top left, y down.
    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
};

}  // namespace engine

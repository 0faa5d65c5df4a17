#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

// Where the design screen lands in a window: the largest 2:1 rectangle that fits, centred,
// with bars on the two sides that are too long. A 1280 x 640 window shows the design at
// scale 0.593 with no bars; a 1000 x 1000 window at scale 0.463 with 250-pixel bars above
// and below.
struct Letterbox {
    Rect viewport;       // window pixels
    float scale = 1.0f;  // window pixels per design pixel
};

Letterbox FitDesign(int windowWidth, int windowHeight);

// A pointer in window pixels to design pixels; a point on a bar maps outside 0..2160 x
// 0..1080, so nothing on the screen takes it.
Vector2 WindowToDesign(const Letterbox& box, Vector2 windowPoint);
Vector2 DesignToWindow(const Letterbox& box, Vector2 designPoint);

}  // namespace engine

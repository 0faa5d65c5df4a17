/*
 * Converts between world units and design pixels, each function undoing the other. At 27 pixels
 * per unit, a point one unit right of and above the centre lands at (1107, 513).
 */
#include "engine/render/camera_view.hpp"

namespace engine {

Vector2 CameraView::WorldToScreen(Vector2 world) const {
    float ppu = pixelsPerUnit();
    return {kDesignWidth / 2.0f + (world.x - center.x) * ppu,
            kDesignHeight / 2.0f - (world.y - center.y) * ppu};
}

Vector2 CameraView::ScreenToWorld(Vector2 screen) const {
    float ppu = pixelsPerUnit();
    return {center.x + (screen.x - kDesignWidth / 2.0f) / ppu,
            center.y - (screen.y - kDesignHeight / 2.0f) / ppu};
}

}  // namespace engine

/*
 * Registers the camera's fields for reflection and answers which camera is the main one, which
 * layers a camera draws and where points fall. The conversions build a fresh CameraView from the
 * transform on each call, so they follow a moved camera at once.
 */
#include "engine/render/camera.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(Camera) {
    r.field("orthographicSize", &Camera::orthographicSize);
    r.field("depth", &Camera::depth);
    r.field("cullingLayers", &Camera::cullingLayers);
    r.field("backgroundColor", &Camera::backgroundColor);
}

CameraView Camera::view() const {
    return {transform().position().xy(), orthographicSize};
}

bool Camera::Draws(const std::string& drawingLayer) const {
    return std::find(cullingLayers.begin(), cullingLayers.end(), drawingLayer) !=
           cullingLayers.end();
}

Camera* Camera::main() {
    Camera* lowest = nullptr;
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (!camera->enabled()) continue;
        if (camera->CompareTag("MainCamera")) return camera;
        // The strict comparison keeps the first camera found on a tie: depths 3, 1, 1 give the
        // second.
        if (!lowest || camera->depth < lowest->depth) lowest = camera;
    }
    return lowest;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Viewport y runs up and design y runs down, hence the flip: viewport (0, 1) becomes pixel (0,
    // 0), the top left.
    Vector2 screen{viewport.x * kDesignWidth, (1.0f - viewport.y) * kDesignHeight};
    Vector2 world = view().ScreenToWorld(screen);
    return {world.x, world.y, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 screen = view().WorldToScreen(world.xy());
    return {screen.x, screen.y, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 world = view().ScreenToWorld(screen.xy());
    return {world.x, world.y, screen.z};
}

}  // namespace engine

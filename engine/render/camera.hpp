#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/render/camera_view.hpp"

namespace engine {

// An orthographic camera looking at its Transform's position. The scenes have four that
// look at the same point — main, heroine, enemies, interface — each drawing only its own
// drawing layers, lowest depth first, so the interface camera's layers land on top.
class Camera final : public Component {
public:
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    // Drawing layer names this camera draws ("Default", "Level3", "UI"); empty draws none.
    std::vector<std::string> cullingLayers = {"Default"};
    // The camera with the lowest depth clears the frame with its colour.
    Color backgroundColor = Color::black();

    CameraView view() const;
    bool Draws(const std::string& drawingLayer) const;

    // The first enabled camera tagged "MainCamera", else the lowest-depth one; nullptr when
    // the scene has no camera.
    static Camera* main();

    // Viewport (0..1, origin bottom left) to world; z is kept.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // World to design pixels, origin top left; z is kept.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine

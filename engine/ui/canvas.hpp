#pragma once

#include <vector>

#include "engine/render/render_system.hpp"

namespace engine::ui {

class RectTransform;

// Screen canvases cover the whole design screen and draw after every camera; the camera
// mode draws the same way and only keeps the data's choice. A world-space canvas is placed
// by its object's Transform and drawn by the cameras that draw its sortingLayerName, with
// the world (speech bubbles over heads); its rectangle is in its own units, scaled by that
// Transform. Pointer events reach screen canvases only.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of an interface tree. Screen canvases draw by drawing layer, then sortingOrder,
// lowest first; equal keys keep the order their objects were created in. A canvas inside another
// draws on its own, at its own order, while its rectangle still resolves against its parent's.
class Canvas : public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;

    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    bool screenSpace() const override { return isScreenSpace(); }
    void Draw(Renderer& renderer, const CameraView& view) override;

    // The shown elements of this canvas in drawing order, bottom first: a parent before its
    // children, siblings in order, nested canvases left out. Empty while the canvas is off.
    std::vector<RectTransform*> ShownElements() const;
};

}  // namespace engine::ui

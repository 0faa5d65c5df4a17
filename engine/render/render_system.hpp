#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera_view.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Base of every component that draws: sprites, skeleton meshes, particles, interface
// canvases. A frame draws, for each camera in depth order, the drawables whose drawing layer
// the camera culls in, sorted by layer (see drawing_layers.hpp), then by sortingOrder, then
// by creation order of their objects, so equal keys keep a stable order between frames.
class Drawable : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Draws in design pixels; `view` maps the world of the camera drawing this pass.
    virtual void Draw(Renderer& renderer, const CameraView& view) = 0;

    // A screen-space drawable (an overlay canvas) is drawn once after every camera, sorted
    // the same way among its kind, whatever the cameras cull; it places itself in design
    // pixels and gets a default `view`.
    virtual bool screenSpace() const { return false; }
};

// Draws the world: every camera, then screen-space drawables, then the debug text overlay.
// Headless runs add it with no target and so draw nothing; the window backend gives it the
// GPU renderer, and the screenshot hook draws a frame into a software renderer on demand.
class RenderSystem final : public System {
public:
    explicit RenderSystem(World& world) : world_(world) {}

    // Where Render() draws each frame; nullptr draws nothing. The caller presents.
    void SetTarget(Renderer* renderer) { target_ = renderer; }
    void Render() override;

    // One whole frame of `world` into `renderer`, cleared first and flushed last.
    static void DrawFrame(World& world, Renderer& renderer);

private:
    World& world_;
    Renderer* target_ = nullptr;
};

}  // namespace engine

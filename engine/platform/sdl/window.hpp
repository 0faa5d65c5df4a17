#pragma once

#include <memory>

#include "engine/platform/sdl/sdl_renderer.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The game's one window and its GPU renderer: full screen on the desktop's own mode, or a
// 1280 x 640 resizable window. Presents with vsync where the driver offers it.
class Window {
public:
    // Throws std::runtime_error with SDL's message when no window can be opened (no display).
    explicit Window(bool fullscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void ToggleFullscreen();
    void Present();

    Renderer& renderer() { return *renderer_; }
    // False when presenting does not wait for the display; the loop then paces itself.
    bool vsync() const { return vsync_; }
    // Window points (what mouse events report) to output pixels (what the renderer fills):
    // more than 1 on a high-density display.
    Vector2 PixelsPerPoint() const;
    // The renderer's output in pixels right now (it follows resizes and full screen).
    Vector2 outputSize() const;
    SDL_Window* sdl() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool vsync_ = false;
};

}  // namespace engine

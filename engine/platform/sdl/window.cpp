#include "engine/platform/sdl/window.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kWindowedWidth = 1280;
constexpr int kWindowedHeight = 640;

std::runtime_error SdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

Window::Window(bool fullscreen) {
    // A finger on a touch screen arrives as touch events; SDL's copies of them as mouse
    // events would press every button twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL stops batching its draws when SDL_RENDER_DRIVER names a driver, unless asked to keep
    // on; unbatched, every draw reaches the GL driver with its own state changes.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw SdlFailure("cannot start the video system");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int width = kWindowedWidth, height = kWindowedHeight;
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        // Opened at the desktop's corner and size: an X server without a window manager
        // keeps a centred window where it was when it goes full screen.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        x = y = 0;
        width = desktop.w;
        height = desktop.h;
    }
    window_ = SDL_CreateWindow("Veyla", x, y, width, height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlFailure("cannot open the window");
    }
    SDL_SetWindowMinimumSize(window_, kWindowedWidth / 4, kWindowedHeight / 4);
    // The GPU with vsync if there is one; SDL's software renderer otherwise (a bare X
    // server under test has no GPU).
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw SdlFailure("cannot make a renderer for the window");
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(sdlRenderer_, &info) == 0 &&
             (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
}

Window::~Window() {
    renderer_.reset();  // its textures go before the SDL renderer they belong to
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
    SDL_RenderPresent(sdlRenderer_);
}

Vector2 Window::PixelsPerPoint() const {
    int pw = 0, ph = 0, w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    SDL_GetWindowSize(window_, &w, &h);
    if (w <= 0 || h <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pw) / static_cast<float>(w),
            static_cast<float>(ph) / static_cast<float>(h)};
}

Vector2 Window::outputSize() const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &pw, &ph);
    return {static_cast<float>(pw), static_cast<float>(ph)};
}

}  // namespace engine

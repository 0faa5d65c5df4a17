#include "engine/platform/sdl/window_loop.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "engine/core/world.hpp"
#include "engine/platform/sdl/sdl_input.hpp"
#include "engine/platform/sdl/window.hpp"
#include "engine/render/render_system.hpp"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int) {
    stopSignal = 1;
}

// Moves this frame's SDL events into the world; false once the player asked to quit.
bool PumpEvents(Window& window, SdlInput& input, World& world) {
    const Vector2 output = window.outputSize();
    const SdlInput::Screen screen{FitDesign(static_cast<int>(output.x), static_cast<int>(output.y)),
                                  window.PixelsPerPoint(), output};
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (input.Translate(e, screen, world.input())) {
            case SdlInput::Request::Quit:
                quit = true;
                break;
            case SdlInput::Request::ToggleFullscreen:
                window.ToggleFullscreen();
                break;
            case SdlInput::Request::None:
                break;
        }
    }
    return !quit;
}

}  // namespace

int RunWindowed(World& world, const WindowedRun& run) {
    // 1. The window, and the render system drawing into it.
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>(run.fullscreen);
    } catch (const std::runtime_error& e) {
        std::cerr << "veyla: " << e.what() << '\n';
        return 2;
    }
    RenderSystem render(world);
    render.SetTarget(&window->renderer());
    world.AddSystem(&render);
    world.urlOpener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    stopSignal = 0;
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);

    // 2. The frames. The first runs one nominal frame; later ones the real time since the
    //    last, clamped so a stall (a dragged window) runs no avalanche of fixed steps.
    SdlInput input;
    Clock::time_point last = Clock::now() - std::chrono::microseconds(16667);
    for (long frame = 0; run.frames < 0 || frame < run.frames; ++frame) {
        const bool keepGoing = PumpEvents(*window, input, world);
        if (!keepGoing || stopSignal) Application::Quit(0);
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - last).count();
        last = now;
        world.Frame(std::clamp(elapsed, 0.0f, world.time().maximumDeltaTime));
        window->Present();
        if (world.quitRequested()) break;
        // 3. Without vsync, hold to the game's frame rate.
        const int fps = world.time().targetFrameRate;
        if (!window->vsync() && fps > 0)
            std::this_thread::sleep_until(last + std::chrono::microseconds(1000000 / fps));
    }

    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    world.RemoveSystem(&render);
    world.urlOpener = nullptr;
    return world.exitCode();
}

}  // namespace engine

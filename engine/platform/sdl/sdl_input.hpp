#pragma once

#include <cstdint>

#include "engine/core/input.hpp"
#include "engine/render/letterbox.hpp"

union SDL_Event;

namespace engine {

// Turns SDL's events into the game's: the mouse and the first finger down become the one
// primary pointer, in design pixels through the letterbox; the game's keys become key
// events. What the window itself must do comes back as a request.
class SdlInput {
public:
    enum class Request { None, Quit, ToggleFullscreen };

    struct Screen {
        Letterbox letterbox;
        Vector2 pixelsPerPoint{1.0f, 1.0f};  // mouse points to output pixels
        Vector2 outputSize;                  // touch positions come as 0..1 of it
    };

    Request Translate(const SDL_Event& event, const Screen& screen, InputState& input);

private:
    // The finger that acts as the pointer while it is down; a second finger is ignored.
    std::int64_t finger_ = 0;
    bool fingerDown_ = false;
};

}  // namespace engine

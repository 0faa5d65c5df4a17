/*
 * Maps one SDL event at a time to queued game input or to a request for the window. Mouse and
 * touch positions both end in design pixels, each by its own conversion, and share one pointer
 * queue. The only state kept between calls is which finger is acting as the pointer, so events
 * must be passed in the order SDL delivers them.
 */
#include "engine/platform/sdl/sdl_input.hpp"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

// Keys not listed give nullopt, and Translate then queues nothing for them. Both shifts, and both
// enter keys, fold into one game key.
std::optional<Key> GameKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::Shift;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_1:
            return Key::Num1;
        case SDLK_2:
            return Key::Num2;
        case SDLK_3:
            return Key::Num3;
        case SDLK_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

void QueuePointer(InputState& input, PointerPhase phase, Vector2 design) {
    // A pointer event has no key of its own; Key::Space just fills the field.
    input.Queue({InputEvent::Type::Pointer, phase, design, Key::Space});
}

}  // namespace

SdlInput::Request SdlInput::Translate(const SDL_Event& e, const Screen& screen, InputState& input) {
    // SDL gives mouse positions in window points while the letterbox works in output pixels: at 2
    // pixels per point, x = 100 becomes pixel 200.
    auto fromPoints = [&](int x, int y) {
        Vector2 pixel{static_cast<float>(x) * screen.pixelsPerPoint.x,
                      static_cast<float>(y) * screen.pixelsPerPoint.y};
        return WindowToDesign(screen.letterbox, pixel);
    };
    auto fromTouch = [&](float x, float y) {
        return WindowToDesign(screen.letterbox, {x * screen.outputSize.x, y * screen.outputSize.y});
    };
    switch (e.type) {
        case SDL_QUIT:
            return Request::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also synthesises mouse events from touches, marked with this id. The finger
            // cases below already handle those, so letting them through would queue a tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            QueuePointer(input,
                         e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                         fromPoints(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            QueuePointer(input, PointerPhase::Move, fromPoints(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            if (fingerDown_) break;
            fingerDown_ = true;
            finger_ = e.tfinger.fingerId;
            QueuePointer(input, PointerPhase::Down, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_)
                QueuePointer(input, PointerPhase::Move, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            // Only the finger that went down first may end the press; lifting another one leaves
            // the pointer down.
            if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
            fingerDown_ = false;
            QueuePointer(input, PointerPhase::Up, fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Keycode code = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Alt+Enter is the window's, not the game's "return".
            if (code == SDLK_RETURN && alt) return down ? Request::ToggleFullscreen : Request::None;
            if (down && e.key.repeat) break;  // a held key is one press
            if (std::optional<Key> key = GameKey(code))
                input.Queue({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                             PointerPhase::Down,
                             {},
                             *key});
            // F11 reaches the game as a key and also toggles the window. Repeats have left the
            // switch above, so holding it toggles once.
            if (code == SDLK_F11 && down) return Request::ToggleFullscreen;
            break;
        }
        default:
            break;
    }
    return Request::None;
}

}  // namespace engine

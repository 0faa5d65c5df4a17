/*
 * Turns queued input events into the state the game polls during a frame. BeginFrame takes the
 * queue once per frame and updates the held, down and up flags; the Input getters then read those
 * flags from the current world. Names and keys convert through one table indexed by Key.
 */
#include "engine/core/input.hpp"

#include <array>

#include "engine/core/world.hpp"

namespace engine {
namespace {

// The order must match enum Key, since the index is the key's value. A key added there without a
// name here would leave a null entry, which KeyFromName would then compare against.
constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {
    "left",  "right", "up",     "down",   "w", "a", "s", "d",
    "space", "shift", "escape", "return", "1", "2", "3", "f11"};

const InputState& State() {
    return World::current().input();
}
int Index(Key k) {
    return static_cast<int>(k);
}

}  // namespace

// Case matters, and `key` is left untouched when no name matches.
bool KeyFromName(const std::string& name, Key& key) {
    for (size_t i = 0; i < kKeyNames.size(); ++i)
        if (name == kKeyNames[i]) {
            key = static_cast<Key>(i);
            return true;
        }
    return false;
}

const char* KeyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

void InputState::BeginFrame() {
    // Down and up last one frame and are cleared here; held carries over from frame to frame.
    pointerDown = pointerUp = false;
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) keyDown[i] = keyUp[i] = false;
    thisFrame = std::move(queued);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    queued.clear();
    for (const InputEvent& e : thisFrame) {
        switch (e.type) {
            case InputEvent::Type::Pointer:
                pointerPosition = e.position;
                if (e.phase == PointerPhase::Down) {
                    // Only a change from released to held counts as a press, and one already seen
                    // this frame is kept.
                    pointerDown = !pointerHeld || pointerDown;
                    pointerHeld = true;
                } else if (e.phase == PointerPhase::Up) {
                    pointerUp = pointerHeld || pointerUp;
                    pointerHeld = false;
                }
                break;
            case InputEvent::Type::KeyDown:
                // A repeated KeyDown while the key is held is no new press. A KeyDown and KeyUp in
                // the same frame leave down and up both true and held false, so a quick tap is not
                // lost.
                keyDown[Index(e.key)] = !keyHeld[Index(e.key)] || keyDown[Index(e.key)];
                keyHeld[Index(e.key)] = true;
                break;
            case InputEvent::Type::KeyUp:
                keyUp[Index(e.key)] = keyHeld[Index(e.key)] || keyUp[Index(e.key)];
                keyHeld[Index(e.key)] = false;
                break;
        }
    }
}

// Only button 0, the primary pointer, is tracked; other buttons read as false.
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointerDown;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && State().pointerHeld;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointerUp;
}
Vector2 Input::mousePosition() {
    return State().pointerPosition;
}
bool Input::GetKeyDown(Key key) {
    return State().keyDown[Index(key)];
}
bool Input::GetKey(Key key) {
    return State().keyHeld[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return State().keyUp[Index(key)];
}

}  // namespace engine

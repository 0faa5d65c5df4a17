#pragma once

#include <string>
#include <vector>

#include "engine/core/vector.hpp"

namespace engine {

enum class Key {
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Space,
    Shift,
    Escape,
    Return,
    Num1,
    Num2,
    Num3,
    F11,
    Count
};

// Key by its script name ("left", "space", "1"); false if there is no such key.
bool KeyFromName(const std::string& name, Key& key);
const char* KeyName(Key key);

enum class PointerPhase { Down, Move, Up };

// One raw input event, in the order the platform (or a script) delivered it.
struct InputEvent {
    enum class Type { Pointer, KeyDown, KeyUp } type = Type::Pointer;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;  // design pixels, origin top left
    Key key = Key::Space;
};

// Input as the game reads it during a frame. Events queued between frames are applied at
// the input phase of the next frame.
class Input {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    // The primary pointer's last position in design pixels (2160 x 1080, origin top left).
    static Vector2 mousePosition();
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
};

// The per-frame input state kept by the world.
struct InputState {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> thisFrame;  // applied this frame, for pointer routing
    bool pointerHeld = false;
    bool pointerDown = false;
    bool pointerUp = false;
    Vector2 pointerPosition;
    bool keyHeld[static_cast<int>(Key::Count)] = {};
    bool keyDown[static_cast<int>(Key::Count)] = {};
    bool keyUp[static_cast<int>(Key::Count)] = {};

    void Queue(const InputEvent& e) { queued.push_back(e); }
    // Moves the queued events into this frame's state.
    void BeginFrame();
};

}  // namespace engine

#pragma once

#include "engine/core/vector.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a handler learns about the primary pointer. Positions are in interface space:
// design pixels, y up, origin bottom left (see rect_transform.hpp).
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;  // where this press began
    Vector2 delta;          // since the last event of this press
    // The topmost element under the pointer now (nullptr over empty screen); a button
    // compares it with itself on release.
    GameObject* pointerEnter = nullptr;
};

// Implemented by components that take the pointer (buttons, the touch stick). The press
// goes to the topmost element under the pointer, or the nearest of its parents with a
// handler; drags and the release go to the same object until the pointer lifts, wherever
// it has moved.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*data*/) {}
    virtual void OnDrag(const PointerEventData& /*data*/) {}
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
};

}  // namespace engine::ui

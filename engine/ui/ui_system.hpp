#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

class RectTransform;

// Routes the primary pointer to the interface in the input phase of each frame. Drawing is
// the render system's: canvases are drawables.
class UiSystem final : public System {
public:
    explicit UiSystem(World& world) : world_(world) {}

    void ProcessInput(const InputState& input) override;

    // The topmost shown element under `point` (interface space) whose graphic takes the
    // pointer: the last drawn, so a later sibling or a deeper child wins, and a canvas of
    // higher sortingOrder above all of a lower one. nullptr over empty screen.
    GameObject* Raycast(Vector2 point) const;

private:
    void Press(Vector2 at);
    void Drag(Vector2 at);
    void Release(Vector2 at);
    // Calls `fn` on every enabled handler of the pressed object, if it is still shown.
    template <class Fn>
    void Deliver(Fn fn);

    World& world_;
    Ref<GameObject> pressed_;
    PointerEventData data_;
};

// Every shown element of the screen canvases, bottom first, in the order they are drawn.
std::vector<RectTransform*> ShownScreenElements(const World& world);

// The centre, in design pixels (y down, as scripts tap), of the topmost shown element on an
// object named `name`; nullopt if none is shown. Serves the scripts' "tap NAME".
std::optional<Vector2> FindElementCentre(const World& world, const std::string& name);

}  // namespace engine::ui

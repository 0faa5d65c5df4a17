#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine::ui {

// A click wired in data: the operation `operation` of whatever component on the object at
// `target` ("TitleManager", "Canvas/Menu/Panel") offers it, with `arguments` written as in
// a scenario script ("5", "true", "MODE_RUN", "\"text\"").
struct ClickBinding {
    std::string target;
    std::string operation;
    std::vector<std::string> arguments;
};

// Listeners added from code. A copy (Instantiate) starts with none: they were bound to the
// original's neighbours, not the copy's.
class ClickListeners {
public:
    ClickListeners() = default;
    ClickListeners(const ClickListeners&) {}
    ClickListeners& operator=(const ClickListeners&) = delete;

    void Add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }
    void Invoke() const;

private:
    std::vector<std::function<void()>> listeners_;
};

// Clicks when pressed and released over itself (or its children) while interactable.
// While held its graphic (targetGraphic, else the Graphic on its own object) is tinted
// pressedColor.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Ref<Graphic> targetGraphic;
    std::vector<ClickBinding> onClick;
    ClickListeners listeners;

    // The code listeners first, then the data bindings, each in the order added.
    void Click();

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

private:
    Graphic* Tinted() const;
    void SetPressed(bool pressed);
    bool pressed_ = false;
};

}  // namespace engine::ui

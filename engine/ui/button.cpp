/*
 * Turns pointer presses on a button into clicks and carries out what a click is bound to. A press
 * sets the pressed state and tint; the release clears both and clicks if the pointer is still over
 * the button. Click runs the listeners added in code first, then the bindings held as data, each
 * naming an object path, an operation and its arguments as text. Those bindings are looked up
 * through reflection on each click, so a wrong name shows only then, as a message on stderr.
 */
#include "engine/ui/button.hpp"

#include <iostream>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"

using engine::ui::Button;
using engine::ui::ClickBinding;

// The quoted names are the ones reflection looks up, so renaming one breaks the paths and data
// that use it.
VEYLA_RECORD(ClickBinding) {
    r.field("target", &ClickBinding::target);
    r.field("operation", &ClickBinding::operation);
    r.field("arguments", &ClickBinding::arguments);
}

VEYLA_COMPONENT(Button) {
    r.field("interactable", &Button::interactable);
    r.field("pressedColor", &Button::pressedColor);
    r.field("targetGraphic", &Button::targetGraphic);
    r.field("onClick", &Button::onClick);
    // Makes the click callable by name, from a script or from another button's binding.
    r.op("Click", &Button::Click);
}

namespace engine::ui {
namespace {

// Only the first segment is searched for in the world; the rest is looked up below it.
// "Menu/Panel/Title" finds Menu, then Panel/Title under its transform.
GameObject* FindPath(const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* root = World::current().Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* below = root->transform().Find(path.substr(slash + 1));
    return below ? &below->gameObject() : nullptr;
}

// An argument as written in data, read for the parameter it fills; nullopt if it does not
// fit.
std::optional<reflect::Value> Argument(const reflect::Type& type, const std::string& text) {
    // stoi and stof report unreadable or out-of-range numbers with exceptions derived from
    // logic_error, which the catch turns into nullopt.
    try {
        switch (type.kind()) {
            case reflect::Kind::Bool:
                if (text == "true" || text == "false") return text == "true";
                return std::nullopt;
            case reflect::Kind::Int:
                return std::stoi(text);
            case reflect::Kind::Float:
                return std::stof(text);
            case reflect::Kind::String:
                // Takes off one surrounding pair of quotes, so "Hi" and Hi pass the same text. The
                // size test keeps a lone quote mark as it is.
                if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                    return text.substr(1, text.size() - 2);
                return text;
            case reflect::Kind::Enum: {
                int value = 0;
                if (reflect::LookupEnumValue(type, text, value)) return value;
                return std::stoi(text);
            }
            default:
                return std::nullopt;
        }
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

// Finds the operation on the target's components and calls it. A binding that names
// nothing is reported once per click, on stderr, and the rest of the click goes on.
void Invoke(const ClickBinding& binding, const std::string& button) {
    GameObject* target = FindPath(binding.target);
    auto complain = [&](const std::string& why) {
        std::cerr << "button '" << button << "': " << binding.target << "." << binding.operation
                  << ": " << why << '\n';
    };
    if (!target) return complain("no such object is shown");
    for (const auto& component : target->components()) {
        const reflect::Record* record = reflect::Registry::Of(*component);
        const reflect::Operation* op = record ? record->FindOperation(binding.operation) : nullptr;
        // The first component that has the operation settles the matter: a wrong argument count or
        // value ends the binding there, and later components are not tried.
        if (!op) continue;
        if (op->parameters.size() != binding.arguments.size())
            return complain("takes " + std::to_string(op->parameters.size()) + " arguments");
        std::vector<reflect::Value> args;
        for (size_t i = 0; i < op->parameters.size(); ++i) {
            auto value = Argument(*op->parameters[i], binding.arguments[i]);
            if (!value) return complain("argument " + binding.arguments[i] + " does not fit");
            args.push_back(*value);
        }
        op->invoke(component.get(), args);
        return;
    }
    complain("no component there has this operation");
}

}  // namespace

void ClickListeners::Invoke() const {
    // A listener may add another (a panel wiring its next page); that one waits for the
    // next click.
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) listeners_[i]();
}

// Does not look at `interactable`; OnPointerUp does that, so a direct call clicks a button that
// ignores the pointer.
void Button::Click() {
    listeners.Invoke();
    for (const ClickBinding& binding : onClick) Invoke(binding, name());
}

void Button::OnPointerDown(const PointerEventData&) {
    if (interactable) SetPressed(true);
}

void Button::OnPointerUp(const PointerEventData& data) {
    // Must be read before SetPressed clears it, or no release would ever count as a click.
    const bool wasPressed = pressed_;
    SetPressed(false);
    const bool over = data.pointerEnter && data.pointerEnter->transform().IsChildOf(transform());
    // `interactable` is tested again because it may have changed while the button was held. Click
    // comes last, so its handlers find the button already released.
    if (wasPressed && interactable && over) Click();
}

void Button::OnDisable() {
    // Drops a press in progress, so a release that arrives later does not click.
    SetPressed(false);
}

// Falls back to a graphic on the button's own object; with neither, the result is null and no tint
// is applied.
Graphic* Button::Tinted() const {
    return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
}

void Button::SetPressed(bool pressed) {
    pressed_ = pressed;
    // Releasing sets the tint to white rather than restoring an earlier one, so a tint set
    // elsewhere on this graphic is lost.
    if (Graphic* g = Tinted()) g->tint = pressed ? pressedColor : Color::white();
}

}  // namespace engine::ui

/*
 * Turns pointer events into calls on handler components. A press walks the shown elements
 * backwards to find the topmost one, climbs to the nearest object with a handler and keeps it in
 * pressed_. Moves and the release then go to that object, with data_ updated, wherever the pointer
 * is; without a held object they do nothing. The scripted lookup by name searches the same list,
 * so it too picks the topmost match.
 */
#include "engine/ui/ui_system.hpp"

#include <algorithm>

#include "engine/render/drawing_layers.hpp"
#include "engine/script/script.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

// The harness's "tap NAME" finds elements through the toolkit whenever it is linked in.
[[maybe_unused]] const bool hooked = [] {
    // Registered once during static initialisation, but World::current() is read at each call, so
    // the lookup follows whichever world is current then.
    script::DefaultHostHooks().findElement = [](const std::string& name) {
        return FindElementCentre(World::current(), name);
    };
    return true;
}();

// An element without an enabled raycast graphic lets the search go on to what lies beneath, so a
// bare rectangle catches nothing.
bool TakesPointer(const RectTransform& element, Vector2 point) {
    for (Graphic* g : element.gameObject().GetComponents<Graphic>())
        if (g->enabled() && g->raycastTarget && element.canvasRect().Contains(point)) return true;
    return false;
}

bool IsShown(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return false;
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->isActiveAndEnabled() && canvas->isScreenSpace();
}

// The object itself, or the nearest parent, that has an enabled pointer handler.
GameObject* HandlerOf(GameObject* hit) {
    // A disabled handler does not stop the climb; an enabled one further up can still take the
    // press.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled())
                return &t->gameObject();
    return nullptr;
}

}  // namespace

std::vector<RectTransform*> ShownScreenElements(const World& world) {
    // The sort below is stable, so canvases with equal keys keep the order FindObjectsOfType lists
    // them in.
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isScreenSpace()) canvases.push_back(c);
    // The render system's order: drawing layer, then sortingOrder, then creation.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        int la = DrawingLayerIndex(a->sortingLayerName),
            lb = DrawingLayerIndex(b->sortingLayerName);
        return la != lb ? la < lb : a->sortingOrder < b->sortingOrder;
    });
    std::vector<RectTransform*> shown;
    for (Canvas* c : canvases) {
        std::vector<RectTransform*> elements = c->ShownElements();
        shown.insert(shown.end(), elements.begin(), elements.end());
    }
    return shown;
}

std::optional<Vector2> FindElementCentre(const World& world, const std::string& name) {
    std::vector<RectTransform*> shown = ShownScreenElements(world);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if ((*it)->gameObject().name() == name) return FlipToScreen((*it)->canvasRect().center());
    return std::nullopt;
}

GameObject* UiSystem::Raycast(Vector2 point) const {
    std::vector<RectTransform*> shown = ShownScreenElements(world_);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (TakesPointer(**it, point)) return &(*it)->gameObject();
    return nullptr;
}

void UiSystem::ProcessInput(const InputState& input) {
    for (const InputEvent& e : input.thisFrame) {
        if (e.type != InputEvent::Type::Pointer) continue;
        const Vector2 at = FlipToScreen(e.position);  // the flip is its own inverse
        switch (e.phase) {
            case PointerPhase::Down:
                Press(at);
                break;
            case PointerPhase::Move:
                Drag(at);
                break;
            case PointerPhase::Up:
                Release(at);
                break;
        }
    }
}

void UiSystem::Press(Vector2 at) {
    // Replaces the whole record; later events leave pressPosition alone. pointerEnter is the
    // element hit, while pressed_ may be one of its parents.
    data_ = {at, at, {}, Raycast(at)};
    pressed_ = HandlerOf(data_.pointerEnter);
    Deliver([&](PointerHandler& h) { h.OnPointerDown(data_); });
}

void UiSystem::Drag(Vector2 at) {
    if (!pressed_) return;
    // Taken before position is overwritten: x positions 10, 15, 22 give deltas of 5 and 7.
    data_.delta = at - data_.position;
    data_.position = at;
    data_.pointerEnter = Raycast(at);
    Deliver([&](PointerHandler& h) { h.OnDrag(data_); });
}

void UiSystem::Release(Vector2 at) {
    if (!pressed_) return;
    data_.delta = at - data_.position;
    data_.position = at;
    data_.pointerEnter = Raycast(at);
    Deliver([&](PointerHandler& h) { h.OnPointerUp(data_); });
    // Cleared after delivery, because Deliver reads its target from pressed_.
    pressed_ = nullptr;
}

template <class Fn>
void UiSystem::Deliver(Fn fn) {
    GameObject* target = pressed_.get();
    // Checked at every delivery, so an object hidden during the press gets no OnPointerUp, though
    // Release still lets go of it.
    if (!target || !IsShown(*target)) return;
    // A handler may switch its object off (a button that closes its panel); the others
    // on it then hear nothing more.
    std::vector<Component*> components;
    // Copied first, so a handler that adds a component does not disturb the loop that calls it.
    for (const auto& c : target->components()) components.push_back(c.get());
    for (Component* c : components)
        if (auto* handler = dynamic_cast<PointerHandler*>(c); handler && c->isActiveAndEnabled())
            fn(*handler);
}

}  // namespace engine::ui

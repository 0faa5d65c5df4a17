#pragma once

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"
#include "support/world_fixture.hpp"

namespace testbed {

// A world with the interface system routing the pointer, and helpers to build a screen.
class UiTest : public WorldTest {
protected:
    UiTest() : ui(world) { world.AddSystem(&ui); }

    engine::ui::Canvas* MakeCanvas(const char* name, int sortingOrder = 0) {
        engine::GameObject* o = Object(name);
        o->AddComponent<engine::ui::RectTransform>();
        auto* canvas = o->AddComponent<engine::ui::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return canvas;
    }

    // A point-anchored box: centre `at` (interface space, y up) in its parent, size `size`.
    engine::ui::RectTransform* Box(const char* name, engine::Component& parent, engine::Vector2 at,
                                   engine::Vector2 size) {
        engine::GameObject* o = Object(name);
        o->transform().SetParent(&parent.transform(), false);
        auto* rect = o->AddComponent<engine::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        return rect;
    }

    // The pointer at a point of interface space (y up); scripts and the window speak in
    // y-down design pixels, so the events carry the flipped point.
    void Pointer(engine::PointerPhase phase, engine::Vector2 at) {
        world.input().Queue({engine::InputEvent::Type::Pointer, phase, engine::ui::FlipToScreen(at),
                             engine::Key::Space});
        Frames(1);
    }
    void Tap(engine::Vector2 at) {
        Pointer(engine::PointerPhase::Down, at);
        Pointer(engine::PointerPhase::Up, at);
    }

    engine::ui::UiSystem ui;
};

}  // namespace testbed

#pragma once

#include <functional>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/render/renderer.hpp"

namespace engine::ui {

class RectTransform;

// Canvas space to the renderer's design pixels (y down).
using CanvasToScreen = std::function<Vector2(Vector2)>;

// What Image and Text share: a colour, whether the element catches the pointer, and how it
// draws itself into its rectangle.
class Graphic : public Component {
public:
    Color color = Color::white();
    // False lets the pointer fall through to what lies beneath (a caption over a button).
    bool raycastTarget = true;

    // Set by a button while it is held; multiplies the colour when drawn.
    Color tint = Color::white();
    Color drawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }

    virtual void Draw(Renderer& renderer, const RectTransform& element,
                      const CanvasToScreen& toScreen) = 0;
};

}  // namespace engine::ui

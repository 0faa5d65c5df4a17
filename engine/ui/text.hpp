#pragma once

#include <string>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

// Where the lines sit in the rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label drawn in its rectangle by the renderer's font. With wrap on, lines break to fit
// the rectangle's width; with it off they keep their own breaks. Either way nothing shows
// outside the rectangle: a line too long, or lines too many, are cut at its edges.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 40;  // design pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;

    void Draw(Renderer& renderer, const RectTransform& element,
              const CanvasToScreen& toScreen) override;
};

}  // namespace engine::ui

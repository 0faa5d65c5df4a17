#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

// Where an interface element sits inside its parent's rectangle. Interface space is design
// pixels with y up and the origin at the bottom left, as in the engines our screens were
// first drawn in: anchors (0, 0) are the parent's bottom-left corner, (1, 1) its top right.
//
// The anchors pick a point or a stretch of the parent rectangle; the pivot is the point of
// this rectangle that anchoredPosition places relative to the anchors; sizeDelta is what the
// rectangle adds to the anchors' span. A point anchor (min == max) makes sizeDelta the size;
// a full stretch (0,0)-(1,1) with sizeDelta (-20, -20) is the parent inset by 10 on each side.
//
// The object's Transform scale applies around the pivot to this rectangle and its children
// (a stick scaled 1.5 grows about its centre); its Transform position is not used: the
// rectangle alone places an element inside a canvas.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // The rectangle in its own unscaled space, relative to the pivot: a 200 x 100 element
    // with a centred pivot has the rect (-100, -50, 200, 100).
    Rect rect() const;
    // The rectangle in its canvas's space: design pixels for a screen canvas, the canvas's
    // own units for a world-space canvas.
    Rect canvasRect() const;
    // The pivot in canvas space; setting it moves the element there (the stick's knob
    // follows the finger this way).
    Vector2 position() const;
    void setPosition(Vector2 canvasPoint);
};

}  // namespace engine::ui

#pragma once

#include <algorithm>

#include "engine/ui/rect.hpp"

namespace engine::ui {

class RectTransform;

// A scale about the origin, then an offset: the whole of what nesting and Transform scales
// do to an interface rectangle (nothing in the interface turns).
struct Mapping {
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};

    Vector2 Apply(Vector2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
    Vector2 Unapply(Vector2 p) const {
        return {(p.x - offset.x) / scale.x, (p.y - offset.y) / scale.y};
    }
    // A flipped scale turns the rectangle inside out; it still covers the same area.
    Rect Apply(const Rect& r) const {
        Vector2 a = Apply(r.min()), b = Apply(r.max());
        return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                                {std::max(a.x, b.x), std::max(a.y, b.y)});
    }
    // This mapping after `inner`: p -> this(inner(p)).
    Mapping After(const Mapping& inner) const {
        return {Apply(inner.offset), {scale.x * inner.scale.x, scale.y * inner.scale.y}};
    }
};

// Where one element lies: its rectangle and pivot in its parent's space, the parent's
// space to canvas space, and its own space (the parent's with its scale about the pivot)
// to canvas space, which its children resolve against.
struct Layout {
    Rect local;
    Vector2 pivotPoint;
    Mapping parentToCanvas;
    Mapping toCanvas;
};

// Walks up to the canvas: a screen canvas is the design screen; a world-space canvas is
// its own sizeDelta about its pivot; an element with no rectangle above it stands on the
// design screen as if it were a screen canvas's child.
Layout Resolve(const RectTransform& element);

}  // namespace engine::ui

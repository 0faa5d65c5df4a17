/*
 * Answers each query by resolving the layout afresh up the parent chain, so a changed anchor, size
 * or scale shows in the very next call.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/reflect/registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"

using engine::ui::RectTransform;

VEYLA_COMPONENT(RectTransform) {
    r.field("anchorMin", &RectTransform::anchorMin);
    r.field("anchorMax", &RectTransform::anchorMax);
    r.field("pivot", &RectTransform::pivot);
    r.field("anchoredPosition", &RectTransform::anchoredPosition);
    r.field("sizeDelta", &RectTransform::sizeDelta);
}

namespace engine::ui {

Rect RectTransform::rect() const {
    Layout l = Resolve(*this);
    return {l.local.x - l.pivotPoint.x, l.local.y - l.pivotPoint.y, l.local.width, l.local.height};
}

Rect RectTransform::canvasRect() const {
    Layout l = Resolve(*this);
    return l.toCanvas.Apply(l.local);
}

Vector2 RectTransform::position() const {
    Layout l = Resolve(*this);
    return l.toCanvas.Apply(l.pivotPoint);
}

void RectTransform::setPosition(Vector2 canvasPoint) {
    // The pivot moves in the parent's space, so undo the parent's scale on the way.
    Layout l = Resolve(*this);
    Vector2 inParent = l.parentToCanvas.Unapply(canvasPoint);
    // Only the offset changes; the anchors stay. With a parent scale of 2 and no offset, a pivot
    // at 50 sent to canvas 140 lands at 70 in the parent, so anchoredPosition grows by 20.
    anchoredPosition += inParent - l.pivotPoint;
}

}  // namespace engine::ui

#include "engine/ui/layout.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
namespace {

const RectTransform* ParentRect(const RectTransform& element) {
    Transform* parent = element.transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Mapping OwnScale(Vector2 pivotPoint, const Transform& t) {
    Vector3 s = t.localScale();
    return {{pivotPoint.x * (1.0f - s.x), pivotPoint.y * (1.0f - s.y)}, {s.x, s.y}};
}

}  // namespace

Layout Resolve(const RectTransform& element) {
    const Canvas* canvas = element.GetComponent<Canvas>();
    const RectTransform* parent = ParentRect(element);
    // 1. The roots.
    if (canvas && canvas->isScreenSpace()) return {kDesignScreen, kDesignScreen.center(), {}, {}};
    if (canvas) {
        Vector2 size = element.sizeDelta;
        return {{-element.pivot.x * size.x, -element.pivot.y * size.y, size.x, size.y}, {}, {}, {}};
    }
    // 2. The parent's rectangle, in the parent's own space.
    Layout outer =
        parent ? Resolve(*parent) : Layout{kDesignScreen, kDesignScreen.center(), {}, {}};
    Rect p = outer.local;
    // 3. Anchors span part of it; the pivot lands at the anchors' pivot point plus the
    //    anchored position; the size is the span plus sizeDelta.
    Vector2 lo{p.x + element.anchorMin.x * p.width, p.y + element.anchorMin.y * p.height};
    Vector2 hi{p.x + element.anchorMax.x * p.width, p.y + element.anchorMax.y * p.height};
    Vector2 size = hi - lo + element.sizeDelta;
    Vector2 pivotPoint{lo.x + (hi.x - lo.x) * element.pivot.x + element.anchoredPosition.x,
                       lo.y + (hi.y - lo.y) * element.pivot.y + element.anchoredPosition.y};
    Rect local{pivotPoint.x - size.x * element.pivot.x, pivotPoint.y - size.y * element.pivot.y,
               size.x, size.y};
    // 4. Own scale about the pivot, under the parent's mapping.
    Mapping toCanvas = outer.toCanvas.After(OwnScale(pivotPoint, element.transform()));
    return {local, pivotPoint, outer.toCanvas, toCanvas};
}

}  // namespace engine::ui

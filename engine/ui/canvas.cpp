/*
 * Flattens the canvas's object tree into a list, bottom first, and draws the enabled graphics of
 * each element in that order. The pointer search in the UI system walks the same list backwards,
 * so what is drawn on top is also what gets hit; a change to the order here changes both.
 */
#include "engine/ui/canvas.hpp"

#include "engine/reflect/registry.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

using engine::ui::Canvas;
using engine::ui::RenderMode;

VEYLA_ENUM(RenderMode, RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera,
           RenderMode::WorldSpace);

VEYLA_COMPONENT(Canvas) {
    r.inherits<engine::Drawable>();
    r.field("renderMode", &Canvas::renderMode);
}

namespace engine::ui {
namespace {

void Collect(const Transform& t, std::vector<RectTransform*>& out) {
    for (Transform* child : t.children()) {
        GameObject& o = child->gameObject();
        // The skip drops the whole subtree, so nothing beneath a nested canvas or a switched-off
        // object is collected. An object without a rectangle is not listed itself, yet its
        // children still are.
        if (!o.activeInHierarchy() || o.GetComponent<Canvas>()) continue;
        if (auto* element = o.GetComponent<RectTransform>()) out.push_back(element);
        Collect(*child, out);
    }
}

}  // namespace

std::vector<RectTransform*> Canvas::ShownElements() const {
    std::vector<RectTransform*> shown;
    if (!isActiveAndEnabled()) return shown;
    if (auto* own = GetComponent<RectTransform>()) shown.push_back(own);
    Collect(transform(), shown);
    return shown;
}

void Canvas::Draw(Renderer& renderer, const CameraView& view) {
    // Canvas space to the renderer's design pixels: a flip for the screen, the object's
    // placement and the camera for the world.
    const Transform& placement = transform();
    CanvasToScreen toScreen = [&](Vector2 p) {
        if (isScreenSpace()) return FlipToScreen(p);
        return view.WorldToScreen(placement.TransformPoint(Vector3(p)).xy());
    };
    for (RectTransform* element : ShownElements()) {
        for (Graphic* graphic : element->gameObject().GetComponents<Graphic>())
            if (graphic->enabled()) graphic->Draw(renderer, *element, toScreen);
    }
}

}  // namespace engine::ui

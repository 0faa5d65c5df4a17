#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reflect/registry.hpp"
#include "engine/ui/rect_transform.hpp"

using engine::ui::Text;
using engine::ui::TextAnchor;

VEYLA_ENUM(TextAnchor, TextAnchor::UpperLeft, TextAnchor::UpperCenter, TextAnchor::UpperRight,
           TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
           TextAnchor::LowerLeft, TextAnchor::LowerCenter, TextAnchor::LowerRight);

VEYLA_COMPONENT(Text) {
    r.inherits<engine::ui::Graphic>();
    r.field("text", &Text::text);
    r.field("fontSize", &Text::fontSize);
    r.field("alignment", &Text::alignment);
    r.field("wrap", &Text::wrap);
}

namespace engine::ui {

void Text::Draw(Renderer& renderer, const RectTransform& element, const CanvasToScreen& toScreen) {
    if (text.empty()) return;
    // 1. The box on screen. The font grows and shrinks with it: with a world-space canvas,
    //    and with the scale of the element and its parents (a panel shown at half size
    //    writes at half size).
    const Rect area = element.canvasRect();
    Vector2 a = toScreen(area.min()), b = toScreen(area.max());
    engine::Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y)};
    const float unscaled = element.rect().height;
    const float scale = unscaled > 0.0f ? box.h / unscaled : 1.0f;
    // 2. The style: the anchor's row and column.
    const int anchor = static_cast<int>(alignment);
    TextStyle style;
    style.size = static_cast<float>(fontSize) * scale;
    style.color = drawColor();
    style.horizontal = static_cast<HorizontalAlign>(anchor % 3);
    style.vertical = static_cast<VerticalAlign>(anchor / 3);
    style.wrap = wrap;
    // 3. Drawn inside the rectangle only: a line too long for it is cut at the edge.
    renderer.SetClip(box);
    renderer.DrawText(text, box, style);
    renderer.SetClip(std::nullopt);
}

}  // namespace engine::ui

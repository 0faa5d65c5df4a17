/*
 * Clamps the value each late update and passes its share of the range to the fill.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>

#include "engine/reflect/registry.hpp"
#include "engine/ui/image.hpp"

using engine::ui::Slider;

VEYLA_COMPONENT(Slider) {
    r.field("minValue", &Slider::minValue);
    r.field("maxValue", &Slider::maxValue);
    r.field("value", &Slider::value);
    r.field("fillRect", &Slider::fillRect);
}

namespace engine::ui {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::LateUpdate() {
    // std::clamp needs the lower bound first, so a reversed range is put in order here. From 100
    // to 0, a value of 25 gives a share of -75 / -100 = 0.75.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    RectTransform* fill = fillRect.get();
    if (!fill) return;
    Image* image = fill->GetComponent<Image>();
    if (image && image->fillMethod != FillMethod::None) {
        image->fillAmount = normalizedValue();
    } else {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = normalizedValue();
    }
}

}  // namespace engine::ui

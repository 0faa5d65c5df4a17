#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

// A bar that shows value between minValue and maxValue, left to right. Each frame (late
// update) the value is clamped into range and the fill follows it: a filled Image on
// fillRect gets fillAmount = the value's share of the range; any other fill rectangle is
// stretched to that share of its parent (anchorMax.x), as the health bars are built.
class Slider : public Component {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Ref<RectTransform> fillRect;

    // The value's share of the range, 0..1; 0 for an empty range.
    float normalizedValue() const;
    void LateUpdate() override;
};

}  // namespace engine::ui

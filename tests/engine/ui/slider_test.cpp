/*
 * Checks that a slider clamps its value into its range and turns the resulting share into a
 * visible fill, either as the width of the fill rectangle or as an image's fill amount. The tests
 * set the slider's fields directly and then run one frame before reading the results.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace testbed {
namespace {

using engine::ui::FillMethod;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Slider;

// A health bar: a 400-wide slider whose fill stretches over its whole area.
class SliderTest : public UiTest {
protected:
    SliderTest() {
        auto* canvas = MakeCanvas("Canvas");
        RectTransform* bar = Box("HpBar", *canvas, {600, 100}, {400, 40});
        // Zero position and size leave the anchors alone to decide the rectangle, so it spans the
        // bar.
        fill = Box("Fill", *bar, {}, {});
        fill->anchorMin = {0, 0};
        fill->anchorMax = {1, 1};
        slider = bar->gameObject().AddComponent<Slider>();
        slider->fillRect = fill;
        slider->minValue = 0;
        slider->maxValue = 800;
    }
    RectTransform* fill;
    Slider* slider;
};

TEST_F(SliderTest, TheFillFollowsTheValueWithinItsRange) {
    struct Case {
        float value, clamped, width;
    };
    // 200 of 800 is a quarter, hence 100 of the 400 units; -50 and 1200 are pulled back to 0 and
    // 800.
    const Case cases[] = {{200, 200, 100}, {800, 800, 400}, {-50, 0, 0}, {1200, 800, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider->value = c.value;
        Frames(1);
        EXPECT_FLOAT_EQ(slider->value, c.clamped);
        EXPECT_FLOAT_EQ(fill->canvasRect().width, c.width);
        EXPECT_FLOAT_EQ(fill->canvasRect().x, 400);  // grows from the left edge
    }
}

TEST_F(SliderTest, AFilledImageTakesTheShareAsItsFillAmount) {
    Image* image = fill->gameObject().AddComponent<Image>();
    image->fillMethod = FillMethod::Horizontal;
    slider->minValue = 100;
    slider->maxValue = 300;
    // The share counts from minValue, not from zero: (250 - 100) / (300 - 100) = 0.75.
    slider->value = 250;
    Frames(1);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
    EXPECT_FLOAT_EQ(fill->canvasRect().width, 400);  // the rectangle itself stays whole
}

}  // namespace
}  // namespace testbed

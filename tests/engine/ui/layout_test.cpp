/*
 * Checks how anchors, pivot, offset, size and scale combine into a rectangle in canvas
 * coordinates, where y grows upwards from the bottom left. The tests build small parent and child
 * trees with Box, change fields directly and read canvasRect() or position() straight afterwards.
 * No frame runs in between, so the results must reflect the current fields of the whole parent
 * chain.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace testbed {
namespace {

using engine::Vector2;
using engine::ui::Rect;
using engine::ui::RectTransform;

class LayoutTest : public UiTest {};

struct AnchorCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // inside a 1000 x 500 parent at (100, 50)
};

TEST_F(LayoutTest, AnchorsPlaceTheRectangleInItsParent) {
    // The size is the anchor span times the parent's size, plus sizeDelta. The pivot sits at the
    // matching point of the anchor span, moved by anchoredPosition. For the left half, the size is
    // 500 x 500 and the pivot is at x = 100 + 250 + 30 = 380, so the left edge is 380 - 250 = 130.
    const AnchorCase cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {500, 250, 200, 100}},
        {"top-right point, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {200, 100},
         {890, 430, 200, 100}},
        {"full stretch inset 10",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {110, 60, 980, 480}},
        {"bottom strip, stretched across",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 5},
         {0, 80},
         {100, 55, 1000, 80}},
        {"left half, shifted right",
         {0, 0},
         {0.5f, 1},
         {0.5f, 0.5f},
         {30, 0},
         {0, 0},
         {130, 50, 500, 500}},
    };
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* parent = Box("Parent", *canvas, {600, 300}, {1000, 500});
    // The empty position and size are placeholders: the loop sets all five layout fields for each
    // case, so nothing carries over from the one before.
    RectTransform* child = Box("Child", *parent, {}, {});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        child->anchorMin = c.anchorMin;
        child->anchorMax = c.anchorMax;
        child->pivot = c.pivot;
        child->anchoredPosition = c.anchoredPosition;
        child->sizeDelta = c.sizeDelta;
        EXPECT_EQ(child->canvasRect(), c.expected);
    }
}

TEST_F(LayoutTest, NestedRectanglesResolveAgainstTheirParentsAfterTheyMove) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* panel = Box("Panel", *canvas, {1080, 540}, {800, 400});
    RectTransform* row = Box("Row", *panel, {}, {});
    row->anchorMin = {0, 1};
    row->anchorMax = {1, 1};
    row->pivot = {0.5f, 1};
    row->sizeDelta = {-40, 100};  // a 100-high strip along the top, 20 in from the sides
    RectTransform* icon = Box("Icon", *row, {50, 50}, {60, 60});

    // The panel spans x 680 to 1480 and y 340 to 740. The row is 800 - 40 = 760 wide and hangs
    // from y = 740, so its lower edge is at 640. The icon's centre is then (750, 690), and half
    // its size less gives (720, 660).
    EXPECT_EQ(row->canvasRect(), (Rect{700, 640, 760, 100}));
    EXPECT_EQ(icon->canvasRect(), (Rect{720, 660, 60, 60}));
    panel->anchoredPosition = {1080, 340};  // the panel drops 200: all of it follows
    EXPECT_EQ(icon->canvasRect(), (Rect{720, 460, 60, 60}));
}

TEST_F(LayoutTest, ScreenCanvasIsTheDesignScreenAndScaleGrowsAboutThePivot) {
    auto* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<RectTransform>()->sizeDelta = {5, 5};  // a screen canvas ignores it
    RectTransform* stick = Box("Stick", *canvas, {300, 300}, {200, 200});
    RectTransform* knob = Box("Knob", *stick, {100, 100}, {50, 50});
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->canvasRect(), (Rect{0, 0, 2160, 1080}));

    // The scale keeps the pivot at (300, 300) and doubles the reach to either side. The knob's
    // offset from the stick's corner doubles as well: 100 + 2 * 100 = 300 is its centre, and its
    // size becomes 100.
    stick->transform().setLocalScale({2, 2, 1});
    EXPECT_EQ(stick->canvasRect(), (Rect{100, 100, 400, 400}));
    EXPECT_EQ(knob->canvasRect(), (Rect{250, 250, 100, 100}));
    // rect() stays the unscaled size about the pivot.
    EXPECT_EQ(stick->rect(), (Rect{-100, -100, 200, 200}));
}

TEST_F(LayoutTest, SettingThePositionMovesThePivotThereUnderAScaledParent) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* stick = Box("Stick", *canvas, {300, 300}, {200, 200});
    stick->transform().setLocalScale({1.5f, 1.5f, 1});
    RectTransform* knob = Box("Knob", *stick, {100, 100}, {50, 50});
    EXPECT_EQ(knob->position(), (Vector2{300, 300}));

    knob->setPosition({360, 240});
    EXPECT_EQ(knob->position(), (Vector2{360, 240}));
    // The canvas position is converted back into the parent's unscaled units. The scaled stick
    // starts at 300 - 150 = 150, so x is (360 - 150) / 1.5 = 140 and y is (240 - 150) / 1.5 = 60.
    EXPECT_EQ(knob->anchoredPosition, (Vector2{140, 60}));
}

}  // namespace
}  // namespace testbed

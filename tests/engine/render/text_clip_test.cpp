#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/render/drawing_fixture.hpp"

namespace rendertest {
namespace {

// A screen canvas over the drawing fixture's background with one white label, unwrapped,
// far longer than its 300 x 100 rectangle at (200..500, 400..500) in design pixels.
class TextClipTest : public DrawingTest {
protected:
    TextClipTest() {
        engine::GameObject* root = Object("Canvas");
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
        engine::GameObject* o = Object("Label");
        o->transform().SetParent(&root->transform(), false);
        auto* rect = o->AddComponent<engine::ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = {200, engine::kDesignHeight - 500.0f};
        rect->sizeDelta = {300, 100};
        label = o->AddComponent<engine::ui::Text>();
        label->text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
        label->fontSize = 80;
        label->wrap = false;
        label->alignment = engine::ui::TextAnchor::MiddleLeft;
    }

    // Text pixels in a column span of the label's row.
    int Lit(int fromX, int toX) {
        int lit = 0;
        for (int y = 400; y < 500; y += 2)
            for (int x = fromX; x < toX; x += 2)
                if (!Near(renderer.ReadPixel(x, y), kBackground)) ++lit;
        return lit;
    }

    engine::ui::Text* label = nullptr;
};

TEST_F(TextClipTest, ALineLongerThanItsRectangleIsCutAtTheEdge) {
    Draw();
    EXPECT_GT(Lit(200, 500), 100) << "the label shows inside its rectangle";
    EXPECT_EQ(Lit(502, 1200), 0) << "and nothing past its right edge";
}

}  // namespace
}  // namespace rendertest

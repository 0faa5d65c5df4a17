/*
 * Puts a camera, a canvas, a panel and a label into a test world, draws them into a recording
 * renderer and reads back the size and box of the text that arrives there. The hierarchy is built
 * once in the constructor. Each case then rescales the panel and the label before Drawn runs a
 * frame and records it.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "recording_renderer.hpp"
#include "support/world_fixture.hpp"

namespace {

// A label of font size 40 on a panel in a screen canvas: the font follows the scale of the
// panel and of the label itself, as their rectangles do.
class TextScaleTest : public testbed::WorldTest {
protected:
    TextScaleTest() {
        Object("Camera")->AddComponent<engine::Camera>()->cullingLayers = {"UI"};
        engine::GameObject* root = Object("Canvas");
        root->AddComponent<engine::ui::RectTransform>();
        root->AddComponent<engine::ui::Canvas>();
        panel = Object("Panel");
        panel->transform().SetParent(&root->transform(), false);
        panel->AddComponent<engine::ui::RectTransform>()->sizeDelta = {800, 400};
        label = Object("Label");
        label->transform().SetParent(&panel->transform(), false);
        label->AddComponent<engine::ui::RectTransform>()->sizeDelta = {600, 100};
        auto* text = label->AddComponent<engine::ui::Text>();
        text->text = "Go to review";
        text->fontSize = 40;
    }
    rendertest::RecordingRenderer::Text Drawn() {
        Frames(1);
        // A new renderer for each call, so its list holds the texts of this drawing alone and the
        // count of one stays meaningful.
        rendertest::RecordingRenderer renderer;
        engine::RenderSystem::DrawFrame(world, renderer);
        EXPECT_EQ(renderer.texts.size(), 1u);
        // The count check above does not end the test on failure, so an empty list gives a default
        // text instead of a read past the end.
        return renderer.texts.empty() ? rendertest::RecordingRenderer::Text{} : renderer.texts[0];
    }

    engine::GameObject* panel = nullptr;
    engine::GameObject* label = nullptr;
};

TEST_F(TextScaleTest, TheFontFollowsTheScaleOfTheElementAndItsParents) {
    // The two scales multiply: a panel at 0.5 and a label at 0.5 give 40 x 0.25 = 10.
    const struct {
        float panel, label, size;
    } cases[] = {{1, 1, 40}, {0.5f, 1, 20}, {1, 1.5f, 60}, {0.5f, 0.5f, 10}};
    for (const auto& c : cases) {
        panel->transform().setLocalScale({c.panel, c.panel, 1});
        label->transform().setLocalScale({c.label, c.label, 1});
        const auto drawn = Drawn();
        EXPECT_FLOAT_EQ(drawn.size, c.size) << "panel " << c.panel << ", label " << c.label;
        EXPECT_FLOAT_EQ(drawn.box.h, 100 * c.panel * c.label);
    }
}

}  // namespace

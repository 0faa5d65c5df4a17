/*
 * Checks how a material stores its named floats, and how its _Slide value shapes the triangles
 * that DrawGradation submits. The overlay tests hand a fresh RecordingRenderer to the call and
 * read the vertices back from it, so they need no pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/material.hpp"
#include "engine/render/world_drawing.hpp"
#include "recording_renderer.hpp"

namespace {

engine::Material Gradation(float slide) {
    engine::Material m;
    m.shader = engine::ShaderKind::Gradation;
    m.SetFloat("_Slide", slide);
    return m;
}

TEST(Material, NamedFloatsKeepTheirLatestValue) {
    engine::Material m;
    EXPECT_FALSE(m.HasProperty("_Slide"));
    EXPECT_EQ(m.GetFloat("_Slide"), 0.0f);
    m.SetFloat("_Slide", 0.3f);
    m.SetFloat("_Glow", 2.0f);
    m.SetFloat("_Slide", 0.49f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Slide"), 0.49f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 2.0f);
    EXPECT_EQ(m.floats.size(), 2u);
}

TEST(GradationOverlay, AtSlideZeroDrawsNothing) {
    rendertest::RecordingRenderer renderer;
    engine::DrawGradation(renderer, {0, 0, 2160, 1080}, Gradation(0.0f), engine::Color::white());
    EXPECT_TRUE(renderer.triangles.empty());
}

TEST(GradationOverlay, ReachAndDarknessFollowTheSlide) {
    struct Case {
        float slide;
        float bottom;    // design pixels the gradient reaches down to
        float topAlpha;  // darkness at the top edge
    };
    // Reach and darkness both follow twice the slide, capped at full: 0.1 gives alpha 0.2 and a
    // reach of 0.2 * 1080 = 216 pixels, while 3.0 gives the same full-height gradient as 0.5.
    const Case cases[] = {
        {0.1f, 216, 0.2f}, {0.25f, 540, 0.5f}, {0.5f, 1080, 1.0f}, {3.0f, 1080, 1.0f}};
    for (const Case& c : cases) {
        rendertest::RecordingRenderer renderer;
        engine::DrawGradation(renderer, {0, 0, 2160, 1080}, Gradation(c.slide),
                              engine::Color::white());
        // Ends the test when nothing was drawn, because the next line indexes triangles[0].
        ASSERT_EQ(renderer.triangles.size(), 1u) << c.slide;
        const auto& v = renderer.triangles[0].vertices;
        EXPECT_NEAR(v[2].position.y, c.bottom, 0.5f) << c.slide;
        EXPECT_NEAR(v[0].color.a, c.topAlpha, 1e-4f) << c.slide;
        EXPECT_EQ(v[2].color.a, 0.0f) << "the gradient fades to clear at its reach";
    }
}

}  // namespace

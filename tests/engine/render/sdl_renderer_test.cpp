#include "engine/platform/sdl/sdl_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"
#include "tests/engine/render/drawing_fixture.hpp"

namespace rendertest {
namespace {

const engine::Color kRed{0xe0 / 255.0f, 0x20 / 255.0f, 0x2a / 255.0f};
const engine::Color kBlue{0x20 / 255.0f, 0x50 / 255.0f, 0xe0 / 255.0f};
const engine::Color kBlack = engine::Color::black();

// The renderer sends consecutive drawings on one atlas page as one draw; what it holds back
// must still paint in order and under the clip and blend of its own call.
class SdlRendererTest : public ::testing::Test {
protected:
    SdlRendererTest() {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        renderer.Clear(kBlack);
        block = renderer.LoadTexture(engine::LoadSprite("test/block")->file);
        figure = renderer.LoadTexture(engine::LoadSprite("test/figure_front")->file);
    }

    engine::SoftwareRenderer renderer;
    engine::TextureId block = 0, figure = 0;
};

TEST_F(SdlRendererTest, ImagesSharingAPageEachDrawTheirOwnTexels) {
    EXPECT_EQ(renderer.TextureSize(block), (engine::Vector2{128, 128}));
    EXPECT_EQ(renderer.TextureSize(figure), (engine::Vector2{100, 200}));
    // The figure's top half stretched over 200 x 200: its round head is at (100, 72).
    renderer.DrawImage(block, {0, 0, 100, 100}, {0, 0, 1, 1}, engine::Color::white());
    renderer.DrawImage(figure, {100, 0, 200, 200}, {0, 0, 1, 0.5f}, engine::Color::white());
    struct Case {
        const char* what;
        int x, y;
        engine::Color color;
    };
    const Case cases[] = {
        {"the block's first texel", 1, 1, kRed},
        {"the block's last texel", 98, 98, kRed},
        {"the head", 200, 72, kBlue},
        {"beside the head, clear", 105, 5, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(renderer.ReadPixel(c.x, c.y), c.color))
            << c.what << ": " << Describe(renderer.ReadPixel(c.x, c.y));
}

TEST_F(SdlRendererTest, HeldBackDrawingsKeepTheirOrderClipAndBlend) {
    const engine::Rect whole{0, 0, 400, 100};
    // 1. Red, then blue on the same page clipped to the left half: blue shows only there.
    renderer.DrawImage(block, whole, {0, 0, 1, 1}, engine::Color::white());
    renderer.SetClip(engine::Rect{0, 0, 200, 100});
    renderer.DrawImage(block, whole, {0, 0, 1, 1}, {0.2f, 0.2f, 1.0f, 1.0f});
    renderer.SetClip(std::nullopt);
    // 2. The block again over the right end, additive and tinted dark: it brightens.
    renderer.SetBlendMode(engine::BlendMode::Additive);
    renderer.DrawImage(block, {300, 0, 100, 100}, {0, 0, 1, 1}, {0.5f, 0.5f, 0.5f, 1.0f});
    renderer.SetBlendMode(engine::BlendMode::Alpha);
    EXPECT_TRUE(Near(renderer.ReadPixel(100, 50), {kRed.r * 0.2f, kRed.g * 0.2f, kRed.b}));
    EXPECT_TRUE(Near(renderer.ReadPixel(250, 50), kRed));
    EXPECT_TRUE(Near(renderer.ReadPixel(350, 50), {1.0f, kRed.g * 1.5f, kRed.b * 1.5f}))
        << Describe(renderer.ReadPixel(350, 50));
}

}  // namespace
}  // namespace rendertest

/*
 * Renders a loaded scene through the software renderer and compares single pixels with the
 * expected colours, then checks the debug overlay, the screenshot hook and the lookup of sprites
 * by name. The fixture sets the content roots before it loads the scene and runs one frame, and
 * the tests that read pixels draw for themselves before reading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/asset.hpp"
#include "engine/platform/sdl/software_renderer.hpp"
#include "engine/render/debug_overlay.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/script/script.hpp"
#include "support/world_fixture.hpp"

namespace {

// RenderScene: size-5 cameras (108 design pixels a unit) at the origin. A red 1.28-unit
// block at (-6, 2); a green figure on Level2 at (3, 0) drawn by the main camera and a blue
// one on Level3 at (3.5, 0), listed first in the file but drawn by the heroine camera, which
// comes later in depth.
class ScreenshotTest : public testbed::WorldTest {
protected:
    ScreenshotTest() {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        world.LoadScene("RenderScene");
        Frames(1);
    }

    engine::SoftwareRenderer renderer;
};

// Each channel may be off by just under 0.06, about 15 steps of 255; alpha is not compared.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f &&
           std::abs(a.b - b.b) < 0.06f;
}

const engine::Color kRed{0xe0 / 255.0f, 0x20 / 255.0f, 0x2a / 255.0f};
const engine::Color kGreen{0x20 / 255.0f, 0xb0 / 255.0f, 0x40 / 255.0f};
const engine::Color kBlue{0x20 / 255.0f, 0x50 / 255.0f, 0xe0 / 255.0f};
const engine::Color kBackground{0x30 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f};

TEST_F(ScreenshotTest, SpritesLandWhereTheirWorldPositionsSay) {
    engine::RenderSystem::DrawFrame(world, renderer);
    struct Case {
        const char* what;
        int x, y;
        engine::Color color;
    };
    // Screen y grows downwards, so the block's centre is at 1080 - 6 * 108 = 432 and 540 - 2 * 108
    // = 324. Its half width is 0.64 * 108, about 69 pixels, which puts 66 inside and 72 outside.
    // The figures are centred at x = 1404 and 1458, and 1431 lies midway between them, where both
    // cover the pixel.
    const Case cases[] = {
        {"the block's centre", 432, 324, kRed},
        {"just inside the block's left edge", 432 - 66, 324, kRed},
        {"just outside it", 432 - 72, 324, kBackground},
        {"the back figure where it stands alone", 1372, 620, kGreen},
        {"the overlap shows the higher layer", 1431, 620, kBlue},
        {"the front figure where it stands alone", 1490, 620, kBlue},
        {"empty screen", 1080, 900, kBackground},
    };
    for (const Case& c : cases) {
        engine::Color got = renderer.ReadPixel(c.x, c.y);
        EXPECT_TRUE(Near(got, c.color)) << c.what << " at " << c.x << "," << c.y << ": " << got.r
                                        << " " << got.g << " " << got.b;
    }
}

TEST_F(ScreenshotTest, OverlayTextIsDrawnOnTop) {
    engine::DebugOverlay::Print("Veyla 베일라 ベイラ");
    engine::RenderSystem::DrawFrame(world, renderer);
    // The overlay's pale yellow glyphs lie in its first line, top left.
    int lit = 0;
    for (int y = 12; y < 60; ++y)
        for (int x = 16; x < 400; ++x)
            if (Near(renderer.ReadPixel(x, y), {1.0f, 1.0f, 0.6f})) ++lit;
    EXPECT_GT(lit, 200) << "no text pixels in the overlay's first line";
}

TEST_F(ScreenshotTest, TheHarnessHookWritesAPng) {
    auto file = std::filesystem::temp_directory_path() / "veyla_render_test" / "shot.png";
    // Clears any picture left by an earlier run, which would otherwise satisfy the size check
    // below. A missing file is no error here.
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::script::DefaultHostHooks().screenshot);
    EXPECT_EQ(engine::script::DefaultHostHooks().screenshot(file.string()), "");
    // file_size throws when the file does not exist, so a hook that reports success without
    // writing still fails the test.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST(SpriteAssets, NamesResolveToBakedArtWithSizeAndRegion) {
    engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
    engine::Asset<engine::Sprite> whole = engine::LoadSprite("test/figure_front");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->imageSize, (engine::Vector2{100, 200}));
    EXPECT_EQ(whole->region, (engine::Rect{0, 0, 100, 200}));

    engine::Asset<engine::Sprite> part = engine::LoadSprite("test/figure_front[0,100,50,100]");
    ASSERT_TRUE(part);
    // uv() is the region divided by the image size: on the 100 x 200 image, y = 100 becomes 0.5,
    // width 50 becomes 0.5 and height 100 becomes 0.5.
    EXPECT_EQ(part->uv(), (engine::Rect{0, 0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(engine::LoadSprite("test/no_such_art"));
}

}  // namespace

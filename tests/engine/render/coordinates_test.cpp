#include <gtest/gtest.h>

#include "engine/render/camera.hpp"
#include "engine/render/letterbox.hpp"
#include "support/world_fixture.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class CameraCoordinatesTest : public testbed::WorldTest {
protected:
    // Size 20 at (10, -4): 40 units high, 27 design pixels a unit.
    engine::Camera& MakeCamera() {
        engine::GameObject* o = Object("Camera");
        o->transform().setPosition({10, -4, -10});
        auto* camera = o->AddComponent<engine::Camera>();
        camera->orthographicSize = 20;
        return *camera;
    }
};

TEST_F(CameraCoordinatesTest, WorldAndDesignPixelsMapBothWays) {
    engine::Camera& camera = MakeCamera();
    struct Case {
        Vector3 world;
        Vector2 screen;
    };
    const Case cases[] = {
        {{10, -4, 0}, {1080, 540}},            // the camera's point is the screen's centre
        {{10, 16, 0}, {1080, 0}},              // 20 units up is the top edge
        {{-30, -24, 0}, {0, 1080}},            // 40 units left and 20 down is the bottom left
        {{11, -5, 0}, {1080 + 27, 540 + 27}},  // y grows down on screen
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world).xy(), c.screen);
        ExpectNear(camera.ScreenToWorldPoint({c.screen.x, c.screen.y, 0}).xy(), c.world.xy());
    }
}

TEST_F(CameraCoordinatesTest, ViewportCornersAreTheVisibleWorldCorners) {
    engine::Camera& camera = MakeCamera();
    // 2:1 screen: 80 units wide, 40 high, viewport origin bottom left.
    ExpectNear(camera.ViewportToWorldPoint({0, 0, 0}).xy(), {-30, -24});
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 0}).xy(), {50, 16});
    EXPECT_FLOAT_EQ(camera.ViewportToWorldPoint({0.5f, 0.5f, 3}).z, 3);
}

TEST(Letterbox, FitsTheDesignIntoWindowsOfEveryShape) {
    struct Case {
        int w, h;
        engine::Rect viewport;
        float scale;
    };
    const Case cases[] = {
        {2160, 1080, {0, 0, 2160, 1080}, 1.0f},
        {1280, 640, {0, 0, 1280, 640}, 1280.0f / 2160},
        {1000, 1000, {0, 250, 1000, 500}, 1000.0f / 2160},  // bars above and below
        {3000, 1080, {420, 0, 2160, 1080}, 1.0f},           // bars at the sides
    };
    for (const Case& c : cases) {
        engine::Letterbox box = engine::FitDesign(c.w, c.h);
        EXPECT_NEAR(box.scale, c.scale, 1e-5f) << c.w << "x" << c.h;
        EXPECT_NEAR(box.viewport.x, c.viewport.x, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(box.viewport.y, c.viewport.y, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(box.viewport.w, c.viewport.w, 1e-3f) << c.w << "x" << c.h;
        EXPECT_NEAR(box.viewport.h, c.viewport.h, 1e-3f) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, MapsPointersBackToDesignPixels) {
    engine::Letterbox square = engine::FitDesign(1000, 1000);
    // The window's centre is the design's centre; a click on the top bar is above the design.
    ExpectNear(engine::WindowToDesign(square, {500, 500}), {1080, 540});
    ExpectNear(engine::WindowToDesign(square, {0, 250}), {0, 0});
    EXPECT_LT(engine::WindowToDesign(square, {500, 100}).y, 0.0f);

    engine::Letterbox wide = engine::FitDesign(1280, 640);
    ExpectNear(engine::WindowToDesign(wide, {1280, 640}), {2160, 1080});
    ExpectNear(engine::WindowToDesign(wide, engine::DesignToWindow(wide, {300, 700})), {300, 700});
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/asset.hpp"
#include "engine/platform/sdl/software_renderer.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "support/world_fixture.hpp"

namespace rendertest {

inline bool Near(engine::Color a, engine::Color b, float eps = 0.06f) {
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

inline std::string Describe(engine::Color c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// A world with a size-5 camera at the origin (108 design pixels a unit, world (0, 0) at
// pixel (1080, 540)) over a dark blue-grey background, drawn by the software renderer.
class DrawingTest : public testbed::WorldTest {
protected:
    static constexpr engine::Color kBackground{0x30 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f};

    DrawingTest() {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        camera = Object("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
    }
    ~DrawingTest() override { engine::ContentRoots::Set(oldData_, oldBaked_); }

    void Draw() { engine::RenderSystem::DrawFrame(world, renderer); }
    // The drawn pixel at a world point.
    engine::Color At(engine::Vector2 world) {
        engine::Vector2 p = camera->view().WorldToScreen(world);
        return renderer.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    engine::Camera* camera = nullptr;
    engine::SoftwareRenderer renderer;

private:
    std::string oldData_ = engine::ContentRoots::data();
    std::string oldBaked_ = engine::ContentRoots::baked();
};

}  // namespace rendertest

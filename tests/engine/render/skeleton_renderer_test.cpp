#include "engine/render/skeleton_renderer.hpp"

#include <gtest/gtest.h>

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "tests/engine/render/drawing_fixture.hpp"

namespace rendertest {
namespace {

const engine::Color kBody{0x20 / 255.0f, 0xa0 / 255.0f, 0xa0 / 255.0f};
const engine::Color kArm{0xf0 / 255.0f, 0x80 / 255.0f, 0x20 / 255.0f};

// tests/data/rigs/render_puppet.json: a 2 x 2 teal body centred one unit up, and an orange
// arm one unit long from the body's right edge, which "raise" turns 45° up.
class SkeletonDrawingTest : public DrawingTest {
protected:
    SkeletonDrawingTest() {
        engine::GameObject* o = Object("Puppet");
        figure = o->AddComponent<engine::SkeletonAnimation>();
        const auto* load = engine::AssetLoaders::Find(typeid(engine::RigData));
        figure->skeletonData = {"render_puppet", std::static_pointer_cast<const engine::RigData>(
                                                     (*load)("render_puppet"))};
        figure->AnimationName = "raise";
        figure->Initialize();
        drawn = o->AddComponent<engine::SkeletonRenderer>();
    }

    float ArmTurn() { return figure->skeleton()->FindBone("arm")->world.c; }  // sin of its angle

    engine::SkeletonAnimation* figure = nullptr;
    engine::SkeletonRenderer* drawn = nullptr;
};

TEST_F(SkeletonDrawingTest, AFlippedFigureShowsItsPoseMirrored) {
    figure->skeleton()->scaleX = -1.0f;
    Frames(1);
    Draw();
    // The raised arm's middle: half a unit along 45° from (±1, 1).
    const float along = 0.5f * 0.7071f;
    struct Case {
        const char* what;
        engine::Vector2 at;
        engine::Color color;
    };
    const Case cases[] = {
        {"the body's centre", {0, 1}, kBody},
        {"the arm, raised on the mirrored side", {-1 - along, 1 + along}, kArm},
        {"where the arm would be unflipped", {1 + along, 1 + along}, kBackground},
        {"where an unposed arm would lie, level", {-1.5f, 1}, kBackground},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(At(c.at), c.color)) << c.what << ": " << Describe(At(c.at));
}

TEST_F(SkeletonDrawingTest, OnlyAFigureACameraDrawsIsPosed) {
    // A layer no camera culls in: drawn frames leave the skeleton in its setup pose.
    drawn->sortingLayerName = "Level5";
    Frames(2);
    Draw();
    EXPECT_FLOAT_EQ(ArmTurn(), 0.0f);
    // On the camera's layer, the frame's drawing poses it.
    drawn->sortingLayerName = "Default";
    Draw();
    EXPECT_NEAR(ArmTurn(), 0.7071f, 1e-3f);
}

}  // namespace
}  // namespace rendertest

#include <gtest/gtest.h>

#include "engine/anim/animation.hpp"
#include "engine/anim/puppet_fixture.hpp"

namespace testbed {
namespace {

// "wave" turns the arm linearly from +0° to +90° over a second and holds the body's first,
// stepped key (x + 0) until its last key at 1 s (x + 4).
TEST_F(PuppetTest, LinearKeysBlendAndSteppedKeysHold) {
    struct Case {
        float time, armRotation, bodyX;
    };
    const Case cases[] = {
        {0.0f, 90.0f, 0.0f},   {0.25f, 112.5f, 0.0f}, {0.5f, 135.0f, 0.0f},
        {0.99f, 179.1f, 0.0f}, {1.0f, 180.0f, 4.0f},  {3.0f, 180.0f, 4.0f},  // held after the end
    };
    const engine::AnimationData& wave = *skeleton().data().FindAnimation("wave");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        skeleton().SetBonesToSetupPose();
        engine::ApplyAnimation(wave, c.time, skeleton());
        EXPECT_NEAR(skeleton().FindBone("arm")->rotation, c.armRotation, 1e-3f);
        EXPECT_NEAR(skeleton().FindBone("body")->x, c.bodyX, 1e-5f);
    }
}

// "blink" shuts the eyes from 0.25 s to 0.5 s and fades the body from white to black.
TEST_F(PuppetTest, AttachmentKeysStepAndColourKeysBlend) {
    struct Case {
        float time;
        const char* eyes;
        float bodyGrey;
    };
    const Case cases[] = {
        {0.1f, "open", 0.8f}, {0.25f, "shut", 0.5f}, {0.49f, "shut", 0.02f}, {0.5f, "open", 0.0f}};
    const engine::AnimationData& blink = *skeleton().data().FindAnimation("blink");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        engine::ApplyAnimation(blink, c.time, skeleton());
        EXPECT_EQ(skeleton().FindSlot("eyes")->attachmentName, c.eyes);
        EXPECT_NEAR(skeleton().FindSlot("body")->color.r, c.bodyGrey, 1e-3f);
    }
}

TEST_F(PuppetTest, ScaleKeysMultiplyTheSetupScale) {
    skeleton().FindBone("body")->scaleX = 3;  // as if authored so
    engine::ApplyAnimation(*skeleton().data().FindAnimation("hit"), 0.25f, skeleton());
    EXPECT_NEAR(skeleton().FindBone("body")->scaleX, 4.5f, 1e-5f);
    EXPECT_NEAR(skeleton().FindBone("body")->scaleY, 1.0f, 1e-5f);
}

TEST_F(PuppetTest, PosesLazilyOncePerFrame) {
    figure->loop = true;
    figure->SetAnimationName("wave");
    Frames(30);  // half a second: the arm should stand at 135°
    // 1. Nobody asked: the bones still stand as built.
    EXPECT_FLOAT_EQ(skeleton().FindBone("arm")->rotation, 90.0f);
    // 2. Asked: posed.
    figure->Pose();
    EXPECT_NEAR(skeleton().FindBone("arm")->rotation, 135.0f, 1e-3f);
    // 3. Asked again in the same frame: nothing is recomputed.
    skeleton().FindBone("arm")->rotation = 0;
    figure->Pose();
    figure->Quads();
    EXPECT_FLOAT_EQ(skeleton().FindBone("arm")->rotation, 0.0f);
    // 4. A new animation in the same frame makes the pose stale.
    state().SetAnimation(0, "hit", false);
    figure->Pose();
    EXPECT_FLOAT_EQ(skeleton().FindBone("arm")->rotation, 90.0f);
    // 5. The next frame poses anew.
    skeleton().FindBone("arm")->rotation = 0;
    Frames(1);
    figure->Pose();
    EXPECT_FLOAT_EQ(skeleton().FindBone("arm")->rotation, 90.0f);
}

}  // namespace
}  // namespace testbed

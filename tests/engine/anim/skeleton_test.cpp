/*
 * Poses the puppet and compares the quads it yields, by corner, order, image and colour, with
 * values worked out by hand. The tests change the skeleton, the object's transform or the figure's
 * fields and then ask for the quads again, so they also show that such changes reach the next
 * Quads() call without a frame being run.
 */
#include <gtest/gtest.h>

#include "engine/anim/puppet_fixture.hpp"

namespace testbed {
namespace {

using engine::Vector2;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(PuppetTest, SetupPosePlacesArtThroughItsBones) {
    // The arm bone stands at (1, 1) turned 90°, its art half a unit along the bone: the
    // image's top left corner lands a quarter unit left of the bone's origin.
    engine::SkeletonQuad arm = QuadOf("figures/puppet/arm");
    // The art is 1 by 0.5 with its centre at (1, 1.5). Its top left corner (-0.5, 0.25) turned 90°
    // becomes (-0.25, -0.5), which gives (0.75, 1).
    ExpectNear(arm.corners[0], {0.75f, 1.0f});
    ExpectNear(arm.corners[2], {1.25f, 2.0f});
    engine::SkeletonQuad body = QuadOf("figures/puppet/body");
    // Corners run clockwise from the top left.
    ExpectNear(body.corners[0], {-1, 2});
    ExpectNear(body.corners[1], {1, 2});
    ExpectNear(body.corners[2], {1, 0});
    ExpectNear(body.corners[3], {-1, 0});
}

TEST_F(PuppetTest, QuadsComeInDrawOrderAndFollowTheObject) {
    figure->transform().setPosition({10, -2, 0});
    figure->transform().setLocalScale({2, 2, 1});
    const auto& quads = figure->Quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].image, "figures/puppet/body");
    EXPECT_EQ(quads[1].image, "figures/puppet/arm");
    EXPECT_EQ(quads[2].image, "figures/puppet/eyes_open");
    // The body's corner (-1, 2) is scaled by 2 to (-2, 4) and then moved by (10, -2).
    ExpectNear(quads[0].corners[0], {8, 2});
}

TEST_F(PuppetTest, NegativeScaleXMirrorsAboutTheObject) {
    figure->transform().setPosition({5, 0, 0});
    // Held by value, so that these quads keep their state from before the flip whatever the next
    // Quads() call does.
    const std::vector<engine::SkeletonQuad> facingLeft = figure->Quads();
    skeleton().scaleX = -1;
    const std::vector<engine::SkeletonQuad>& facingRight = figure->Quads();
    ASSERT_EQ(facingRight.size(), facingLeft.size());
    for (size_t q = 0; q < facingLeft.size(); ++q)
        for (size_t c = 0; c < 4; ++c) {
            // Taking off the object's x of 5 measures from the mirror line: a corner at 4 has to
            // land at 6.
            EXPECT_NEAR(facingRight[q].corners[c].x - 5, -(facingLeft[q].corners[c].x - 5), 1e-4f);
            EXPECT_NEAR(facingRight[q].corners[c].y, facingLeft[q].corners[c].y, 1e-4f);
        }
    // The object itself never turned.
    EXPECT_EQ(figure->transform().eulerAngles().z, 0.0f);
    // The arm bone stood at 5 + 1 = 6, one unit right of the object, and now stands one unit left
    // of it.
    ExpectNear(*figure->BonePosition("arm"), {4, 1});
}

TEST_F(PuppetTest, TintMultipliesEverySlotColour) {
    skeleton().color = {0.5f, 1.0f, 1.0f, 0.5f};
    engine::Color arm = QuadOf("figures/puppet/arm").color;  // the slot is #ff800080
    EXPECT_NEAR(arm.r, 0.5f, 1e-4f);
    EXPECT_NEAR(arm.g, 128.0f / 255.0f, 1e-4f);
    EXPECT_NEAR(arm.b, 0.0f, 1e-4f);
    // Alpha is multiplied like the other channels: 0.5 * 128/255 is about 0.251.
    EXPECT_NEAR(arm.a, 0.5f * 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(QuadOf("figures/puppet/body").color, (engine::Color{0.5f, 1.0f, 1.0f, 0.5f}));
}

TEST_F(PuppetTest, SkinReplacesItsAttachmentsAndResetsSlots) {
    ASSERT_TRUE(skeleton().SetAttachment("eyes", "shut"));
    skeleton().FindSlot("arm")->color = engine::Color::red();

    ASSERT_TRUE(skeleton().SetSkin("fire"));

    EXPECT_EQ(skeleton().skin().name, "fire");
    // QuadOf reports a failure when no quad shows the image, so these calls are checks although
    // their results are dropped.
    QuadOf("figures/puppet/body_fire");
    QuadOf("figures/puppet/arm");        // not in "fire": the default skin's art
    QuadOf("figures/puppet/eyes_open");  // the setup attachment again
    EXPECT_EQ(skeleton().FindSlot("arm")->color, skeleton().FindSlot("arm")->data->color);
}

TEST_F(PuppetTest, UnknownSkinOrAttachmentChangesNothing) {
    EXPECT_FALSE(skeleton().SetSkin("ice"));
    EXPECT_EQ(skeleton().skin().name, "default");
    EXPECT_FALSE(skeleton().SetAttachment("eyes", "wink"));
    EXPECT_FALSE(skeleton().SetAttachment("tail", "open"));
    EXPECT_EQ(skeleton().FindSlot("eyes")->attachmentName, "open");
    // An empty name hides the slot.
    ASSERT_TRUE(skeleton().SetAttachment("eyes", ""));
    EXPECT_EQ(figure->Quads().size(), 2u);
}

TEST_F(PuppetTest, InitialSkinAndAnimationComeFromTheFields) {
    figure->initialSkinName = "fire";
    figure->AnimationName = "wave";
    figure->loop = true;
    int rebuilds = 0;
    // The fixture has already initialized the figure once; this callback is added afterwards and
    // counts only the call below, which is also the one that reads the fields set above.
    figure->onRebuild.push_back([&](engine::SkeletonAnimation&) { ++rebuilds; });
    figure->Initialize();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(figure->CurrentAnimationName(), "wave");
    EXPECT_TRUE(state().GetCurrent(0)->loop);
    QuadOf("figures/puppet/body_fire");
}

}  // namespace
}  // namespace testbed

/*
 * Checks the speech bubbles: their lifetime and fading, their reuse from a pool, and how they are
 * placed. Tests ask SpeechControler for a bubble, let frames pass at 60 to the second, and read
 * the SpeechBehaviour it returned. Each kind of bubble has its own queue, and only the bubble at
 * the head of that queue is considered for reuse, so the order in which bubbles are shown decides
 * which object a later call returns. `Iteration()` counts how often a bubble has run out or been
 * cleared, which separates those cases from mere hiding.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/story/speech_controler.hpp"
#include "game/story/story_scene_fixture.hpp"

namespace {

// Walks one unit to the right in every per-frame update, as a boss chasing the heroine.
class Walker : public engine::Component {
public:
    // Moves by whole units per frame and not by time, so positions after a given number of frames
    // are exact.
    void Update() override { transform().Translate({1.0f, 0.0f, 0.0f}); }
};

// BubbleScene: a main camera, a figure "Walker", and the controller with two kinds, SHORT
// (a text bubble) and THREE (a number bubble).
class SpeechTest : public testbed::StorySceneTest {
protected:
    // The offset of a following bubble: three units above its figure.
    static constexpr engine::Vector3 kAbove{0.0f, 3.0f, 0.0f};

    SpeechTest() : StorySceneTest("BubbleScene") {
        bubbles = SpeechControler::Instance();
        walker = world.Find("Walker");
    }

    // Shows a SHORT bubble that follows the walker. The default colour has every channel at 0,
    // which the controller takes as no colour given.
    SpeechBehaviour* Say(float timeToLive, engine::Color color = engine::Color::clear()) {
        return bubbles->AddSpeechBubble(*walker, "hey", SpeechbubbleType::SHORT, timeToLive, color,
                                        kAbove);
    }
    float ImageAlpha(SpeechBehaviour* b) { return b->_image->color.a; }
    float TextAlpha(SpeechBehaviour* b) { return b->_text->color.a; }

    SpeechControler* bubbles;
    engine::GameObject* walker;
};

TEST_F(SpeechTest, ZeroLifetimeAndZeroColourTakeTheDefaultsAndNoTimeLeftShowsNothing) {
    struct Case {
        float timeToLive;
        engine::Color color;
        float expectedLife;
        engine::Color expectedColor;
        bool shown;
    };
    // A lifetime of 0 becomes 1 s and an all-zero colour becomes white. A negative lifetime is not
    // replaced: it stays at -1, and the bubble is never shown.
    const Case cases[] = {
        {0.0f, engine::Color::clear(), 1.0f, engine::Color::white(), true},
        {2.5f, engine::Color::red(), 2.5f, engine::Color::red(), true},
        // Transparent black is not "no colour" unless every channel is 0.
        {2.5f, {0, 0, 0, 0.5f}, 2.5f, {0, 0, 0, 0.5f}, true},
        {-1.0f, engine::Color::clear(), -1.0f, engine::Color::white(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToLive);
        SpeechBehaviour* b = Say(c.timeToLive, c.color);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->_timeToLive, c.expectedLife);
        EXPECT_EQ(b->_text->color, c.expectedColor);
        EXPECT_EQ(b->_text->text, "hey");
        EXPECT_EQ(b->showing(), c.shown);
    }
}

TEST_F(SpeechTest, AThreeSecondBubbleStaysOpaqueForTwoSecondsThenFadesOutEvenWhilePaused) {
    engine::Time::setTimeScale(0.0f);  // taunts run out in a pause too
    SpeechBehaviour* b = Say(3.0f);
    // Three seconds are 180 frames, so 61 are left, one more than the last second in which the
    // bubble fades.
    Frames(119);  // 1.02 s left
    EXPECT_FLOAT_EQ(ImageAlpha(b), 1.0f);
    EXPECT_FLOAT_EQ(TextAlpha(b), 1.0f);
    // 150 frames have passed. In the last second the alpha equals the seconds left, so 30 frames
    // give 0.5.
    Frames(31);  // 0.5 s left
    EXPECT_NEAR(ImageAlpha(b), 0.5f, 1e-4f);
    EXPECT_NEAR(TextAlpha(b), 0.5f, 1e-4f);
    Frames(29);  // a frame's worth left
    EXPECT_TRUE(b->showing());
    // Frames 180 and 181; the one beyond the lifetime allows for rounding in the summed frame
    // times.
    Frames(2);
    EXPECT_FALSE(b->showing());
    // Running out counts as one iteration.
    EXPECT_EQ(b->Iteration(), 1);
}

TEST_F(SpeechTest, AReusedBubbleIsOpaqueAgainAndDrawnOnTop) {
    // Half a second is 30 frames, so this bubble is gone after the 40 below, while the other still
    // has more than four seconds.
    SpeechBehaviour* first = Say(0.5f);
    SpeechBehaviour* other = Say(5.0f);
    Frames(20);  // the first is half faded
    Frames(20);  // and gone
    ASSERT_FALSE(first->showing());
    SpeechBehaviour* again = Say(2.0f);
    // The first bubble is at the head of the queue and hidden, so it is taken again, and its faded
    // alpha has to be restored.
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(ImageAlpha(again), 1.0f);
    EXPECT_FLOAT_EQ(TextAlpha(again), 1.0f);
    const auto& children = bubbles->transform().children();
    // The last child is drawn over the others, so a reused bubble has to move to the end of the
    // list.
    EXPECT_EQ(children.back(), &again->transform());
    EXPECT_TRUE(other->showing());
}

TEST_F(SpeechTest, OnlyTheLeastRecentlyShownBubbleOfAKindIsReused) {
    SpeechBehaviour* longOne = Say(5.0f);
    // 0.2 s is 12 frames, so this one is hidden well before the 30 frames below have passed.
    SpeechBehaviour* shortOne = Say(0.2f);
    Frames(30);
    ASSERT_FALSE(shortOne->showing());
    // The head of the pool is still up, so a new bubble is made though one is hidden.
    SpeechBehaviour* third = Say(1.0f);
    EXPECT_NE(third, longOne);
    EXPECT_NE(third, shortOne);
    // Another kind has its own pool.
    SpeechBehaviour* number =
        bubbles->AddSpeechBubble({1.0f, 2.0f}, "", SpeechbubbleType::THREE, 1.0f, {});
    EXPECT_NE(number, shortOne);
    EXPECT_EQ(number->gameObject().name(), "BubbleNumber(Clone)");
    // A kind without a template gives no bubble.
    EXPECT_EQ(bubbles->AddSpeechBubble({0, 0}, "x", SpeechbubbleType::LONG, 1.0f, {}), nullptr);
}

TEST_F(SpeechTest, AFollowingBubbleMovesWithItsFigureInTheSameFrame) {
    walker->AddComponent<Walker>();
    SpeechBehaviour* b = Say(5.0f);
    // The bubble is placed as soon as it is added, before any frame has run.
    EXPECT_EQ(b->transform().position(), walker->transform().position() + kAbove);
    Frames(3);
    // The walker starts at x = -10 and takes three steps. The bubble has to be placed after the
    // figures' updates in each frame, or it would trail one unit behind at -8.
    EXPECT_FLOAT_EQ(walker->transform().position().x, -7.0f);
    EXPECT_NEAR(b->transform().position().x, -7.0f, 1e-4f);
    EXPECT_NEAR(b->transform().position().y, -3.0f, 1e-4f);
    // Inside the shared canvas the rectangle places it: canvas units are 1/0.037 world units.
    auto* rect = b->GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(rect->position().x, -7.0f / 0.037f, 0.01f);
    EXPECT_NEAR(rect->position().y, -3.0f / 0.037f, 0.01f);
}

TEST_F(SpeechTest, AFixedBubbleStaysAtItsPointAtDepthZero) {
    SpeechBehaviour* b =
        bubbles->AddSpeechBubble({4.0f, 5.0f}, "", SpeechbubbleType::THREE, 2.0f, {});
    Frames(5);
    EXPECT_EQ(b->transform().position(), (engine::Vector3{4, 5, 0}));
    EXPECT_FALSE(b->_objectToFollow);
    // Reused from a following set-up, it forgets the figure and the offset.
    SpeechBehaviour* followed = Say(0.1f);
    // 0.1 s is 6 frames, so the bubble is hidden by now and ready for reuse.
    Frames(10);
    // The figure is set moving so that a bubble still tied to it would be pulled away from its
    // fixed point.
    walker->AddComponent<Walker>();
    SpeechBehaviour* fixed = bubbles->AddSpeechBubble({1, 1}, "", SpeechbubbleType::SHORT, 2, {});
    ASSERT_EQ(fixed, followed);
    Frames(2);
    EXPECT_EQ(fixed->transform().position(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(fixed->_offset, engine::Vector3{});
}

TEST_F(SpeechTest, ADelayedBubbleWaitsAndIsDroppedWhenItsFigureIsGone) {
    bubbles->AddDelayedSpeechBubble(0.5f, *walker, "later", SpeechbubbleType::SHORT, 2.0f, {}, {});
    // The delay is 30 frames. After 25 the pool is still empty, and after 35 it holds the one
    // bubble.
    Frames(25);
    EXPECT_TRUE(bubbles->_speechBubbleQueueDict[SpeechbubbleType::SHORT].empty());
    Frames(10);
    ASSERT_EQ(bubbles->_speechBubbleQueueDict[SpeechbubbleType::SHORT].size(), 1u);
    EXPECT_EQ(bubbles->_speechBubbleQueueDict[SpeechbubbleType::SHORT].front()->_text->text,
              "later");

    engine::GameObject* minion = Object("Minion");
    bubbles->AddDelayedSpeechBubble(0.5f, *minion, "gone", SpeechbubbleType::THREE, 2.0f, {}, {});
    // The figure goes before its delay is over. The waiting call has to notice this and drop the
    // bubble; the empty pool after 40 frames shows that none was made.
    engine::Destroy(minion);
    Frames(40);
    EXPECT_TRUE(bubbles->_speechBubbleQueueDict[SpeechbubbleType::THREE].empty());
}

TEST_F(SpeechTest, HidingAllKeepsTheCountWhileClearingCountsOnEveryPooledBubble) {
    SpeechBehaviour* a = Say(5.0f);
    SpeechBehaviour* b = bubbles->AddSpeechBubble({0, 0}, "", SpeechbubbleType::THREE, 5.0f, {});
    bubbles->DestroyAllBehaviour();
    EXPECT_FALSE(a->showing());
    EXPECT_FALSE(b->showing());
    EXPECT_EQ(a->Iteration(), 0);
    // Hiding leaves the lifetime untouched as well as the count.
    EXPECT_FLOAT_EQ(a->_timeToLive, 5.0f);
    EXPECT_EQ(Say(1.0f), a);  // hidden bubbles are reused like any other

    // Clear counts on each pooled bubble, shown or not: `a` is up again at this point and `b` is
    // still hidden, yet both go from 0 to 1.
    bubbles->Clear();
    EXPECT_EQ(a->Iteration(), 1);
    EXPECT_EQ(b->Iteration(), 1);
}

TEST_F(SpeechTest, SettingTheCameraReachesEveryPooledBubble) {
    SpeechBehaviour* a = Say(5.0f);
    engine::GameObject* other = Object("Tilted Camera");
    auto* camera = other->AddComponent<engine::Camera>();
    other->transform().setEulerAngles({0, 0, 30});
    bubbles->SetCam(camera);
    EXPECT_EQ(a->Cam(), camera);
    // The bubble takes over the camera's rotation in its update, so the new angle shows after a
    // frame.
    Frames(1);
    EXPECT_FLOAT_EQ(a->transform().eulerAngles().z, 30.0f);
}

TEST_F(SpeechTest, WithoutTheSharedCanvasEachNewBubbleGetsItsOwnWorldCanvas) {
    // Both settings are changed before the first bubble is made, because they take effect when a
    // new one is created from its template.
    bubbles->_is2D = false;
    bubbles->_sizeMultiplier = 2.0f;
    SpeechBehaviour* b = Say(1.0f);
    auto* canvas = b->GetComponent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::WorldSpace);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(b->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(b->transform().position(), walker->transform().position() + kAbove);
}

TEST_F(SpeechTest, ARandomKindIsAlwaysOneOfTheAuthoredKinds) {
    bool seen[2] = {false, false};
    // If both kinds are equally likely, the chance that 64 draws miss one of them is 1 in 2 to the
    // power of 63.
    for (int i = 0; i < 64; ++i) {
        const SpeechbubbleType type = bubbles->GetRandomSpeechbubbleType();
        ASSERT_TRUE(type == SpeechbubbleType::SHORT || type == SpeechbubbleType::THREE);
        // The comparison serves as the index: false is 0 for SHORT, true is 1 for THREE.
        seen[type == SpeechbubbleType::THREE] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

}  // namespace

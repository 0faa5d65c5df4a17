/*
 * Drives a button with pointer events and checks when it clicks, how it tints its image while
 * held, and what its two kinds of callback do. A click reaches code listeners, here one that
 * counts in the fixture, and data bindings, which name an object, an operation and text arguments.
 * The bindings act on the probe controller, so its Score and Mode show which of them ran.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace testbed {
namespace {

using engine::PointerPhase;
using engine::ui::Button;
using engine::ui::Image;

// A 200 x 100 button at (500, 500), counting its clicks, beside a score keeper.
class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        auto* canvas = MakeCanvas("Canvas");
        auto* rect = Box("Play", *canvas, {500, 500}, {200, 100});
        image = rect->gameObject().AddComponent<Image>();
        button = rect->gameObject().AddComponent<Button>();
        // The listener captures the fixture, so it counts into the clicks member of the running
        // test.
        button->listeners.Add([this] { ++clicks; });
        controller = Object("Controller")->AddComponent<ProbeController>();
    }
    void PressAndRelease(engine::Vector2 down, engine::Vector2 up) {
        Pointer(PointerPhase::Down, down);
        Pointer(PointerPhase::Up, up);
    }

    Image* image;
    Button* button;
    ProbeController* controller;
    int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenPressedAndReleasedOverItselfWhileInteractable) {
    // The button covers x 400 to 600 and y 450 to 550, so both points are inside although they
    // differ; x = 700 in the next two presses is outside.
    PressAndRelease({450, 480}, {590, 540});  // released elsewhere on the button
    EXPECT_EQ(clicks, 1);
    PressAndRelease({500, 500}, {700, 500});  // slid off before letting go
    EXPECT_EQ(clicks, 1);
    PressAndRelease({700, 500}, {500, 500});  // pressed beside it, released on it
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    PressAndRelease({500, 500}, {500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HoldingTintsItsGraphicUntilRelease) {
    button->pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    Pointer(PointerPhase::Down, {500, 500});
    EXPECT_EQ(image->drawColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // Released well outside the button, which must still drop the tint even though no click
    // follows.
    Pointer(PointerPhase::Up, {900, 900});
    EXPECT_EQ(image->drawColor(), engine::Color::white());
}

TEST_F(ButtonTest, DataBindingsCallTheNamedOperationWithTheirArguments) {
    button->onClick.push_back({"Controller", "AddScore", {"5"}});
    button->onClick.push_back({"Controller", "SetMode", {"MODE_HIDE"}});
    button->onClick.push_back({"Nowhere", "AddScore", {"5"}});        // named nothing: skipped
    button->onClick.push_back({"Controller", "AddScore", {"many"}});  // does not fit: skipped
    PressAndRelease({500, 500}, {500, 500});
    EXPECT_EQ(clicks, 1);
    // Score is 5 rather than 10, so the binding to the absent object added nothing, and the one
    // whose argument is not a number left the score alone.
    EXPECT_EQ(controller->Score, 5);
    EXPECT_EQ(controller->Mode, MODE_HIDE);
}

TEST_F(ButtonTest, ACopyKeepsItsBindingsButNotTheCodeListenersOfTheOriginal) {
    button->onClick.push_back({"Controller", "AddScore", {"1"}});
    engine::GameObject* copy = world.Instantiate(button->gameObject());
    // Click() is called directly, so the result does not depend on which of the two overlapping
    // buttons a pointer would hit.
    copy->GetComponent<Button>()->Click();
    EXPECT_EQ(controller->Score, 1);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace testbed

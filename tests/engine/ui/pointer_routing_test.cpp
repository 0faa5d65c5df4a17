#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace testbed {
namespace {

using engine::PointerPhase;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::PointerHandler;

// Writes each event it hears into a shared log: "Name down 300,300".
class Recorder : public engine::Component, public PointerHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEventData& d) override { Note("down", d); }
    void OnDrag(const PointerEventData& d) override { Note("drag", d); }
    void OnPointerUp(const PointerEventData& d) override { Note("up", d); }

private:
    void Note(const char* what, const PointerEventData& d) {
        log_.push_back(name() + " " + what + " " + std::to_string(int(d.position.x)) + "," +
                       std::to_string(int(d.position.y)));
    }
    std::vector<std::string>& log_;
};

// Two images overlapping at (300, 300), Back drawn first, Front over it.
class PointerRoutingTest : public UiTest {
protected:
    PointerRoutingTest() {
        canvas = MakeCanvas("Canvas");
        back = Listening(Box("Back", *canvas, {300, 300}, {200, 200})->gameObject());
        front = Listening(Box("Front", *canvas, {350, 300}, {200, 200})->gameObject());
    }
    Image* Listening(engine::GameObject& o) {
        o.AddComponent<Recorder>(log);
        return o.AddComponent<Image>();
    }

public:  // the cases below change the screen through a plain function
    std::vector<std::string> log;
    engine::ui::Canvas* canvas;
    Image* back;
    Image* front;
};

TEST_F(PointerRoutingTest, TheLaterSiblingTakesThePressAndKeepsItsDragAndRelease) {
    Pointer(PointerPhase::Down, {300, 300});
    Pointer(PointerPhase::Move, {100, 120});  // off both images: the press still owns it
    Pointer(PointerPhase::Up, {90, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"Front down 300,300", "Front drag 100,120",
                                             "Front up 90,120"}));
}

TEST_F(PointerRoutingTest, HiddenOrTransparentElementsLetThePointerThrough) {
    struct Case {
        const char* what;
        void (*change)(PointerRoutingTest&);
        const char* expected;  // nullptr: nobody hears the press
    };
    const Case cases[] = {
        {"front switched off",
         [](PointerRoutingTest& t) { t.front->gameObject().SetActive(false); },
         "Back down 300,300"},
        {"front ignores the pointer", [](PointerRoutingTest& t) { t.front->raycastTarget = false; },
         "Back down 300,300"},
        {"front's image disabled", [](PointerRoutingTest& t) { t.front->setEnabled(false); },
         "Back down 300,300"},
        {"the canvas switched off", [](PointerRoutingTest& t) { t.canvas->setEnabled(false); },
         nullptr},
        {"the canvas's object switched off",
         [](PointerRoutingTest& t) { t.canvas->gameObject().SetActive(false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change(*this);
        log.clear();
        Tap({300, 300});
        if (c.expected) {
            ASSERT_FALSE(log.empty()) << "nobody heard the press";
            EXPECT_EQ(log.front(), c.expected);
        } else {
            EXPECT_TRUE(log.empty());
        }
        // Back to the fixture's screen for the next case.
        canvas->gameObject().SetActive(true);
        canvas->setEnabled(true);
        front->gameObject().SetActive(true);
        front->setEnabled(true);
        front->raycastTarget = true;
    }
}

TEST_F(PointerRoutingTest, DeeperChildrenAndHigherCanvasesDrawAboveAndTakeThePointer) {
    // A caption inside Back, drawn after Back but before Front: it is the deepest, yet Front
    // (a later sibling of its parent) still covers it where they overlap.
    auto* caption = Box("Caption", *back, {50, 100}, {60, 60});
    caption->gameObject().AddComponent<engine::ui::Text>()->text = "A";
    caption->gameObject().AddComponent<Recorder>(log);
    Tap({230, 300});  // on the caption only
    Tap({270, 300});  // caption and Front overlap here
    auto* popup = MakeCanvas("Popup", 5);
    Listening(Box("Dialog", *popup, {300, 300}, {40, 40})->gameObject());
    canvas->sortingOrder = 6;  // ... until the first canvas sorts above it again
    Tap({300, 300});
    canvas->sortingOrder = 0;
    Tap({300, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"Caption down 230,300", "Caption up 230,300",
                                             "Front down 270,300", "Front up 270,300",
                                             "Front down 300,300", "Front up 300,300",
                                             "Dialog down 300,300", "Dialog up 300,300"}));
}

TEST_F(PointerRoutingTest, AnElementHiddenDuringAPressHearsNoMore) {
    Pointer(PointerPhase::Down, {300, 300});
    front->gameObject().SetActive(false);
    Pointer(PointerPhase::Move, {310, 300});
    Pointer(PointerPhase::Up, {310, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"Front down 300,300"}));
}

TEST_F(PointerRoutingTest, ThePressFindsTheNearestParentWithAHandler) {
    auto* icon = Box("Icon", *front, {100, 100}, {20, 20});
    icon->gameObject().AddComponent<Image>();  // no handler of its own
    Tap({350, 300});
    EXPECT_EQ(log, (std::vector<std::string>{"Front down 350,300", "Front up 350,300"}));
}

TEST_F(PointerRoutingTest, TapFindsTheCentreOfTheTopmostShownElementInScreenPixels) {
    Box("Front", *back, {20, 20}, {10, 10});  // a second "Front", drawn beneath the first
    auto found = engine::ui::FindElementCentre(world, "Front");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, (Vector2{350, 1080 - 300}));
    front->gameObject().SetActive(false);
    EXPECT_EQ(engine::ui::FindElementCentre(world, "Front"), (Vector2{220, 1080 - 220}));
    EXPECT_FALSE(engine::ui::FindElementCentre(world, "Nothing").has_value());
}

}  // namespace
}  // namespace testbed

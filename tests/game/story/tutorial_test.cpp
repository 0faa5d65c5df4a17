/*
 * Opens tutorials by starting story events, pages through them and closes them, then checks the
 * window, the page, the time scale and the event that follows. Presses arrive through
 * PopUpControler, UiControl or the TutorialSupporter on the window object. The routes lead to the
 * same page index, so a test can press through one and read the result from another. Each test
 * starts an event before it pages or closes.
 */
#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/story/event_control.hpp"
#include "game/story/pop_up_controler.hpp"
#include "game/story/story_scene_fixture.hpp"
#include "game/story/tutorial_supporter.hpp"

namespace {

// TutorialScene, on the Pierrot's map: step 1 a three-page tutorial ("first", "second",
// "third") leading to the conversation 4; step 2 a one-page tutorial ("only").
class TutorialTest : public testbed::StorySceneTest {
protected:
    TutorialTest() : StorySceneTest("TutorialScene") {
        story = EventControl::Instance();
        popups = PopUpControler::Instance();
        ui = UiControl::Instance();
    }

    bool WindowShown() { return ui->Tutorial->activeSelf(); }
    std::string PageText() { return ui->TutorialText->text; }
    std::string PagePicture() {
        return ui->Tutorial->GetComponent<engine::ui::Image>()->sprite.name;
    }

    EventControl* story;
    PopUpControler* popups;
    UiControl* ui;
};

TEST_F(TutorialTest, OpeningPausesTheGameOnTheFirstPage) {
    story->StartEvent(1);
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(popups->popupint, 0);
    EXPECT_EQ(PageText(), "first");
    EXPECT_EQ(PagePicture(), "test/block");
    EXPECT_FALSE(ui->Joystic->activeSelf());
}

TEST_F(TutorialTest, PagingStopsAtBothEnds) {
    story->StartEvent(1);
    struct Step {
        void (PopUpControler::*press)();
        int page;
        const char* text;
        const char* picture;
    };
    // The rows run in order on one open tutorial, so each expected page depends on the presses
    // before it: 0, 1, 2, 2, 1, 0. If the index wrapped round, the first row would land on page 2.
    const Step steps[] = {
        {&PopUpControler::PrevTutorial, 0, "first", "test/block"},  // page 0 stays
        {&PopUpControler::NextTutorial, 1, "second", "test/figure_front"},
        {&PopUpControler::NextTutorial, 2, "third", "test/figure_back"},
        {&PopUpControler::NextTutorial, 2, "third", "test/figure_back"},  // the last stays
        {&PopUpControler::PrevTutorial, 1, "second", "test/figure_front"},
        {&PopUpControler::PrevTutorial, 0, "first", "test/block"},
    };
    for (const Step& s : steps) {
        (popups->*s.press)();
        SCOPED_TRACE(s.text);
        EXPECT_EQ(popups->popupint, s.page);
        EXPECT_EQ(PageText(), s.text);
        EXPECT_EQ(PagePicture(), s.picture);
    }
}

TEST_F(TutorialTest, ClosingWorksOnlyOnTheLastPageAndResumesTheGame) {
    story->StartEvent(1);
    // Pages 0 and 1 are not the last of the three, so EndTutorial must change nothing there. The
    // two NextTutorial calls leave page 2 showing for the close after the loop.
    for (int page = 0; page < 2; ++page) {
        ui->EndTutorial();
        EXPECT_TRUE(WindowShown());
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        EXPECT_EQ(story->eventNum, 1);
        ui->NextTutorial();
    }
    ui->EndTutorial();
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(story->eventstep[1].DisableEvent);
    EXPECT_TRUE(ui->Joystic->activeSelf());
    EXPECT_EQ(story->eventNum, 4);  // the step's NextEvent
}

TEST_F(TutorialTest, AOnePageTutorialClosesAtOnceAndNextDoesNothing) {
    story->StartEvent(2);
    ui->NextTutorial();
    EXPECT_EQ(popups->popupint, 0);
    EXPECT_EQ(PageText(), "only");
    ui->EndTutorial();
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TutorialTest, ClosingStartsTheFightOnlyOnABattleMap) {
    const std::pair<MapType, bool> maps[] = {
        {MAP_PIERROT, true}, {MAP_ID, true}, {MAP_LOBY, false}, {MAP_NONE, false}};
    for (const auto& [map, fights] : maps) {
        SCOPED_TRACE(map);
        GameManager::Instance()->map = map;
        // Closing disables the step, so it is enabled again for each map; otherwise StartEvent
        // would leave the window shut from the second round on.
        story->eventstep[2].DisableEvent = false;
        story->StartEvent(2);
        ui->EndTutorial();
        // The loop never resets battlestart, so the false expected on MAP_LOBY, after two true
        // rounds, also needs the flag to be cleared along the way.
        EXPECT_EQ(GameManager::Instance()->battlestart, fights);
    }
}

TEST_F(TutorialTest, TheWindowButtonsReachThePopUpController) {
    story->StartEvent(1);
    auto* buttons = world.Find("Window")->GetComponent<TutorialSupporter>();
    buttons->NextTutorial();
    buttons->NextTutorial();
    EXPECT_EQ(popups->popupint, 2);
    buttons->prevTutorial();
    EXPECT_EQ(popups->popupint, 1);
    // The step back left page 1, and closing needs page 2.
    buttons->NextTutorial();
    buttons->Endtutorial();
    EXPECT_FALSE(WindowShown());
}

TEST_F(TutorialTest, AClosedTutorialDoesNotOpenAgain) {
    story->StartEvent(2);
    ui->EndTutorial();
    // The normal time scale shows that the refused start did not pause the game behind a hidden
    // window.
    story->StartEvent(2);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace

/*
 * Plays the end credits and the way back to the title with a recording games service in place of
 * the real one. Frames move the roll upward until it has passed; then the review question appears,
 * and answering yes opens the store page and offers the continue button. GoTitle finally reports
 * achievements from the hearts and the number of completed games, then resets the record for a new
 * game. The tests may enter at any of these stages, because the fixture supplies the panel, the
 * record and the services that each one needs.
 */
#include "game/story/endding_credit.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/services/google_play_support.hpp"
#include "support/fake_games_service.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

namespace fs = std::filesystem;

// The ending map's credits: the roll, the review panel with its buttons and texts, and the
// controllers the way back to the title reaches.
class EnddingCreditTest : public WorldTest {
protected:
    // The save folder and the games service are set before any component is made, so start-up code
    // already finds the test's own. One frame then starts the components, and only after it is the
    // record put at the ending chapter.
    EnddingCreditTest() {
        dir = fs::temp_directory_path() / ("veyla-credits-" + std::to_string(getpid()));
        fs::create_directories(dir);
        world.persistentDataPath = dir.string();
        GooglePlaySupport::UseService(&service);
        game = Object("GameManager")->AddComponent<GameManager>();
        game->country = Country::EngLand;
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        Object("SaveLoadControl")->AddComponent<SaveLoadControl>();
        auto* support = Object("GooglePlaySupport")->AddComponent<GooglePlaySupport>();
        // Short readable identifiers let the reports be compared as plain words. Only the five
        // achievements that the way back can report are filled in.
        support->Ids.achievement__gold_hand = "gold";
        support->Ids.achievement__silver_hand = "silver";
        support->Ids.achievement__winner = "winner";
        support->Ids.achievement__veteran = "veteran";
        support->Ids.achievement__master = "master";
        Object("UiControl")->AddComponent<UiControl>();
        engine::GameObject* panel = Object("EnddingCredit");
        credits = panel->AddComponent<EnddingCredit>();
        panel->AddComponent<engine::ui::Image>();
        credits->Yes = Object("Yes")->AddComponent<engine::ui::Button>();
        credits->No = Object("No")->AddComponent<engine::ui::Button>();
        credits->Continue = Object("Continue")->AddComponent<engine::ui::Button>();
        credits->MainText = Object("MainText")->AddComponent<engine::ui::Text>();
        credits->YesText = Object("YesText")->AddComponent<engine::ui::Text>();
        credits->NoText = Object("NoText")->AddComponent<engine::ui::Text>();
        credits->ContinueText = Object("ContinueText")->AddComponent<engine::ui::Text>();
        credits->EnddingRoll = Object("EnddingRoll");
        roll = credits->EnddingRoll->AddComponent<engine::ui::RectTransform>();
        // As authored: the panel's buttons and texts wait hidden for the roll to pass.
        for (engine::Component* hidden : std::initializer_list<engine::Component*>{
                 credits->Yes.get(), credits->No.get(), credits->Continue.get(),
                 credits->ContinueText.get()})
            hidden->gameObject().SetActive(false);
        // The store address is built from this identifier, so the review test expects to find it
        // at the end of the opened page.
        world.applicationIdentifier = "com.moonthread.veyla";
        Frames(1);
        // After the record's start-up, which reads the (missing) save file.
        record->SaveLevel = 8;
    }
    // The service is a member of this fixture and dies with it, so the static pointer to it is
    // cleared first; otherwise the next test would reach a destroyed object.
    ~EnddingCreditTest() override {
        GooglePlaySupport::UseService(nullptr);
        fs::remove_all(dir);
    }

    fs::path dir;
    FakeGamesService service;
    GameManager* game;
    PlayInformation* record;
    EnddingCredit* credits;
    // The roll's position is read through this; it belongs to the EnddingRoll object, which the
    // credits switch off once it has passed.
    engine::ui::RectTransform* roll;
};

TEST_F(EnddingCreditTest, TheRollRisesUntilItHasPassedThenAsksForAReview) {
    // 55 s at 100 pixels a second: the question comes once the roll is past 5500.
    Frames(60 * 50);
    // 50 seconds at 60 frames a second bring the roll to about 5000 pixels, still short of 5500.
    // The tolerance of 5 pixels is worth three frames of movement, which covers the frame already
    // run by the fixture.
    EXPECT_TRUE(credits->EnddingRoll->activeSelf());
    EXPECT_FALSE(credits->Yes->gameObject().activeSelf());
    EXPECT_NEAR(roll->anchoredPosition.y, 5000.0f, 5.0f);
    // Six more seconds make 56, just past the 55 that the roll needs.
    Frames(60 * 6);
    EXPECT_FALSE(credits->EnddingRoll->activeSelf());
    // Compared exactly, because the position is assigned at the end and not reached by adding up
    // frames.
    EXPECT_EQ(roll->anchoredPosition.y, -5500.0f) << "parked below the screen";
    EXPECT_TRUE(credits->Yes->gameObject().activeSelf());
    EXPECT_FALSE(credits->ContinueText->gameObject().activeSelf());
    EXPECT_EQ(credits->YesText->text, "Go to review");
}

TEST_F(EnddingCreditTest, YesOpensTheStorePageAndThanksTheLanguageLeftAloneOutsideTheThree) {
    // Calling this directly asks the review question without waiting for the roll.
    credits->StartSetReview();
    credits->SetReivew();
    // Stops the test when no page was opened, since back() on an empty list is undefined.
    ASSERT_FALSE(world.openedUrls.empty());
    EXPECT_EQ(world.openedUrls.back(), "market://details?id=com.moonthread.veyla");
    EXPECT_FALSE(credits->Yes->gameObject().activeSelf());
    EXPECT_TRUE(credits->Continue->gameObject().activeSelf());
    EXPECT_EQ(credits->ContinueText->text, "To Continue");

    // The text still holds the English words from the first call, so finding them unchanged shows
    // that a country outside the known ones leaves it alone.
    game->country = static_cast<Country>(7);
    credits->StartSetReview();
    EXPECT_EQ(credits->YesText->text, "Go to review") << "another language writes nothing";
}

TEST_F(EnddingCreditTest, GoingBackReportsTheHeartsAndTheFirstThreePlayThroughs) {
    // Five hearts earn gold and the lower counts tried here earn silver. The second achievement
    // follows the number of games finished before this one: 0 gives winner, 1 veteran, 2 master
    // and 3 nothing. The order matters, since the lists are compared element by element with the
    // hearts first.
    const struct {
        int heart, playTimeBefore;
        std::vector<std::string> reported;
    } cases[] = {
        {5, 0, {"gold", "winner"}},  // a first completion with every heart
        {4, 1, {"silver", "veteran"}},
        {5, 2, {"gold", "master"}},
        {2, 3, {"silver"}},  // a fourth reports only the hearts
    };
    for (const auto& c : cases) {
        // GoTitle resets the record and the service keeps adding to its list, so every case sets
        // its whole starting state again.
        service.reported.clear();
        record->Heart = c.heart;
        record->PlayTime = c.playTimeBefore;
        record->midnight = 1;
        record->SaveLevel = 8;
        credits->GoTitle();
        EXPECT_EQ(service.reported, c.reported) << "hearts " << c.heart;
        // The play-through count is the one value that carries on: with 1 before, it becomes 2
        // while chapter, hearts and midnight return to their starting values of 1, 5 and 0.
        EXPECT_EQ(record->PlayTime, c.playTimeBefore + 1);
        EXPECT_EQ(record->SaveLevel, 1);
        EXPECT_EQ(record->Heart, 5);
        EXPECT_EQ(record->midnight, 0);
        EXPECT_FALSE(credits->Continue->gameObject().activeSelf())
            << "no second tap can count another play-through";
    }
}

}  // namespace
}  // namespace testbed

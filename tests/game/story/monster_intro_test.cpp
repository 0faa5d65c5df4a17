/*
 * Checks the card that introduces a night's boss: its timing, its picture and its text in each
 * language. Each test sets the night and the language, starts step 3 through Introduce, lets
 * frames pass, and reads the card's objects on PopUpControler and the story's eventNum. A card
 * takes seven seconds, two fading in, three held and two fading out, and then moves the story on
 * to step 4. The last two tests cover a language and nights that have no entry.
 */
#include <gtest/gtest.h>

#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/story/event_control.hpp"
#include "game/story/pop_up_controler.hpp"
#include "game/story/story_scene_fixture.hpp"

namespace {

// TutorialScene's step 3 is a boss introduction leading to the conversation 4.
class MonsterIntroTest : public testbed::StorySceneTest {
protected:
    MonsterIntroTest() : StorySceneTest("TutorialScene") {
        story = EventControl::Instance();
        popups = PopUpControler::Instance();
    }

    // The night and language are set before the step starts, since they decide which picture and
    // which text the card shows.
    void Introduce(int night, Country language) {
        PlayInformation::Instance()->SaveLevel = night;
        GameManager::Instance()->country = language;
        story->StartEvent(3);
    }
    // Counts 60 frames to the second; the cast drops any part of a frame.
    float Seconds(float s) {
        Frames(static_cast<int>(s * 60.0f));
        return s;
    }
    bool Ended() { return story->eventNum == 4; }

    EventStep& step() { return story->eventstep[3]; }
    EventControl* story;
    PopUpControler* popups;
};

TEST_F(MonsterIntroTest, TheCardFadesInForTwoSecondsHoldsThreeAndFadesOutForTwo) {
    Introduce(1, Country::EngLand);
    engine::ui::Image& boss = *popups->StagePierrot;
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_TRUE(popups->Stage->gameObject().activeSelf());
    EXPECT_TRUE(popups->BlackScreen->gameObject().activeSelf());
    Seconds(1.0f);
    // One second into a two-second fade is half way. The tolerance allows for about two frames,
    // each worth 1/120 of the fade.
    EXPECT_NEAR(boss.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(popups->StageName->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(popups->Stage->color.a, 1.0f);  // the backdrop is there from the start
    // 2.1 s in all, just past the end of the fade in.
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(boss.color.a, 1.0f);
    Seconds(2.8f);  // 4.9 s: still held
    EXPECT_FLOAT_EQ(boss.color.a, 1.0f);
    Seconds(1.1f);  // 6 s: half way out, the backdrop with it
    EXPECT_NEAR(boss.color.a, 0.5f, 0.05f);
    EXPECT_NEAR(popups->Stage->color.a, 0.5f, 0.05f);
    EXPECT_FALSE(Ended());
    // The card ends at 7 s, so 7.2 s leaves a few frames to spare.
    Seconds(1.2f);  // 7.2 s
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(boss.gameObject().activeSelf());
    EXPECT_FALSE(popups->Stage->gameObject().activeSelf());
    EXPECT_FALSE(popups->StageName->gameObject().activeSelf());
    EXPECT_FALSE(popups->BlackScreen->gameObject().activeSelf());
}

TEST_F(MonsterIntroTest, EachNightNamesItsViceInEachLanguage) {
    struct Night {
        // A pointer to a member, so the table can name each night's picture field before it is
        // applied to the controller with `popups->*`.
        engine::Ref<engine::ui::Image> PopUpControler::*picture;
        const char* korean;
        const char* english;
        const char* japanese;
    };
    const Night nights[] = {
        {&PopUpControler::StagePierrot, "Pierrot : 광대, 가면", "Pierrot : clown, masquerade",
         "Pierrot : 広大, 仮面"},
        {&PopUpControler::StageQueen, "Vanity : 허영심", "Vanity : narcissism, conceit",
         "Vanity : 虚栄心"},
        {&PopUpControler::StageKrampus, "Vengeance : 복수", "Vengeance : revenge, reprisal",
         "Vengeance : 復讐"},
        {&PopUpControler::StageIdelsutein, "Neglect : 방치", "Neglect : disregard, ignore",
         "Neglect : 放置"},
        {&PopUpControler::StageGrid, "Greed : 욕심", "Greed : avarice, selfishness", "Greed : 欲"},
        {&PopUpControler::StageEnvy, "Envy : 시기", "Envy : jealousy, resentment", "Envy : 猜忌"},
        {&PopUpControler::StageID, "Id : 악의 근원", "Id : the source of evil", "Id : 悪の根源"},
    };
    for (int night = 1; night <= 7; ++night) {
        // Nights count from 1 and the table from 0, so night 7 reads row 6.
        const Night& n = nights[night - 1];
        const std::pair<Country, const char*> languages[] = {{Country::Korean, n.korean},
                                                             {Country::EngLand, n.english},
                                                             {Country::Japanese, n.japanese}};
        for (const auto& [language, text] : languages) {
            SCOPED_TRACE(text);
            Introduce(night, language);
            EXPECT_EQ(popups->StageName->text, text);
            EXPECT_TRUE((popups->*n.picture)->gameObject().activeSelf());
            // Longer than the seven-second card, so each round ends before the next one starts.
            Seconds(7.5f);
            EXPECT_TRUE(Ended());
            EXPECT_FALSE((popups->*n.picture)->gameObject().activeSelf());
            // Puts the story back on step 3; otherwise Ended() would already be true at the start
            // of the next round.
            story->eventNum = 3;
        }
    }
}

TEST_F(MonsterIntroTest, ALanguageOutsideTheThreeKeepsTheTextAsItWas) {
    Introduce(2, static_cast<Country>(3));
    // The text StageName already holds in the scene. The picture depends on the night alone, so it
    // is shown all the same.
    EXPECT_EQ(popups->StageName->text, "unchanged");
    EXPECT_TRUE(popups->StageQueen->gameObject().activeSelf());
}

TEST_F(MonsterIntroTest, ANightOutsideOneToSevenShowsNothingAndLeavesTheStepOpen) {
    for (int night : {0, 8}) {
        SCOPED_TRACE(night);
        Introduce(night, Country::EngLand);
        // A card would have run its seven seconds by now, so a story still on step 3 shows that
        // none was started.
        Seconds(8.0f);
        EXPECT_EQ(story->eventNum, 3);
        EXPECT_FALSE(popups->Stage->gameObject().activeSelf());
        EXPECT_FALSE(popups->BlackScreen->gameObject().activeSelf());
    }
}

}  // namespace

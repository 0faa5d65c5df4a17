#include "game/story/down_message_box.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/input.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/play_information.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/event_control.hpp"
#include "game/story/speaker_portraits.hpp"
#include "support/world_fixture.hpp"

namespace {

// Stands in for a house doll's animation controller: remembers what it was asked to play.
class DollProbe : public engine::Component {
public:
    std::string playing = "none";
    void AnimationIdle() { playing = "AnimationIdle"; }
    void AnimationIdleTwo() { playing = "AnimationIdleTwo"; }
};

}  // namespace

VEYLA_COMPONENT(DollProbe) {
    r.op("AnimationIdle", &DollProbe::AnimationIdle);
    r.op("AnimationIdleTwo", &DollProbe::AnimationIdleTwo);
}

namespace {

// The steps of DialogueScene (Korean names):
//   1 Veyla / 엄마 smiling / a narrator, Event_None;  2 one line, straight on to 3;
//   3 a ghost smiling then sad, Disable → 4;  4 엄마 then the bear doll, no faces.
class DownMessageBoxTest : public testbed::WorldTest {
protected:
    DownMessageBoxTest() {
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        world.LoadScene("DialogueScene");
        story = EventControl::Instance();
        LobyManager& house = *LobyManager::Instance();
        for (engine::GameObject* doll :
             {house.LittleBear.get(), house.LittleRabbit.get(), house.LittleFox.get()})
            doll->AddComponent<DollProbe>();
    }

    ~DownMessageBoxTest() override { engine::ContentRoots::Set(oldData_, oldBaked_); }

    DownMessageBox& box() { return *DownMessageBox::Instance(); }
    // Runs frames until the line on screen is typed out (at most 20 s of frames).
    void TypeOut() {
        for (int i = 0; i < 1200 && !box().text_full; ++i) Frames(1);
        ASSERT_TRUE(box().text_full);
    }
    std::string Name() { return box().Speaker->text; }
    std::string Portrait() { return box().CharacterImage->sprite.name; }
    bool BoxShown() { return UiControl::Instance()->DowmMessagebox->activeSelf(); }
    bool ControlsShown() { return UiControl::Instance()->Joystic->activeSelf(); }
    std::string Doll(const engine::Ref<engine::GameObject>& doll) {
        return doll->GetComponent<DollProbe>()->playing;
    }

    // Kept before the constructor body points the roots at the test data.
    std::string oldData_ = engine::ContentRoots::data();
    std::string oldBaked_ = engine::ContentRoots::baked();
    EventControl* story;
};

TEST_F(DownMessageBoxTest, TapsCompleteALineThenShowTheNextSpeakerAndEndAfterTheLast) {
    story->StartEvent(1);
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(box().currentText, "엄");  // the first character at once, never half of one
    EXPECT_EQ(Name(), "Veyla");
    EXPECT_EQ(box().Speaker->fontSize, 55);
    EXPECT_EQ(Portrait(), story->VeylaSpeackBox.name);

    Tap();  // during typing: the rest of the line at once
    Frames(2);
    EXPECT_TRUE(box().text_full);
    EXPECT_EQ(box().currentText, "엄마, 어디 있어요?");
    EXPECT_EQ(story->eventCount, 0);

    Tap();  // on a complete line: the next one, with its speaker's smiling portrait
    EXPECT_EQ(story->eventCount, 1);
    EXPECT_EQ(box().cnt, 1);
    EXPECT_EQ(Name(), "엄마");
    EXPECT_EQ(Portrait(), story->MotherSmileSpeakBox.name);
    EXPECT_EQ(box().GetComponent<engine::ui::Text>()->color, story->eventstep[1].Speakcolor[1]);

    TypeOut();
    Tap();  // a narrator no portrait knows keeps the mother's
    EXPECT_EQ(Name(), "해설");
    EXPECT_EQ(Portrait(), story->MotherSmileSpeakBox.name);

    TypeOut();
    Tap();  // the complete last line ends the conversation in the next frame
    EXPECT_TRUE(box().text_exit);
    EXPECT_TRUE(PlayInformation::Instance()->GameActive);
    Frames(1);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(ControlsShown());
}

TEST_F(DownMessageBoxTest, AStepWithANextEventGoesStraightOnWithoutEndingItself) {
    story->StartEvent(2);
    Tap();  // the one line completed...
    Frames(2);
    Tap();  // ...then dismissed
    Frames(1);
    EXPECT_EQ(story->eventNum, 3);
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(ControlsShown());
    EXPECT_EQ(Name(), "오빠 유령");
}

TEST_F(DownMessageBoxTest, GhostsKeepTheirPortraitWhenSadAndAnEmptyFaceListIsBasic) {
    story->StartEvent(3);
    EXPECT_EQ(Portrait(), story->GhostBroSmile.name);
    TypeOut();
    Tap();
    EXPECT_EQ(Portrait(), story->GhostBroSmile.name);  // no sad ghost picture

    // Ending this Disable step starts step 4 at once; the box it opens stays on screen.
    TypeOut();
    Tap();
    Frames(1);
    EXPECT_TRUE(story->eventstep[3].DisableEvent);
    EXPECT_EQ(story->eventNum, 4);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Portrait(), story->MotherSpeackBox.name);
    EXPECT_EQ(Doll(LobyManager::Instance()->LittleBear),
              "none");  // other speakers leave the dolls alone

    TypeOut();
    Tap();
    EXPECT_EQ(Portrait(), story->BearSpeakBox.name);
    EXPECT_EQ(Doll(LobyManager::Instance()->LittleBear), "AnimationIdleTwo");
    EXPECT_EQ(Doll(LobyManager::Instance()->LittleRabbit), "AnimationIdle");
    EXPECT_EQ(Doll(LobyManager::Instance()->LittleFox), "AnimationIdle");
}

TEST_F(DownMessageBoxTest, TheEndingChapterIgnoresSkippingTapsAndMovesOnByItself) {
    PlayInformation::Instance()->SaveLevel = 8;
    story->StartEvent(1);
    Tap();
    Frames(2);
    EXPECT_FALSE(box().text_full);
    EXPECT_NE(box().currentText, "엄마, 어디 있어요?");  // still typing, slowly

    TypeOut();
    Frames(4 * 60 - 10);
    EXPECT_EQ(story->eventCount, 0);
    Frames(12);
    EXPECT_EQ(story->eventCount, 1);
    EXPECT_EQ(box().cnt, 1);
    EXPECT_EQ(Portrait(), story->MotherSmileSpeakBox.name);

    TypeOut();
    Frames(4 * 60 + 2);
    EXPECT_EQ(story->eventCount, 2);
    TypeOut();
    Frames(4 * 60 + 2);  // after the last line, the conversation ends by itself
    EXPECT_FALSE(BoxShown());
}

TEST_F(DownMessageBoxTest, ALineWithoutItsColourIsNotShown) {
    story->eventstep[1].Speakcolor.clear();
    story->StartEvent(1);
    Frames(30);
    EXPECT_EQ(box().currentText, "");
    EXPECT_FALSE(box().text_full);
}

struct PortraitCase {
    Country country;
    const char* speaker;
    Face face;
    PortraitField expected;
};

TEST(SpeakerPortraitTest, TheDisplayLanguagesNameAndTheFaceChooseThePortrait) {
    const PortraitCase cases[] = {
        {Country::EngLand, "Mom", Face_Smile, &EventControl::MotherSmileSpeakBox},
        {Country::Japanese, "お母さん", Face_Sad, &EventControl::MotherSadSpeakBox},
        {Country::Korean, "Veyla", Face_Sad, &EventControl::VeylaSadSpeakBox},
        {Country::Korean, "Mom", Face_Basic, nullptr},   // another language's name
        {Country::EngLand, "mom", Face_Basic, nullptr},  // names are case-sensitive
        {Country::EngLand, "Pierrot", Face_Sad, &EventControl::PierrotSpeackBox},
        {Country::Korean, "삼촌들 유령", Face_Smile, &EventControl::GhostTwinSmile},
        {Country::Japanese, "お父さんの幽霊", Face_Sad, nullptr},
        {Country::EngLand, "Factory Owner Ghost", Face_Basic, &EventControl::GhostMister},
        {Country::Japanese, "イド", Face_Smile, &EventControl::Id},
        {static_cast<Country>(3), "Veyla", Face_Basic, nullptr},
    };
    for (const PortraitCase& c : cases)
        EXPECT_EQ(SpeakerPortrait(c.country, c.speaker, c.face), c.expected) << c.speaker;
}

TEST(SpeakerPortraitTest, OnlyTheDollsOwnNamesMakeADollSpeak) {
    EXPECT_EQ(SpeakingDoll(Country::Japanese, "きつねの人形"), HouseDoll::Fox);
    EXPECT_EQ(SpeakingDoll(Country::EngLand, "Rabbit doll"), HouseDoll::Rabbit);
    EXPECT_EQ(SpeakingDoll(Country::EngLand, "곰 인형"), HouseDoll::None);
    EXPECT_EQ(SpeakingDoll(Country::Korean, "엄마"), HouseDoll::None);
}

}  // namespace

/*
 * Checks how dialogue table rows end up in the event steps, first on hand-made steps and then
 * through a loaded scene. CSV text becomes typed rows, each row picks a step by EventNum and a
 * line slot by SpeakNum, and its speaker and text replace what that slot held. Loading never adds
 * steps or slots, so a row pointing outside the list is an error, reported with table name and
 * line. The scene tests run the same path from the files on disk, chosen by map and language.
 */
#include <gtest/gtest.h>

#include "engine/core/asset.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/save_load_control.hpp"
#include "game/story/csv_reader.hpp"
#include "game/story/event_control.hpp"
#include "support/world_fixture.hpp"

namespace {

// The "authored" filler marks a slot no row has written, so a test can tell an untouched slot from
// a filled one. Both lists get the same length, as one slot number indexes them both.
EventStep StepWithSlots(int slots) {
    EventStep step;
    step.EventSpeakerman.assign(slots, "authored");
    step.EventSpeak.assign(slots, "authored");
    return step;
}

std::vector<CsvRow> Rows(const std::string& body) {
    return csvreader::Read(TextAsset{"T", "EventNum,SpeakNum,Speaker,Speak\n" + body});
}

struct BrokenRow {
    const char* row;
    const char* message;
};

// A broken row stops the loading with the table's name and the row's line; the good row
// before it stays written and the one after it is not.
TEST(DialogueRows, ABrokenRowStopsTheLoadingAndSaysWhereAndWhy) {
    const BrokenRow cases[] = {
        {",0,a,b", nullptr},  // no first cell: skipped, not broken
        {"x,0,a,b", "T:3: \"EventNum\" is not an integer"},
        {"1.5,0,a,b", "T:3: \"EventNum\" is not an integer"},
        {"1,one,a,b", "T:3: \"SpeakNum\" is not an integer"},
        {"1", "T:3: no \"SpeakNum\" cell"},
        {"1,0,a", "T:3: no \"Speak\" cell"},
        {"1,0,7,b", "T:3: \"Speaker\" reads as a number, not as text"},
        {"1,0,a,12", "T:3: \"Speak\" reads as a number, not as text"},
        {"5,0,a,b", "T:3: no step 5 in the event list of 2"},
        {"-1,0,a,b", "T:3: no step -1 in the event list of 2"},
        {"1,2,a,b", "T:3: step 1 has no line slot 2 (it has 2)"},
    };
    for (const BrokenRow& c : cases) {
        std::vector<EventStep> steps{StepWithSlots(0), StepWithSlots(2)};
        auto problem = ApplyDialogueRows(
            Rows(std::string("1,0,Veyla,first\n") + c.row + "\n1,1,Mom,after"), steps, "T");
        EXPECT_EQ(steps[1].EventSpeak[0], "first") << c.row;
        if (!c.message) {
            EXPECT_FALSE(problem) << c.row;
            // A skipped row lets the last row through, which overwrites slot 1 with "after", so
            // the checks below hold only for broken rows.
            continue;
        }
        ASSERT_TRUE(problem) << c.row;
        EXPECT_EQ(*problem, c.message);
        EXPECT_EQ(steps[1].EventSpeak[1], "authored") << c.row;
    }
}

TEST(DialogueRows, FillsOnlyTheSlotsNamedAndTheLaterTwinWins) {
    std::vector<EventStep> steps{StepWithSlots(0), StepWithSlots(3)};
    // The tables have no column for faces, so the ones set here must survive the loading.
    steps[1].face = {Face_Smile, Face_Basic, Face_Sad};
    EXPECT_FALSE(ApplyDialogueRows(Rows("1,2,Veyla,one\n1,2,Mom,two\n"), steps, "T"));
    EXPECT_EQ(steps[1].EventSpeakerman[2], "Mom");
    EXPECT_EQ(steps[1].EventSpeak[2], "two");
    EXPECT_EQ(steps[1].EventSpeak[0], "authored");
    EXPECT_EQ(steps[1].face[0], Face_Smile);
}

// The game's own tables fill the house scene's test list: Korean first, then English over
// it, where the English table covers only the first line.
class LoadEventDataTest : public testbed::WorldTest {
protected:
    LoadEventDataTest() {
        // The test tables: the game's own are the story writers' to change.
        engine::ContentRoots::Set(VEYLA_TEST_DATA, VEYLA_BAKED_DATA);
        world.LoadScene("StoryScene");
        control = Object("SaveLoad")->AddComponent<SaveLoadControl>();
    }
    // The roots are static and would outlast this fixture, so they are set again after each test.
    ~LoadEventDataTest() override { engine::ContentRoots::Set("data", "data"); }

    const EventStep& step(int n) { return EventControl::Instance()->eventstep[n]; }
    SaveLoadControl* control;
};

TEST_F(LoadEventDataTest, ChangingTheLanguageRewritesOnlyWhatTheNewTableCovers) {
    GameManager::Instance()->country = Country::Korean;
    control->LoadEventData();
    EXPECT_EQ(step(1).EventSpeakerman[0], "베일라");
    EXPECT_EQ(step(1).EventSpeak[0], "엄마, 어디 있어요?");
    GameManager::Instance()->country = Country::EngLand;
    control->LoadEventData();
    EXPECT_EQ(step(1).EventSpeak[0], "Mom, where are you?");
    // The second load clears nothing first: slot 1 has no English row and keeps its Korean line.
    EXPECT_EQ(step(1).EventSpeak[1], "여기 있단다.");
}

TEST_F(LoadEventDataTest, TheTitleReadsNoTableAndAMissingTableIsReported) {
    GameManager::Instance()->map = MAP_NONE;
    control->LoadEventData();
    EXPECT_EQ(step(1).EventSpeak[0], "");
    GameManager::Instance()->map = MAP_LOBY;
    // The field holds a table name, which becomes the file dialogue/NoSuchTable.csv.
    control->KoreanLobyText = "NoSuchTable";
    testing::internal::CaptureStderr();
    control->LoadEventData();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "NoSuchTable: cannot read dialogue/NoSuchTable.csv\n");
}

TEST_F(LoadEventDataTest, TheCheckJudgesEveryTableAgainstTheListsItIsGiven) {
    const std::vector<EventStep>& house = EventControl::Instance()->eventstep;
    EXPECT_TRUE(CheckDialogueTables([&](MapType map) {
                    // A map answered with nullptr has no list to judge against and adds no
                    // problems.
                    return map == MAP_LOBY ? &house : nullptr;
                }).empty());
    const std::vector<EventStep> tooShort{StepWithSlots(0), StepWithSlots(1)};
    EXPECT_EQ(
        CheckDialogueTables([&](MapType map) { return map == MAP_LOBY ? &tooShort : nullptr; }),
        (std::vector<std::string>{"KoreanLobyText:3: step 1 has no line slot 1 (it has 1)",
                                  "JapaneseLobyText:3: step 1 has no line slot 1 (it has 1)"}));
}

}  // namespace

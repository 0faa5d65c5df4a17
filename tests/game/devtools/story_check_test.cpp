/*
 * Feeds small hand-built story data to the checks and compares the report strings they return. The
 * first half builds EventStep lists through two helpers: one fills in the spoken content, the
 * other fills in only the links between steps. The second half sets up a whole house in a test
 * world whose objects point into a shared step list by index, confirms that it yields no report,
 * and then spoils single entries. ElementsAre compares in sequence, so most cases fix the order of
 * the reports as well as their wording.
 */
#include "game/devtools/story_check.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/battle/npc.hpp"
#include "game/house/loby_manager.hpp"
#include "support/world_fixture.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a step that carries only spoken content. An empty face list is acceptable to the check:
// the English conversation below passes none and expects no report.
EventStep Talk(std::vector<std::string> speakers, std::vector<std::string> lines,
               std::vector<Face> faces = {}) {
    EventStep s;
    s.EventSpeakerman = std::move(speakers);
    s.EventSpeak = std::move(lines);
    // One colour per line keeps the missing-colour report quiet unless a test removes an entry on
    // purpose.
    s.Speakcolor.assign(s.EventSpeak.size(), engine::Color{});
    s.face = std::move(faces);
    return s;
}

// Builds a step that carries only its links. A 0 stands for no link here, so Link(0, 0, 0) draws
// no report although index 0 exists in the list.
EventStep Link(int next, int target, int displace, bool disabled = false) {
    EventStep s;
    s.NextEvent = next;
    s.TargetEvent = target;
    s.DisplaceEvent = displace;
    s.DisableEvent = disabled;
    return s;
}

TEST(StoryCheckTest, LinksOutsideTheListAndDisplacementCirclesAreReported) {
    std::vector<EventStep> steps = {
        Link(0, 0, 0),        // 0
        Link(9, 0, 0),        // 1: NextEvent past the end
        Link(0, 0, 3, true),  // 2 → 3 → 2: a circle
        Link(0, 0, 2, true),  // 3
        Link(0, 12, 5),       // 4: TargetEvent past the end; displaced to 5, which stops
        Link(0, 0, -1),       // 5: a negative displacement
    };
    // Range errors come first in step order, and circles follow. The circle is reported once, from
    // step 2, although step 3 lies on it too. Step 4 displaces to 5, whose -1 ends the chain, so
    // no circle is reported there.
    EXPECT_THAT(CheckStepLinks("S.json", steps),
                ElementsAre("S.json: step 1: NextEvent 9 is no step",
                            "S.json: step 4: TargetEvent 12 is no step",
                            "S.json: step 5: DisplaceEvent -1 is no step",
                            "S.json: step 2: displacements go round in a circle 2 → 3 → 2"));
    // The list has indexes 0 to 5, so 1 and 5 pass and 6 is the first index past the end.
    EXPECT_THAT(CheckNamedSteps("S.json", steps, {1, 5, 6}),
                ElementsAre("S.json: no step 6, which the game starts or reads by itself"));
}

TEST(StoryCheckTest, ShownStepFollowsDisplacementsAsStartEventDoes) {
    std::vector<EventStep> steps = {Link(0, 0, 2),      Link(0, 0, 0),       Link(0, 0, 3, true),
                                    Link(0, 0, 0),      Link(0, 0, 0, true), Link(0, 0, 6, true),
                                    Link(0, 0, 5, true)};
    EXPECT_EQ(ShownStep(steps, 1), 1);
    // The path is 0 → 2 → 3: step 0 is open yet its displacement is still followed, step 2 is
    // closed and hands on to 3, and step 3 is open with no displacement.
    EXPECT_EQ(ShownStep(steps, 0), 3);   // step 0 is followed only through its displacement
    EXPECT_EQ(ShownStep(steps, 4), -1);  // closed, nothing instead
    EXPECT_EQ(ShownStep(steps, 5), -1);  // a circle shows nothing
    // The list has seven steps, so an index past its end has to give -1 as well.
    EXPECT_EQ(ShownStep(steps, 9), -1);
}

TEST(StoryCheckTest, ConversationLinesNeedTextAndASpeakerWithAPictureInTheTablesLanguage) {
    EventStep step = Talk({"Veyla", "베일라", "Mom", "엄마", "이모 유령", "곰 인형"},
                          {"엄마?", "나야.", "왜?", "", "이리 오렴.", "안녕."},
                          {Face_Basic, Face_Basic, Face_Basic, Face_Basic, Face_Sad, Face_Sad});
    step.Speakcolor.pop_back();
    std::vector<EventStep> steps = {EventStep{}, step};
    EXPECT_THAT(
        CheckStepTexts("K.csv", Country::Korean, MAP_LOBY, steps),
        ElementsAre("K.csv: step 1, line 1 (Korean): speaker '베일라' has no portrait",
                    "K.csv: step 1, line 2 (Korean): speaker 'Mom' has no portrait",
                    "K.csv: step 1, line 3 (Korean): no text",
                    "K.csv: step 1, line 4 (Korean): '이모 유령' has no Face_Sad picture, so the "
                    "previous speaker's portrait would stay",
                    "K.csv: step 1, line 5 (Korean): no colour"));
    // The same names are right in English only where English spells them so.
    EXPECT_THAT(CheckStepTexts("E.csv", Country::EngLand, MAP_LOBY,
                               {EventStep{}, Talk({"Veyla", "Mom", "Bear doll"}, {"a", "b", "c"})}),
                IsEmpty());
}

TEST(StoryCheckTest, TauntsAreSevenAndTheirRedMarkerIsExactlyA) {
    EventStep taunts = Talk({"a", "", "A", " a", "\xEF\xBD\x81", "Boss", "Pierrot"},
                            {"1", "2", "3", "4", "5", "6", ""});
    // Eight steps make index 7 exist; the blank ones before it must draw no report.
    std::vector<EventStep> steps(8);
    steps[7] = taunts;
    EXPECT_THAT(
        CheckStepTexts("P.csv", Country::EngLand, MAP_PIERROT, steps),
        ElementsAre(
            "P.csv: step 7, line 2 (English): speaker 'A' is meant as the red marker but is not "
            "exactly \"a\"",
            "P.csv: step 7, line 3 (English): speaker ' a' is meant as the red marker but is not "
            "exactly \"a\"",
            "P.csv: step 7, line 4 (English): speaker '\xEF\xBD\x81' is meant as the red marker "
            "but is not exactly \"a\"",
            "P.csv: step 7, line 5 (English): speaker 'Boss' is neither the red marker \"a\" nor "
            "a known speaker",
            "P.csv: step 7, line 6 (English): no taunt"));
    // Id speaks six of its seven: the seventh may stay empty.
    steps[7] = Talk({"a", "a", "a", "a", "a", "a", ""}, {"1", "2", "3", "4", "5", "6", ""});
    EXPECT_THAT(CheckStepTexts("I.csv", Country::EngLand, MAP_ID, steps), IsEmpty());
    // Leniency about the last text does not extend to the count: two lines give one report for the
    // whole step, not one for each missing line.
    steps[7] = Talk({"a", "a"}, {"1", "2"});
    EXPECT_THAT(CheckStepTexts("I.csv", Country::EngLand, MAP_ID, steps),
                ElementsAre("I.csv: step 7: 2 taunt lines, seven wanted"));
}

TEST(StoryCheckTest, TitlesLettersAndTutorialsNeedTheirTexts) {
    // Index 87 is the last letter, hence 88 steps. Steps 81 to 87 are treated as letters by their
    // number, since their eventcontroltype is never set here, and the other blank steps stay
    // unreported.
    std::vector<EventStep> steps(88);
    steps[2].eventcontroltype = EVENT_START_VIEW;
    steps[2].EventSpeakerman = {"First Day"};
    steps[2].EventSpeak = {""};
    steps[3].eventcontroltype = EVENT_TUTORIAL;
    steps[81].EventSpeakerman = {"My dear Clara,", ""};
    EXPECT_THAT(CheckStepTexts("E.csv", Country::EngLand, MAP_LOBY, steps),
                ElementsAre("E.csv: step 2, line 0 (English): no subtitle",
                            "E.csv: step 3: a tutorial without pages",
                            "E.csv: step 81, line 1 (English): empty paragraph",
                            "E.csv: step 82: a letter without paragraphs",
                            "E.csv: step 83: a letter without paragraphs",
                            "E.csv: step 84: a letter without paragraphs",
                            "E.csv: step 85: a letter without paragraphs",
                            "E.csv: step 86: a letter without paragraphs",
                            "E.csv: step 87: a letter without paragraphs"));
}

}  // namespace

namespace {

// A house with one door, the bed, the six usable figures and the seven letters, every list
// right; each case then spoils one thing.
class HouseObjectsTest : public testbed::WorldTest {
protected:
    HouseObjectsTest() : steps(20) {
        // Step 0 stays blank because event 0 in the lists below means that nothing is said.
        for (int n = 1; n < 20; ++n) steps[n] = Talk({"Veyla"}, {"..."});
        house = Object("LobyManager")->AddComponent<LobyManager>();
        // The position in the list is the night, 0 to 8. A 0 on night 0 or 7 is accepted for the
        // door.
        door = Story("VeylaDoor", NPC_DOOR, Nights({0, 11, 12, 13, 14, 15, 16, 0, 17}));
        // The bed has the same NpcType as the door but stricter rules: a 0 passes on nights 0, 1
        // and 8, while one on night 4 is reported.
        house->VeylaBed =
            &Story("Bed", NPC_DOOR, Nights({0, 0, 2, 3, 4, 5, 6, 7, 0}))->gameObject();
        // The order matters: the entry at night - 1 is the figure that must speak on that night.
        engine::Ref<engine::GameObject>* figures[] = {&house->LittlePierrot, &house->LittleQueen,
                                                      &house->LittleKrampus, &house->LittleSneak,
                                                      &house->LittleTwin,    &house->LittleMister};
        for (int night = 1; night <= 6; ++night) {
            std::vector<int> list(9, 0);
            // All six figures share step 10, so closing that single step silences every one of
            // them.
            list[night] = 10;
            *figures[night - 1] =
                &Story(("Figure" + std::to_string(night)).c_str(), NPC_LITTLE_ENERMY, Nights(list))
                     ->gameObject();
        }
        engine::Ref<Npc>* letters[] = {
            &house->Firstletter, &house->Secondletter, &house->Thirdletter,  &house->Fourthletter,
            &house->Fifthletter, &house->Sixthletter,  &house->Seventhletter};
        // Letter k holds document k + 1, capped at 7: Letter1 holds 2, Letter6 holds 7 and Letter7
        // holds 7 too.
        for (int k = 1; k <= 7; ++k)
            *letters[k - 1] = Story(("Letter" + std::to_string(k)).c_str(), NPC_LETTER,
                                    Nights({std::min(k + 1, 7)}));
    }

    static std::vector<InitSpecialEvent> Nights(const std::vector<int>& events) {
        std::vector<InitSpecialEvent> list;
        for (int e : events) list.push_back({e, false});
        return list;
    }
    Npc* Story(const char* name, NpcType type, std::vector<InitSpecialEvent> list) {
        Npc* npc = Object(name)->AddComponent<Npc>();
        npc->npctype = type;
        npc->InitSpecialEvent = std::move(list);
        return npc;
    }
    // Reads the world and the steps afresh on each call, so a test can change something and check
    // again. Only objects without a parent are passed as roots.
    std::vector<std::string> Check() {
        std::vector<engine::GameObject*> roots;
        for (engine::GameObject* o : world.objects())
            if (!o->transform().parent()) roots.push_back(o);
        return CheckHouseObjects("H.json", steps, roots);
    }

    std::vector<EventStep> steps;
    LobyManager* house = nullptr;
    Npc* door = nullptr;
};

TEST_F(HouseObjectsTest, ARightHouseHasNothingToReport) {
    EXPECT_THAT(Check(), IsEmpty());
}

TEST_F(HouseObjectsTest, EachSpoiltObjectIsNamedWithItsNight) {
    door->InitSpecialEvent.pop_back();                                       // no entry for night 8
    door->InitSpecialEvent[3].eventnum = 40;                                 // no such step
    house->VeylaBed->GetComponent<Npc>()->InitSpecialEvent[4].eventnum = 0;  // a silent midnight
    steps[10].DisableEvent = true;                          // every figure's step closed...
    house->Secondletter->InitSpecialEvent[0].eventnum = 4;  // the next night's document
    // Ten reports: two for the door, one for the bed, six for the figures and one for Letter2, in
    // the order the fixture creates the objects.
    EXPECT_THAT(Check(), ElementsAre("H.json: VeylaDoor: night 3: event 40 is no step",
                                     "H.json: VeylaDoor: night 8: no entry",
                                     "H.json: Bed: night 4: the bed at midnight says nothing",
                                     "H.json: Figure1: night 1: the night's figure says nothing",
                                     "H.json: Figure2: night 2: the night's figure says nothing",
                                     "H.json: Figure3: night 3: the night's figure says nothing",
                                     "H.json: Figure4: night 4: the night's figure says nothing",
                                     "H.json: Figure5: night 5: the night's figure says nothing",
                                     "H.json: Figure6: night 6: the night's figure says nothing",
                                     "H.json: Letter2: holds document 4, not night 3's"));
    // Step 5 is open and has a line, so the six figure reports disappear and 10 - 6 = 4 remain.
    steps[10].DisplaceEvent = 5;  // ...unless something speaks in its place
    EXPECT_EQ(Check().size(), 4u);
}

}  // namespace

/*
 * Checks how the story's documents are laid out, shown, closed and listed in the bag. The first
 * test calls LetterText by itself, and the last reads the dialogue tables from disk without a
 * scene. The tests between them load LetterScene and work through the shared instances of
 * PopUpControler, LobyManager and the other controllers. There a document is opened with
 * ViewLetter or Bag::OpenLetter and closed by a tap, and the results are read from the pages, the
 * light, the controls and CanSleep. What the bag lists depends on the night, on midnight and on
 * CanSleep, so a test sets these before it asks for the list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/physics/collider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/house/joystick.hpp"
#include "game/house/loby_manager.hpp"
#include "game/story/bag.hpp"
#include "game/story/csv_reader.hpp"
#include "game/story/event_control.hpp"
#include "game/story/letter_text.hpp"
#include "game/story/pop_up_controler.hpp"
#include "story_scene_fixture.hpp"

namespace {

// One expected layout. The number and `second` choose the layout, and `paragraphs` is how many
// one-letter paragraphs go in.
struct LayoutCase {
    int number;
    // Document 7 is the one tested both ways: its second text has its own gaps and starts with a
    // line break.
    bool second;
    int paragraphs;
    const char* text;  // with paragraphs named a, b, c ...
};

// Gives n names of one letter each, so 3 gives "a", "b", "c". The letters run out after 26; the
// longest layout here needs 13.
std::vector<std::string> Paragraphs(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.emplace_back(1, static_cast<char>('a' + i));
    return names;
}

TEST(LetterText, EachDocumentKeepsItsOwnGaps) {
    // With one letter per paragraph, whatever stands between two letters is exactly the gap. In
    // document 3 a single blank line separates most paragraphs, but "h\n\n\ni" leaves two before
    // the last pair.
    const LayoutCase cases[] = {
        {2, false, 3, "a\n\nb\n\nc"},
        {3, false, 10, "a\n\nb\n\nc\n\nd\n\ne\n\nf\n\ng\n\nh\n\n\ni\n\nj"},
        {4, false, 3, "\n\na\n\n\nb\n\nc"},
        {5, false, 2, "a\n\nb"},
        {6, false, 13, "a\n\nb\n\nc\nd\ne\n\nf\ng\nh\n\ni\nj\n\nk\nl\nm"},
        {7, false, 7, "a\n\nb\nc\n\nd\n\ne\nf\n\ng"},
        {7, true, 9, "\na\n\nb\n\nc\n\nd\n\ne\n\nf\n\ng\nh\n\ni"},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(LetterText(c.number, c.second, Paragraphs(c.paragraphs)), c.text)
            << "document " << c.number << (c.second ? " (second text)" : "");
}

// The house with the game's letter pages and bag window; the documents' steps hold the
// English texts, and page 6 stands beside the template's six pages.
class LettersTest : public testbed::StorySceneTest {
protected:
    // All three colliders start switched off, so that one found enabled later must have been
    // enabled by closing a document.
    LettersTest() : StorySceneTest("LetterScene") {
        for (auto* figure :
             {house().LittleSneak.get(), house().LittleTwin.get(), house().LittleMister.get()})
            figure->GetComponent<engine::Collider>()->setEnabled(false);
    }

    PopUpControler& popups() { return *PopUpControler::Instance(); }
    LobyManager& house() { return *LobyManager::Instance(); }
    // The `true` includes inactive objects. The bag is switched off when a page opens, and the
    // tests still need to reach it then.
    Bag& bag() { return *world.FindObjectOfType<Bag>(true); }
    EventStep& step(int n) { return EventControl::Instance()->eventstep[static_cast<size_t>(n)]; }
    bool PageShown(size_t page) { return popups().Letters[page]->activeSelf(); }
    // Text elements are counted apart from documents: document 3 writes element 1, while document
    // 7 fills two, 5 and 6.
    const std::string& PageText(size_t element) { return popups().LettersText[element]->text; }
    bool Dimmed() { return LightManager::Instance()->color == LightManager::Instance()->Darkcolor; }
    bool ControlsShown() { return UiControl::Instance()->Joystic->activeSelf(); }

    // Sets the night and the midnight flag but leaves CanSleep alone, so a test that depends on
    // CanSleep sets it separately.
    void Night(int level, bool midnight) {
        PlayInformation::Instance()->SaveLevel = level;
        house().MidNight = midnight;
    }
    void TapAndSettle() {
        Tap();
        Frames(1);
    }
    // Entries 1 to 6 of the bag as shown (1) or hidden (0) on `page`.
    std::string Listed(int page) {
        // Calling this has lasting effects: the bag stays open on the page asked for. Some tests
        // call it just for that and ignore the string.
        bag().gameObject().SetActive(true);
        bag().Page = page;
        // The page has to be set first, because setting() decides from it which entries to show.
        bag().setting();
        std::string shown;
        for (BagLetter* entry : {bag().one.get(), bag().two.get(), bag().three.get(),
                                 bag().four.get(), bag().five.get(), bag().six.get()})
            shown += entry->gameObject().activeSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(LettersTest, ReadingTonightsDocumentLetsVeylaSleepAndPutsItInTheBag) {
    Night(3, true);
    engine::GameObject* letter = &house().transform().Find("Thirdletter")->gameObject();
    // The same object is the joystick's target and the one handed to ViewLetter, so the later
    // check that it has left the room holds whichever of the two is switched off.
    Joystick::Instance()->TarNpc = letter;
    EXPECT_EQ(Listed(1), "100000") << "unread, tonight's document is not in the bag yet";
    bag().gameObject().SetActive(false);

    popups().ViewLetter(letter, 3);
    EXPECT_TRUE(PageShown(1));
    EXPECT_EQ(PageText(1).substr(0, 13), "ORDER OF SALE");
    EXPECT_TRUE(Dimmed());
    EXPECT_FALSE(ControlsShown());
    // Opening the page is not enough to allow sleep; the closing tap below is what grants it.
    EXPECT_FALSE(house().CanSleep);

    // Set to false by hand so that the check after the tap proves that closing the page turns it
    // on again.
    UiControl::Instance()->CanActiveAttack = false;
    TapAndSettle();
    EXPECT_FALSE(PageShown(1));
    EXPECT_TRUE(house().CanSleep);
    EXPECT_FALSE(letter->activeSelf()) << "the letter that was read leaves the room";
    EXPECT_TRUE(house().LittleTwin->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(house().LittleSneak->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(ControlsShown());
    EXPECT_TRUE(UiControl::Instance()->CanActiveAttack);
    // Night 3 at midnight listed one entry before reading. With CanSleep now true, tonight's
    // document counts as well, which makes two.
    EXPECT_EQ(Listed(1), "110000");
}

TEST_F(LettersTest, TheBagListsWhatTheStoryHasBroughtSoFar) {
    struct Case {
        int level;
        bool midnight;
        bool canSleep;
        const char* page1;
        const char* page2;
    };
    // Entries fill in order, three to a page. By day, or once CanSleep is true, level - 1 of them
    // are listed; at midnight before reading, level - 2. Night 5 at midnight thus gives 3 entries
    // unread and 4 once read, the fourth being the first on page 2.
    const Case cases[] = {
        {1, false, false, "000000", "000000"},  // before any document
        {2, false, false, "100000", "000000"},  // by day tonight's counts as read
        {2, true, false, "000000", "000000"},  {5, true, false, "111000", "000000"},
        {5, true, true, "111000", "000100"},   {7, true, false, "111000", "000110"},
        {8, true, false, "111000", "000111"},  // the last day: all six
    };
    for (const Case& c : cases) {
        Night(c.level, c.midnight);
        // All the cases share one scene, so the flag is set each time or the value from the case
        // before would carry over.
        house().CanSleep = c.canSleep;
        EXPECT_EQ(Listed(1), c.page1) << "night " << c.level << " midnight " << c.midnight;
        EXPECT_EQ(Listed(2), c.page2) << "night " << c.level << " midnight " << c.midnight;
    }
}

TEST_F(LettersTest, ThePageButtonsTurnThePageAndItsPicture) {
    // Level 8 lists all six entries, so an entry hidden on one page is hidden by the page and not
    // by the story's progress.
    Night(8, false);
    auto* window = bag().GetComponent<engine::ui::Image>();
    // Called for its effect: it opens the bag on page 1.
    Listed(1);
    EXPECT_TRUE(bag().Next->activeSelf());
    EXPECT_FALSE(bag().Prev->activeSelf());
    EXPECT_EQ(window->sprite.name, bag().BagOne.name);
    bag().SetNext();
    EXPECT_EQ(bag().Page, 2);
    EXPECT_FALSE(bag().Next->activeSelf());
    EXPECT_TRUE(bag().Prev->activeSelf());
    EXPECT_EQ(window->sprite.name, bag().BagTwo.name);
    EXPECT_TRUE(bag().six->gameObject().activeSelf());
    EXPECT_FALSE(bag().one->gameObject().activeSelf());
    bag().SetPrev();
    EXPECT_EQ(bag().Page, 1);
    EXPECT_TRUE(bag().one->gameObject().activeSelf());
}

TEST_F(LettersTest, ADocumentReadAgainFromTheBagChangesNothingAndLeavesPageSixAlone) {
    Night(4, true);
    house().CanSleep = false;
    // Pages 0 and 6 are put up by hand to show how far the closing tap reaches: it takes down
    // pages 0 to 5 and leaves page 6 standing.
    popups().Letters[0]->SetActive(true);
    popups().Letters[6]->SetActive(true);
    Listed(1);

    bag().OpenLetter(3);
    EXPECT_FALSE(bag().gameObject().activeSelf()) << "the bag makes way for the page";
    EXPECT_TRUE(PageShown(1));
    TapAndSettle();
    for (size_t page = 0; page < 6; ++page) EXPECT_FALSE(PageShown(page)) << "page " << page;
    EXPECT_TRUE(PageShown(6));
    // The same tap after ViewLetter would have set this to true. A document opened from the bag
    // must not count as reading tonight's.
    EXPECT_FALSE(house().CanSleep);
    EXPECT_FALSE(house().LittleMister->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(Dimmed());
    EXPECT_TRUE(ControlsShown());

    // The next document read in the house is tonight's again.
    popups().ViewLetter(nullptr, 4);
    TapAndSettle();
    // Opening from the bag leaves nothing behind that would stop the next document from granting
    // sleep.
    EXPECT_TRUE(house().CanSleep);
}

TEST_F(LettersTest, ReopeningADocumentShowsTheLanguageItsStepNowHolds) {
    // Steps 86 and 87 hold the two texts of document 7. Fewer paragraphs than the full layout are
    // accepted, and the gaps after the last one given are left out.
    step(86).EventSpeakerman = {"12 December", "A week since the fire."};
    step(87).EventSpeakerman = {"24 December"};
    popups().ViewLetter(nullptr, 7);
    EXPECT_EQ(PageText(5), "12 December\n\nA week since the fire.");
    EXPECT_EQ(PageText(6), "\n24 December");
    TapAndSettle();

    // What a language change does: the table writes the same slots in the other language.
    step(86).EventSpeakerman = {"12월 12일", "불이 난 지 일주일."};
    step(87).EventSpeakerman = {"12월 24일"};
    // The page takes its text from the step when it is opened, so the new language appears only
    // after this second call.
    popups().ViewLetter(nullptr, 7);
    EXPECT_EQ(PageText(5), "12월 12일\n\n불이 난 지 일주일.");
    EXPECT_EQ(PageText(6), "\n12월 24일");
}

TEST_F(LettersTest, ANumberWithoutADocumentOnlyDimsTheRoom) {
    // The documents run from 2 to 7, so these are the nearest numbers on either side.
    for (int number : {1, 8}) {
        popups().ViewLetter(nullptr, number);
        for (size_t page = 0; page < popups().Letters.size(); ++page)
            EXPECT_FALSE(PageShown(page)) << "document " << number << ", page " << page;
        EXPECT_TRUE(Dimmed());
        EXPECT_FALSE(ControlsShown());
    }
}

TEST_F(LettersTest, BagEntriesAreTitledInTheCurrentLanguage) {
    BagLetter& diary = *bag().six;
    // Lambdas, so that each check reads the text as it is after the latest Setting().
    auto title = [&] { return diary.LetterName->text; };
    auto label = [&] { return diary.ButtonName->text; };
    GameManager::Instance()->country = Country::Japanese;
    diary.Setting();
    EXPECT_EQ(title(), "おかあさんの にっきちょう");
    EXPECT_EQ(label(), "確認する");
    GameManager::Instance()->country = Country::Korean;
    bag().one->Setting();
    EXPECT_EQ(bag().one->LetterName->text, "그을린 편지");
    EXPECT_EQ(bag().one->ButtonName->text, "자세히보기");
    // A value that matches none of the three languages. The title checked below is still the
    // Japanese one from the first Setting() call.
    GameManager::Instance()->country = static_cast<Country>(3);
    diary.Setting();
    EXPECT_EQ(title(), "おかあさんの にっきちょう") << "an unknown language leaves the entry";
}

// The writers' tables: every document has the same paragraphs in all three languages, none
// empty, and as many as its layout spaces out (the order's signature is paragraph 8, the
// death statement's last block starts at 10, the diary's second page has a gap at 7).
TEST(LetterTables, EveryDocumentIsWrittenWholeInEachLanguage) {
    // Pairs of step and least number of paragraphs. Paragraphs are counted from 0, so a layout
    // that refers to paragraph 8 needs at least 9, one that refers to 10 needs 11, and one that
    // refers to 7 needs 8.
    const std::pair<int, size_t> leastParagraphs[] = {{81, 1},  {82, 9}, {83, 2}, {84, 1},
                                                      {85, 11}, {86, 6}, {87, 8}};
    std::map<int, size_t> english;
    for (const char* language : {"English", "Korean", "Japanese"}) {
        std::map<int, size_t> paragraphs;
        const std::string file =
            std::string(VEYLA_GAME_DATA) + "/dialogue/" + language + "LobyText.csv";
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        const TextAsset table{file, {std::istreambuf_iterator<char>(in), {}}};
        for (const CsvRow& row : csvreader::Read(table)) {
            // std::get throws if the cell does not hold an int, so a malformed number fails the
            // test at once.
            const int step = std::get<int>(row.cells.at("EventNum"));
            if (step < 81 || step > 87) continue;
            // A step met for the first time starts at 0 in the map, so the numbers in the table
            // must run 0, 1, 2 and so on within each step, without gaps or repeats.
            EXPECT_EQ(std::get<int>(row.cells.at("SpeakNum")), static_cast<int>(paragraphs[step]))
                << language << " step " << step << ": paragraphs in order";
            // get_if gives null when the cell holds another type, so a paragraph that was read as
            // a number is reported with its line instead of throwing.
            const auto* text = std::get_if<std::string>(&row.cells.at("Speaker"));
            EXPECT_TRUE(text && !text->empty()) << language << " line " << row.line;
            paragraphs[step] += 1;
        }
        // A step missing from the table gets a count of 0 here and fails against its least number.
        for (const auto& [step, least] : leastParagraphs)
            EXPECT_GE(paragraphs[step], least) << language << " step " << step;
        // English comes first in the list of languages and so becomes the measure for the other
        // two; the order of that list matters.
        if (english.empty()) english = paragraphs;
        EXPECT_EQ(paragraphs, english) << language << " against English";
    }
}

}  // namespace

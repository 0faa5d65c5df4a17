/*
 * Plays out what follows a decided battle: the reward after a win, the retry and give-up questions
 * after a loss, the pause menu, the exit question and the fading message line. UiControl opens the
 * panels, and the BattleReGame on each panel carries out the answer, changing hearts or base
 * health and writing the save file. The tests check which panels are active, their texts, the
 * saved text and the achievements a fake service recorded. The heroine's health picks the branch:
 * above 0 GameEnd leads to the reward, at 0 or below to the loss. The service and the time scale
 * outlive a single test, so the fixture restores both.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/battle_re_game.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/house/loby_manager.hpp"
#include "game/services/games_service.hpp"
#include "game/services/google_play_support.hpp"
#include "game/story/last_end_talk.hpp"
#include "game/story/menu_controler.hpp"
#include "game/story/message_box.hpp"
#include "support/fake_games_service.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

namespace fs = std::filesystem;

// A battle on the Krampus map just decided: the heroine, the banner, the four questions and
// the reward panel, each a BattleReGame with its lines, the pause menu and the exit question.
class BattleEndTest : public WorldTest {
protected:
    BattleEndTest() {
        // The process id keeps test processes running at the same time from sharing a save
        // directory.
        dir = fs::temp_directory_path() / ("veyla-battle-end-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The save path and the fake service are set before the components exist, so that their
        // start-up already uses them.
        world.persistentDataPath = dir.string();
        GooglePlaySupport::UseService(&service);
        game = Object("GameManager")->AddComponent<GameManager>();
        game->map = MAP_VENGERS;
        game->country = Country::EngLand;
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        Object("SaveLoadControl")->AddComponent<SaveLoadControl>();
        support = Object("GooglePlaySupport")->AddComponent<GooglePlaySupport>();
        // Readable ids, so the tests can compare the recorded reports with plain words.
        support->Ids.achievement___take_the_bomb = "take_the_bomb";
        support->Ids.achievement_____i_send_comfort__be_strong = "comfort";
        Object("Light")->AddComponent<LightManager>();
        ui = Object("UiControl")->AddComponent<UiControl>();
        engine::GameObject* veyla = Object("Veyla");
        veyla->setTag("Player");
        heroine = veyla->AddComponent<Character>();
        heroine->Hp = 100;
        ui->End = Object("End")->AddComponent<engine::ui::Image>();
        ui->LoseSpeak = Panel("LoseSpeak");
        ui->PerfectLoseSpeak = Panel("PerfectLoseSpeak");
        ui->Regamespeak = Panel("Regamespeak");
        ui->Noregame = Panel("Noregame");
        ui->Noregame->AddComponent<engine::ui::Image>();
        // UiControl refers to the reward panel through its Image, so the tests reach the lines by
        // asking that image for its BattleReGame.
        engine::GameObject* reward = Panel("Battlequest");
        ui->Battlequest = reward->AddComponent<engine::ui::Image>();
        ui->pause = Object("PauseButton");
        ui->PauseObj = Object("PauseMenu");
        menu = ui->PauseObj->AddComponent<MenuControler>();
        menu->ContinueText = Line("Continue");
        menu->LanguageText = Line("Language");
        menu->EndText = Line("End");
        ui->PauseObj->SetActive(false);
        ui->LastTalkEnd = Object("LastTalkEnd");
        ui->LastTalkEnd->AddComponent<LastEndTalk>()->Text = Line("Question");
        ui->LastTalkEnd->SetActive(false);
        Frames(1);
        // After the record's start-up, which reads the (missing) save file.
        record->SaveLevel = 4;
        record->Heart = 2;
    }
    // The service is a member and is destroyed before the base class, so it is detached first and
    // nothing can reach it afterwards. The time scale is static: a test that ends paused would
    // otherwise leave time stopped for the next one.
    ~BattleEndTest() override {
        GooglePlaySupport::UseService(nullptr);
        engine::Time::setTimeScale(1.0f);
        fs::remove_all(dir);
    }

    engine::ui::Text* Line(const char* name) {
        return Object(name)->AddComponent<engine::ui::Text>();
    }
    // The panel is returned hidden, so a test that finds it active knows the code under test
    // opened it.
    engine::GameObject* Panel(const char* name) {
        engine::GameObject* panel = Object(name);
        auto* lines = panel->AddComponent<BattleReGame>();
        lines->FirstText = Line("First");
        lines->SecondText = Line("Second");
        lines->ThirdText = Line("Third");
        lines->FourText = Line("Four");
        panel->SetActive(false);
        return panel;
    }
    // Press and release get a frame each, so a second call counts as a new press. One call
    // therefore advances the world by two frames.
    void Esc() {
        world.input().Queue({engine::InputEvent::Type::KeyDown, {}, {}, engine::Key::Escape});
        Frames(1);
        world.input().Queue({engine::InputEvent::Type::KeyUp, {}, {}, engine::Key::Escape});
        Frames(1);
    }
    static BattleReGame& Of(const engine::Ref<engine::GameObject>& panel) {
        return *panel->GetComponent<BattleReGame>();
    }
    // A missing file gives an empty string, so a search in it fails and the test prints what was
    // read.
    std::string SaveFile() const {
        std::ifstream in(dir / SaveLoadControl::kFileName);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    FakeGamesService service;
    GameManager* game;
    PlayInformation* record;
    GooglePlaySupport* support;
    UiControl* ui;
    Character* heroine;
    MenuControler* menu;
};

TEST_F(BattleEndTest, AWinShowsTheRewardAndAFullHealthWinReportsTheMapOnce) {
    // Full health is 100 plus the bonus: with 40 the limit is 140, so 139 is not reported while
    // 140 and 300 are.
    const struct {
        int hpUp, hp;
        bool reported;
    } cases[] = {
        {0, 100, true}, {0, 99, false}, {40, 140, true}, {40, 139, false}, {40, 300, true}};
    for (const auto& c : cases) {
        // The list and the panel are reset for each row. The first, third and fifth row all expect
        // a report, so a map is reported once for each opening of the panel, not once for the
        // whole fixture.
        service.reported.clear();
        ui->Battlequest->gameObject().SetActive(false);
        record->PlayerHpUp = c.hpUp;
        heroine->Hp = c.hp;
        ui->GameEnd(true);
        ui->GameEnd(true);  // the banner's button pressed twice
        EXPECT_TRUE(ui->Battlequest->gameObject().activeSelf());
        EXPECT_EQ(service.reported, c.reported ? std::vector<std::string>{"take_the_bomb"}
                                               : std::vector<std::string>{})
            << c.hpUp << " " << c.hp;
    }
    BattleReGame& reward = *ui->Battlequest->GetComponent<BattleReGame>();
    EXPECT_EQ(reward.FirstText->text, "Veyla's base health has been increased by 2%.");
    EXPECT_EQ(reward.FourText->text, "8% Increase \n (Ad view)");
    EXPECT_FALSE(ui->LoseSpeak->activeSelf());
}

TEST_F(BattleEndTest, ThePlainRewardRaisesTheBaseHealthOnceAndGoesHome) {
    record->PlayerHpUp = 6;
    // Both flags start raised, so that battlestart being false later shows that going home cleared
    // it.
    game->battlestart = game->setgame = true;
    ui->GameEnd(true);
    BattleReGame& reward = *ui->Battlequest->GetComponent<BattleReGame>();
    reward.GolobyForBattle();
    // The second press must add nothing: 6 becomes 8, not 10.
    reward.GolobyForBattle();
    EXPECT_EQ(record->PlayerHpUp, 8);
    // The bonus is saved under the key PlayerHp. The comma in the searched text ends the number,
    // so 80 would not match.
    EXPECT_NE(SaveFile().find("\"PlayerHp\":8,"), std::string::npos) << SaveFile();
    EXPECT_FALSE(game->battlestart);
    EXPECT_TRUE(ui->golobyactive);
    // The house question of the next night is the house's own: the panel goes with the map.
    Frames(1);
    EXPECT_FALSE(ui->Battlequest);
}

TEST_F(BattleEndTest, ALossAsksToRetryOnceTheBannerIsDone) {
    heroine->Hp = 0;
    // While the defeat banner runs nothing opens.
    ui->golobyactive = true;
    ui->GameEnd(true);
    // Two seconds, twice the delay checked below, so a question that was merely waiting would have
    // opened by now.
    Frames(120);
    EXPECT_FALSE(ui->LoseSpeak->activeSelf());
    ui->golobyactive = false;
    ui->GameEnd(true);
    // GameEnd raises the same flag that blocked it above, so another press during the wait opens
    // nothing.
    EXPECT_TRUE(ui->golobyactive);
    // 58 frames stay just under a second and four more go just past it, which leaves room for the
    // exact frame on which the wait ends.
    Frames(58);
    EXPECT_FALSE(ui->LoseSpeak->activeSelf()) << "a second first";
    Frames(4);
    EXPECT_TRUE(ui->LoseSpeak->activeSelf());
    EXPECT_EQ(Of(ui->LoseSpeak).FirstText->text, "Would you like to try again?");
    EXPECT_EQ(Of(ui->LoseSpeak).SecondText->text, "(It consumes one life.)");
    // Refusing asks whether to give up.
    Of(ui->LoseSpeak).Viewperfectlosespeak();
    EXPECT_FALSE(ui->LoseSpeak->activeSelf());
    EXPECT_TRUE(ui->PerfectLoseSpeak->activeSelf());
    EXPECT_FALSE(ui->golobyactive);
    EXPECT_EQ(Of(ui->PerfectLoseSpeak).FirstText->text,
              "Would you like to give up the challenge again?");
    // Refusing the retry costs nothing yet. A heart is spent only when the give-up question is
    // confirmed.
    EXPECT_EQ(record->Heart, 2);
}

TEST_F(BattleEndTest, ALossWithNoHeartLeftOnlyShowsTheNotice) {
    record->Heart = 0;
    heroine->Hp = -12;
    game->country = Country::Japanese;
    ui->GameEnd(true);
    // A second and a half, past the same one-second wait.
    Frames(90);
    EXPECT_TRUE(ui->Noregame->activeSelf());
    EXPECT_FALSE(ui->LoseSpeak->activeSelf());
    EXPECT_EQ(Of(ui->Noregame).FirstText->text, "再ちょうせんは不可能です。");
    // Its button gives up: the last heart's game over reports the comfort, and keeps 0.
    Of(ui->Noregame).IamLose();
    EXPECT_EQ(service.reported, std::vector<std::string>{"comfort"});
    // Giving up at 0 leaves the count at 0, whereas ending a running battle still takes one.
    EXPECT_EQ(record->Heart, 0);
    EXPECT_NE(SaveFile().find("\"PlayerHeart\":0,"), std::string::npos) << SaveFile();
    EXPECT_FALSE(ui->gameObject().activeSelf());
    EXPECT_FALSE(ui->Noregame->activeSelf());
}

TEST_F(BattleEndTest, HeartsSpentByEachWayOut) {
    struct Case {
        const char* way;
        int hearts;
        int left;
    };
    // Both ways out take one heart. Giving up starts from 2 and 1 only, since at 0 it reports the
    // achievement instead, while ending the battle counts on below zero: 0 becomes -1 and -1
    // becomes -2.
    const Case cases[] = {{"give up", 2, 1},
                          {"give up", 1, 0},
                          {"end battle", 2, 1},
                          {"end battle", 0, -1},
                          {"end battle", -1, -2}};
    for (const Case& c : cases) {
        record->Heart = c.hearts;
        // The way out in the previous row switched this object off.
        ui->gameObject().SetActive(true);
        // Made a string so that == compares the text; two char pointers would compare addresses.
        const std::string way = c.way;
        if (way == "give up") {
            ui->PerfectLoseSpeak->SetActive(true);
            Of(ui->PerfectLoseSpeak).IamLose();
        } else {
            ui->Regamespeak->SetActive(true);
            // The exit question is reached from the pause, where time stands still. Ending the
            // battle has to start it again.
            engine::Time::setTimeScale(0.0f);
            Of(ui->Regamespeak).CloseGame();
            EXPECT_EQ(engine::Time::timeScale(), 1.0f);
            EXPECT_FALSE(game->battlestart);
        }
        EXPECT_EQ(record->Heart, c.left) << c.way << " with " << c.hearts;
        EXPECT_NE(SaveFile().find("\"PlayerHeart\":" + std::to_string(c.left) + ","),
                  std::string::npos)
            << SaveFile();
        // The list is not cleared between rows, so this covers every row so far.
        EXPECT_TRUE(service.reported.empty()) << "no achievement with a heart to spend";
        EXPECT_FALSE(ui->gameObject().activeSelf());
    }
}

TEST_F(BattleEndTest, ThePauseStopsTimeAndResumeGivesItBack) {
    game->battlestart = true;
    ui->pause->SetActive(true);
    // Opened beforehand so that OpenPause has a question to close.
    ui->Regamespeak->SetActive(true);
    // No frame runs in this test, so each change checked below happens inside the call itself.
    ui->OpenPause();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ui->PauseObj->activeSelf());
    EXPECT_FALSE(ui->Regamespeak->activeSelf());
    EXPECT_FALSE(ui->pause->activeSelf());
    EXPECT_EQ(menu->ContinueText->text, "Resume");
    EXPECT_EQ(menu->EndText->text, "Exit");
    // The battle's exit asks whether to end the battle, and its refusal comes back here.
    ui->regameObjOpen();
    EXPECT_FALSE(ui->PauseObj->activeSelf());
    EXPECT_EQ(Of(ui->Regamespeak).FirstText->text, "Do you want to end the battle?");
    Of(ui->Regamespeak).OpenPause();
    EXPECT_TRUE(ui->PauseObj->activeSelf());
    EXPECT_FALSE(ui->Regamespeak->activeSelf());
    menu->ClosePause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(ui->PauseObj->activeSelf());
    EXPECT_TRUE(ui->pause->activeSelf());
}

TEST_F(BattleEndTest, TheExitLabelTellsHouseFromBattleOnlyInKorean) {
    // Korean has one label for MAP_LOBY and another for a battle map. The English and Japanese
    // rows on MAP_LOBY and the Japanese one on MAP_ID show that those languages do not depend on
    // the map.
    const struct {
        Country country;
        MapType map;
        const char* label;
    } cases[] = {{Country::Korean, MAP_LOBY, "게임종료"},
                 {Country::Korean, MAP_ICE, "전투종료"},
                 {Country::EngLand, MAP_LOBY, "Exit"},
                 {Country::Japanese, MAP_ID, "終了"},
                 {Country::Japanese, MAP_LOBY, "終了"}};
    for (const auto& c : cases) {
        game->country = c.country;
        game->map = c.map;
        menu->SetText();
        EXPECT_EQ(menu->EndText->text, c.label);
    }
    // The last row was Japanese, so the other two labels must be Japanese as well.
    EXPECT_EQ(menu->ContinueText->text, "再開");
    EXPECT_EQ(menu->LanguageText->text, "言語");
}

TEST_F(BattleEndTest, InTheHousePauseWaitsForADoorWalkAndEscClosesIt) {
    game->map = MAP_LOBY;
    auto* house = Object("LobyManager")->AddComponent<LobyManager>();
    ui->pause->SetActive(true);
    // Lets the house start before its PauseClose is set, so that start-up cannot overwrite the
    // flag.
    Frames(1);
    house->PauseClose = true;
    Esc();
    EXPECT_FALSE(ui->PauseObj->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    house->PauseClose = false;
    Esc();
    EXPECT_TRUE(ui->PauseObj->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The exit question from the menu; Esc cancels it and the game goes on.
    ui->ViewLastEnd();
    EXPECT_FALSE(ui->PauseObj->activeSelf());
    EXPECT_EQ(ui->LastTalkEnd->GetComponent<LastEndTalk>()->Text->text,
              "Are you sure you want to end the game?");
    // The time scale is still 0 here, so Esc has to work while time stands still.
    Esc();
    EXPECT_FALSE(ui->LastTalkEnd->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleEndTest, TheMessageLineFadesByFrames) {
    auto* line = Object("Message")->AddComponent<engine::ui::Text>();
    line->color = {0.2f, 0.3f, 0.4f, 1.0f};
    line->text = "authored";
    auto* message = line->gameObject().AddComponent<MessageBox>();
    // The first frame empties the line, so the authored text is not left on screen.
    Frames(1);
    EXPECT_EQ(line->text, "");
    message->ShowMessageForTitle("Saved");
    EXPECT_EQ(line->text, "Saved");
    // This kind of message keeps the line's own colour, while ShowMessage below turns red up to 1.
    EXPECT_EQ(line->color.r, 0.2f);
    // Compares with exactly 0, so the fade has to end on 0 itself and not merely come close.
    const int frames = FramesUntil([&] { return line->color.a == 0.0f; });
    EXPECT_EQ(frames, 129) << "from the next frame on, one step a frame";
    // A red message; a long one stays.
    message->ShowMessage("No");
    EXPECT_EQ(line->color.r, 1.0f);
    // Follows at once on a message that fades. 300 frames are well beyond the 129 of a fade, so
    // full alpha at the end shows that the earlier fade no longer acts on the line.
    message->ShowMessageLong("Stays");
    Frames(300);
    EXPECT_EQ(line->color.a, 1.0f);
    EXPECT_EQ(line->text, "Stays");
}

}  // namespace
}  // namespace testbed

/*
 * Plays the bedtime sequence of the house through UiControl. Using the bed dims the light until
 * the question panel opens; declining restores the room, while accepting sends that night's figure
 * to the bed and then starts the loading. The fixture wires the house, camera, light and save
 * record by hand, and the tests advance simulated frames and read the outcome from those shared
 * components. The last test covers the retry of a battle, which spends a heart, saves and clears
 * the fighters.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/light_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/house/loby_manager.hpp"
#include "game/house/main_camera.hpp"
#include "support/world_fixture.hpp"

namespace testbed {
namespace {

// Veyla's room reduced to what the bed's sequence touches: the bed, one figure per night on
// a shelf above it, the two markers, the light and the question panel.
class BattleSetupTest : public WorldTest {
protected:
    BattleSetupTest() {
        record = Object("PlayInformation")->AddComponent<PlayInformation>();
        record->SaveLevel = 1;
        record->Heart = 5;
        game = Object("GameManager")->AddComponent<GameManager>();
        game->map = MAP_LOBY;
        game->country = Country::EngLand;
        camera = Object("Main Camera")->AddComponent<MainCamera>();
        light = Object("Light")->AddComponent<LightManager>();
        light->color = engine::Color::white();
        house = Object("LobyManager")->AddComponent<LobyManager>();
        house->VeylaBed = Object("Bed");
        house->VeylaBed->transform().setPosition({10, -20, 0});
        house->LittleTransform = Object("Shelf");
        // The two lists are paired by index and the loop bound of 7 is written out, so a new
        // figure needs a change in all three places. The figures stand one unit apart, from x =
        // -10 to x = -4 for LittleId.
        engine::Ref<engine::GameObject>* figures[] = {
            &house->LittlePierrot, &house->LittleQueen,  &house->LittleKrampus, &house->LittleSneak,
            &house->LittleTwin,    &house->LittleMister, &house->LittleId};
        const char* names[] = {"LittlePierrot", "LittleQueen",  "LittleKrampus", "LittleSneak",
                               "LittleTwin",    "LittleMister", "LittleId"};
        for (int i = 0; i < 7; ++i) {
            *figures[i] = Object(names[i]);
            (*figures[i])->transform().setPosition({-10.0f + i, 0, 0});
        }
        house->LittleId->SetActive(false);
        house->FirstPierrotMove = Object("FirstPierrotMove");
        house->SecondPierrotMove = Object("SecondPierrotMove");
        house->SecondPierrotMove->transform().setPosition({0, -20, 0});

        ui = Object("UiControl")->AddComponent<UiControl>();
        ui->Joystic = Object("Joystick");
        ui->Battlequest = Object("Battlequest")->AddComponent<engine::ui::Image>();
        ui->Battlequest->gameObject().SetActive(false);
        ui->BattlequestText = Object("BattlequestText")->AddComponent<engine::ui::Text>();
        ui->BattlequestSecondText = Object("Second")->AddComponent<engine::ui::Text>();
        ui->BattlequestThirdText = Object("Third")->AddComponent<engine::ui::Text>();
        Frames(1);
    }

    // Counts in frames of a sixtieth of a second and drops any fraction, so checks around a moment
    // leave a margin on both sides of it.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f)); }
    bool QuestionShown() const { return ui->Battlequest->gameObject().activeSelf(); }
    // Allowed to sleep before the night's battle, she uses her bed and the question comes up.
    void AskTheQuestion() {
        // Leave to sleep is granted on each call, so one test can ask repeatedly. The 3.6 s are
        // 216 frames, just past the moment the panel opens. A failed ASSERT returns from this
        // helper only, and the calling test carries on.
        house->CanSleep = true;
        ui->Setinbed();
        Seconds(3.6f);
        ASSERT_TRUE(QuestionShown());
    }

    PlayInformation* record = nullptr;
    GameManager* game = nullptr;
    MainCamera* camera = nullptr;
    LightManager* light = nullptr;
    LobyManager* house = nullptr;
    UiControl* ui = nullptr;
};

TEST_F(BattleSetupTest, TheBedDimsTheHouseForAboutThreeAndAHalfSecondsThenAsks) {
    house->CanSleep = true;
    ui->Setinbed();
    EXPECT_EQ(game->playerstate, PLAYER_CAMERA_MOVE);
    EXPECT_EQ(ui->TargetAppearTransform.get(), &house->VeylaBed->transform());
    EXPECT_FALSE(ui->Joystic->activeSelf());
    EXPECT_EQ(camera->MySize, 10.0f);

    // The two waits bracket the end of the dimming: after 192 frames the light is still above its
    // floor of 0.2, and 24 frames later it rests on it with the panel open.
    Seconds(3.2f);
    EXPECT_FALSE(QuestionShown());
    EXPECT_GT(light->color.r, 0.2f);
    Seconds(0.4f);
    EXPECT_TRUE(QuestionShown());
    EXPECT_FLOAT_EQ(light->color.r, 0.2f) << "clamped, not below";
    EXPECT_EQ(ui->BattlequestText->text, "First Day");
    EXPECT_EQ(ui->BattlequestSecondText->text, "I'm tired... Let's go to bed now?");
    EXPECT_EQ(ui->BattlequestThirdText->text, "(Enter the battle.)");
    EXPECT_LT(ui->Battlequest->color.r, 1.0f) << "the panel fades in from grey";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(ui->Battlequest->color.r, 1.0f);
}

TEST_F(BattleSetupTest, TheQuestionNamesTheNightAndSpeaksTheLanguage) {
    struct Case {
        int level;
        Country country;
        const char* title;
        const char* second;
    };
    // The last two rows show that title and sentence are chosen separately. Night 8 has no title
    // but still gets the sentence in the player's language; country value 5 has no sentence, yet
    // night 4 keeps its title. "unchanged" marks a text the sequence must leave alone.
    const Case cases[] = {
        {2, Country::Korean, "Second Day", "피곤해.. 이제 그만 잘까?"},
        {7, Country::Japanese, "Seventh Day", "もうねましょうか？"},
        {8, Country::EngLand, "unchanged", "I'm tired... Let's go to bed now?"},
        {4, static_cast<Country>(5), "Fourth Day", "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        record->SaveLevel = c.level;
        game->country = c.country;
        ui->BattlequestText->text = "unchanged";
        ui->BattlequestSecondText->text = "unchanged";
        AskTheQuestion();
        EXPECT_EQ(ui->BattlequestText->text, c.title);
        EXPECT_EQ(ui->BattlequestSecondText->text, c.second);
        // Declining resets the room for the next row. The light needs about 2.5 s to return, so 3
        // s lets it finish before the bed dims it again.
        ui->NonSetBattle();
        Seconds(3.0f);
    }
}

TEST_F(BattleSetupTest, DecliningBringsTheLightAndTheControlsBackInAboutTwoAndAHalfSeconds) {
    AskTheQuestion();
    ui->NonSetBattle();
    EXPECT_FALSE(QuestionShown());
    EXPECT_TRUE(ui->Joystic->activeSelf());
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
    EXPECT_EQ(camera->MySize, 20.0f);
    Seconds(2.2f);
    EXPECT_LT(light->color.r, 1.0f);
    Seconds(0.4f);
    EXPECT_GE(light->color.r, 1.0f);
}

TEST_F(BattleSetupTest, WithoutLeaveToSleepTheBedNeitherDimsNorAsks) {
    // Nothing dims and nothing is asked: the bed only talks.
    ui->Setinbed();
    // Longer than the 3.6 s within which an allowed sleeper gets the question, so a panel that
    // merely came late would be caught too.
    Seconds(4.0f);
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(game->playerstate, PLAYER_IDLE);
    EXPECT_FLOAT_EQ(light->color.r, 1.0f);
}

TEST_F(BattleSetupTest, AcceptingSendsTheNightsFigureOntoTheBedThenLoadsTheMap) {
    AskTheQuestion();
    ui->SetBattle();
    EXPECT_FALSE(QuestionShown());
    EXPECT_EQ(game->playerstate, PLAYER_CAMERA_MOVE);
    engine::Transform& pierrot = house->LittlePierrot->transform();
    Seconds(4.1f);
    // The target has passed from the bed to the figure by now. The fixture gives the first marker
    // no position, so its height of -5, five below the figures, is set by the sequence itself.
    EXPECT_EQ(ui->TargetAppearTransform.get(), &pierrot);
    EXPECT_FLOAT_EQ(house->FirstPierrotMove->transform().position().y, -5.0f);
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(pierrot.position().y, -5.0f) << "walked down to the first marker";

    // The leap lands on the bed; three seconds later the black screen and the loading.
    Seconds(12.0f);
    EXPECT_NEAR(pierrot.position().x, 10.0f, 0.5f);
    EXPECT_NEAR(pierrot.position().y, -20.0f, 0.5f);
    Seconds(3.5f);
    EXPECT_EQ(game->playerstate, PLAYER_LOADING);
}

TEST_F(BattleSetupTest, TheSeventhNightShowsItsHiddenFigureAndSkipsTheWalkOffTheShelf) {
    record->SaveLevel = 7;
    AskTheQuestion();
    ui->SetBattle();
    EXPECT_TRUE(house->LittleId->activeSelf());
    EXPECT_TRUE(camera->MainCameraUpView);
    // The figure starts at (-4, 0) and the bed is at (10, -20), so a direct run shows in both
    // coordinates at once: y falls while x grows.
    const engine::Vector3 shelf = house->LittleId->transform().position();
    Seconds(2.5f);
    // Already running for the bed at speed 14, not first down to the first marker.
    EXPECT_LT(house->LittleId->transform().position().y, shelf.y);
    EXPECT_GT(house->LittleId->transform().position().x, shelf.x);
}

TEST_F(BattleSetupTest, AcceptingOnANightWithoutABattleChangesNothing) {
    record->SaveLevel = 8;
    AskTheQuestion();
    ui->SetBattle();
    EXPECT_TRUE(QuestionShown());
    EXPECT_EQ(game->playerstate, PLAYER_CAMERA_MOVE);
    const engine::Vector3 before = house->LittlePierrot->transform().position();
    // On the first night the figure has reached the marker about 6 s after accepting, so 10 s at
    // an unchanged height shows that no walk began.
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(house->LittlePierrot->transform().position().y, before.y);
}

TEST_F(BattleSetupTest, ARetryCostsAHeartAndClearsTheFightersWhileNoHeartLeftGivesUp) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("veyla-retry-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    world.persistentDataPath = dir.string();
    Object("SaveLoadControl")->AddComponent<SaveLoadControl>();
    Frames(1);
    game->map = MAP_PIERROT;
    engine::GameObject* boss = Object("Boss");
    boss->transform().SetParent(&ui->transform());
    record->Heart = 1;
    ui->StartPierrotMap(true);
    EXPECT_EQ(record->Heart, 0);
    // Read before another frame runs, so the save has to be written within the call itself. A
    // missing file gives an empty string, which fails the search below.
    std::ifstream saved(dir / SaveLoadControl::kFileName);
    const std::string line((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(line.find("\"PlayerHeart\":0,"), std::string::npos) << "the spent heart is saved";
    Frames(1);
    EXPECT_EQ(ui->transform().childCount(), 0);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 20.0f);

    // No heart left: the game is given up instead; nothing is cleared here, and the battle
    // controller goes with the old scene.
    engine::GameObject* veyla = Object("Veyla");
    veyla->transform().SetParent(&ui->transform());
    ui->StartPierrotMap(true);
    EXPECT_EQ(record->Heart, 0);
    Frames(1);
    // The boss left with the first retry, so the one child counted here is Veyla's object.
    EXPECT_EQ(ui->transform().childCount(), 1) << "nothing cleared";
    EXPECT_FALSE(ui->gameObject().activeSelf());
    // Reached even after a failed check, because an EXPECT does not end the test.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace testbed

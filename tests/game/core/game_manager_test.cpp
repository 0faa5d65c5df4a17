/*
 * Runs the GameManager in a small test world and checks how it counts time and nights. The fixture
 * points the save folder at a temporary directory, so a level-up really writes a file there. The
 * tests set public fields by hand, let frames pass and read the same fields back. A first frame
 * has to pass before the battle flags are set, because the manager's start clears setgame.
 */
#include "game/core/game_manager.hpp"

#include <filesystem>

#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "support/world_fixture.hpp"

namespace {

namespace fs = std::filesystem;

class GameManagerTest : public testbed::WorldTest {
protected:
    GameManagerTest() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("veyla-gm-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        world.persistentDataPath = dir.string();
        engine::GameObject* o = Object("GameManager");
        game = o->AddComponent<GameManager>();
        record = o->AddComponent<PlayInformation>();
        o->AddComponent<SaveLoadControl>();
    }
    ~GameManagerTest() override { fs::remove_all(dir); }

    void RunBattleFrames(int n) {
        game->battlestart = game->setgame = true;
        Frames(n);
    }

    fs::path dir;
    GameManager* game;
    PlayInformation* record;
};

TEST_F(GameManagerTest, LevelUpRaisesOnlyTheNightsFirstWinAndAlwaysSaves) {
    struct Case {
        MapType map;
        int before, after;
    } cases[] = {
        {MAP_PIERROT, 1, 2}, {MAP_ICE, 2, 3},    {MAP_ICE, 3, 3},     {MAP_ID, 7, 8},
        {MAP_LOBY, 3, 3},    {MAP_ENDING, 8, 8}, {MAP_VENGERS, 1, 1},
    };
    Frames(1);
    for (const Case& c : cases) {
        // The old file goes first, so the one found below can only come from this LevelUp, even in
        // rows where the level stays put, such as MAP_ICE at 3.
        fs::remove(dir / SaveLoadControl::kFileName);
        game->map = c.map;
        record->SaveLevel = c.before;
        game->LevelUp();
        EXPECT_EQ(record->SaveLevel, c.after) << "map " << c.map << " at night " << c.before;
        EXPECT_TRUE(fs::exists(dir / SaveLoadControl::kFileName));
    }
}

// Steps of 0.02 use up 1.0 in 50 frames on paper, but the float sum is still a little above zero
// then, so the lock opens one frame later.
TEST_F(GameManagerTest, TheSummonLockFirstReachesZeroAfterFiftyOneFramesOfBattle) {
    Frames(1);
    game->NpcSummonCount = 1.0f;
    RunBattleFrames(50);
    EXPECT_GT(game->NpcSummonCount, 0.0f);
    RunBattleFrames(1);
    EXPECT_LE(game->NpcSummonCount, 0.0f);
}

TEST_F(GameManagerTest, ASlideIsAllowedAgainTwoHundredFiftyTwoFramesLater) {
    Frames(1);
    game->SliddingRemainTime = 5.0f;
    // 250 steps of 0.02 make 5.0; frame 251 takes the rest below zero and frame 252 sets it to
    // exactly 0, hence the exact comparison.
    RunBattleFrames(251);
    EXPECT_LT(game->SliddingRemainTime, 0.0f);  // a float sum stops just short
    RunBattleFrames(1);
    EXPECT_EQ(game->SliddingRemainTime, 0.0f);
}

TEST_F(GameManagerTest, TimersRunOnlyInAControlledRunningBattle) {
    Frames(1);
    game->BearSummonRemainTime = 20.0f;
    game->battlestart = true;
    game->setgame = false;
    Frames(10);
    EXPECT_EQ(game->BearSummonRemainTime, 20.0f);
    game->setgame = true;
    game->GameEnd = true;
    Frames(10);
    EXPECT_EQ(game->BearSummonRemainTime, 20.0f);
    game->GameEnd = false;
    // Paused, the doll cool-downs wait; the summon lock still runs down.
    engine::Time::setTimeScale(0.0f);
    game->NpcSummonCount = 1.0f;
    Frames(10);
    EXPECT_EQ(game->BearSummonRemainTime, 20.0f);
    EXPECT_LT(game->NpcSummonCount, 1.0f);
    engine::Time::setTimeScale(1.0f);
    Frames(10);
    // Ten frames at 0.02 each: 20 - 0.2 = 19.8.
    EXPECT_NEAR(game->BearSummonRemainTime, 19.8f, 1e-4f);
}

TEST_F(GameManagerTest, AdvertisementClocksFallOncePerBeatButNotWhilePaused) {
    record->PlayerAdsTime = 10;
    record->DollAdsTime = 1;
    Frames(61);  // the beat fires once more than a second has gathered
    EXPECT_EQ(record->PlayerAdsTime, 9);
    EXPECT_EQ(record->DollAdsTime, 0);
    Frames(61);
    EXPECT_EQ(record->PlayerAdsTime, 8);
    EXPECT_EQ(record->DollAdsTime, 0);
    engine::Time::setTimeScale(0.0f);
    Frames(300);
    EXPECT_EQ(record->PlayerAdsTime, 8);
}

TEST(SceneTable, NamesTheMapOfEverySceneAndNothingElse) {
    const std::pair<const char*, MapType> scenes[] = {
        {"TitleScene", MAP_NONE}, {"Loby_Scene", MAP_LOBY},    {"PierrotMap", MAP_PIERROT},
        {"IceMap", MAP_ICE},      {"VengersMap", MAP_VENGERS}, {"Idelsutein", MAP_IDELSUTEIN},
        {"gred", MAP_GRED},       {"Envy", MAP_ENVY},          {"Id", MAP_ID},
        {"Endding", MAP_ENDING},
    };
    for (auto& [name, expected] : scenes) {
        // MAP_ENDING is a wrong answer for the first nine rows, so a lookup that reports success
        // without writing the map is caught.
        MapType map = MAP_ENDING;
        ASSERT_TRUE(GameManager::MapOfScene(name, map)) << name;
        EXPECT_EQ(map, expected) << name;
    }
    MapType map = MAP_ICE;
    EXPECT_FALSE(GameManager::MapOfScene("Ending", map));
    EXPECT_EQ(map, MAP_ICE);
}

}  // namespace

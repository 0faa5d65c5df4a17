#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "game/core/game_types.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army.hpp"

namespace engine {
class AsyncOperation;
}

// The central game-flow controller: which map is loaded, whether a battle runs and the
// player has control, the boss and the minions, the display language, the summon and slide
// cool-downs, the one-second beat, every scene load, the result screens and the level-up.
class GameManager : public engine::Component, public engine::Singleton<GameManager> {
public:
    Country country = Country::Korean;
    float zeroTime = 0.0f;
    float beatTime = 1.0f;
    PlayerState playerstate = PLAYER_IDLE;
    // The summon and slide timers count frames, not seconds: 0.02 comes off every frame
    // whatever the frame's length, so at 60 frames a cool-down of 20 lasts about 16.7 s.
    float NpcSummonCount = 1.0f;
    float BearSummonRemainTime = 0.0f;
    float RabbitSummonRemainTime = 0.0f;
    float FoxSummonRemainTime = 0.0f;
    float SliddingRemainTime = 0.0f;
    // What a summon or a slide sets its timer to; the covers show the share still left.
    static constexpr float kBearCooldown = 20.0f, kRabbitCooldown = 30.0f, kFoxCooldown = 30.0f;
    static constexpr float kSlideCooldown = 5.0f;
    bool Debugging = false;
    bool battlestart = false;
    bool setgame = false;
    engine::Ref<::Enermy> Enermy;
    std::vector<engine::Ref<EnermyArmy>> Armies;
    MapType map = MAP_NONE;
    bool GameEnd = false;

    GameManager();
    void Start() override;
    void Update() override;

    // One beat: the per-second step of every combatant and the advertisement clocks.
    void TimePass();
    void SetLoad(const std::string& scene, bool pass);
    void GOLoby(bool pass);
    void FastGoLoby();
    void SetNormal();
    void Victory();
    void Lose();
    void LevelUp();
    // Discards the long-lived controllers and returns to the title screen (the game over,
    // closing a battle from its menu, the end of the credits).
    void TitleReset();

    // The map of a scene name; MAP_NONE for a name that is no map.
    static bool MapOfScene(const std::string& scene, MapType& map);

private:
    engine::Routine LoadScene(std::string scene, bool pass);
    engine::Routine ResultScreen(bool victory);
    void OnSceneLoaded(const std::string& scene, bool pass);
    void ResetSummons();
    void EnterHouse(bool pass);
    void EnterBattleMap(MapType map, bool pass);
    void RunFrameTimers();
};

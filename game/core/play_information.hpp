#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"

// The one in-memory copy of everything that outlives a scene change or a restart: the story
// position, the lives, the day/night state, the language, the market's health bonuses, the
// advertisement waiting times and the finished play-throughs. Every other controller reads
// and writes it directly; SaveLoadControl copies it to and from the save file.
class PlayInformation : public engine::Component, public engine::Singleton<PlayInformation> {
public:
    // 1..7: the night whose boss is fought next; 8: all seven beaten.
    int SaveLevel = 0;
    // Lives left. Only exactly 0 brings a new game back; a heart spent below 0 (a battle
    // closed from its menu with none left) is kept as it is.
    int Heart = 0;
    bool GameOver = false;
    bool GameActive = false;
    // 1 when the house was last seen by day, 0 at night. Saved under "SetBattle".
    int midnight = 0;
    // 0 = not chosen yet, 1 Korean, 2 English, 3 Japanese.
    int Language = 0;
    int PlayerHpUp = 0;
    int NpcHpUp = 0;
    int PlayerAdsTime = 0;
    int DollAdsTime = 0;
    int PlayTime = 0;

    void Start() override;
};

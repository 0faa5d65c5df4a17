#pragma once

#include "game/battle/map_item.hpp"

// The life of something lying on a battle map, counted in beats of one second: a cannonball,
// a fire or water ball, a mirror, a jewel, money, a magic doll or a time bomb. Picking it up
// sets remainTime to 0, so it goes at its next count; one dropped by the heroine or thrown
// out by a boss starts with 13 beats. Items placed on the map by the scene are authored with
// 99999, so they wait for the fight however long the story talks.
class ItemLife : public MapItem {
public:
    float zeroTime = 0.0f;  // seconds since the last beat
    float beatTime = 1.0f;  // seconds per beat
    int remainTime = 13;    // beats left

    void SetRemainTime(int beats) override { remainTime = beats; }

protected:
    // Counts `dt` seconds and says whether the item is to go: remainTime as it stood before
    // this count was 0 or less. So an item with 1 beat left goes one beat later, one with 0
    // at once.
    bool CountBeats(float dt);
};

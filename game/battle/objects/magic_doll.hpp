#pragma once

#include "game/battle/objects/lying_item.hpp"
#include "game/battle/player_control.hpp"

// One of the six special dolls of the Id map, carried to the magic circle that fits it.
class MagicDoll : public LyingItem {
public:
    GetDollSet getdollset = Doll_S1;

    int Variant() const override { return getdollset; }
};

#pragma once

#include "game/battle/character.hpp"

// The boss of the current battle. The game manager holds it, the loading screen and the
// music controller ask whether one exists; its chase, attacks and damage rules arrive with
// the battles.
class Enermy : public Character {
public:
    bool Die = false;  // set once the boss is beaten
};

#pragma once

#include "game/battle/character.hpp"

// A minion a boss has thrown onto the map. The game manager keeps the living ones in
// `Armies`; their behaviour arrives with the battles.
class EnermyArmy : public Character {};

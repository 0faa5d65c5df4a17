#pragma once

#include "game/battle/objects/lying_item.hpp"

// A time bomb of the Vengers map, set into a present to blow it up under Krampus.
class TimeBomb : public LyingItem {};

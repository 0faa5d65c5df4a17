#pragma once

#include "game/battle/objects/lying_item.hpp"

// A coin of the Envy map, dropped into a container to blow it up under Envy.
class Money : public LyingItem {};

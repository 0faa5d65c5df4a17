#pragma once

#include "game/battle/objects/lying_item.hpp"

// The Ice map's mirror. Carried, it turns the Ice Queen's lances back at her (the lance
// looks at the heroine's hands when it reaches her); lying on the map it waits to be picked up.
class Mirror : public LyingItem {};

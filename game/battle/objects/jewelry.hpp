#pragma once

#include "game/battle/map_item.hpp"
#include "game/battle/objects/lying_item.hpp"

// A jewel of the Idelsutein map: a diamond, an emerald or a ruby, each for the statue of its
// own kind.
class Jewelry : public LyingItem {
public:
    JewelryType jwerlytype = DIAMOND;

    int Variant() const override { return jwerlytype; }
};

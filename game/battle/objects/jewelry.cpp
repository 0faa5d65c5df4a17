/*
 * Registers the jewel kinds and adds jwerlytype to the fields a LyingItem has.
 */
#include "game/battle/objects/jewelry.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_ENUM(JewelryType, DIAMOND, EMERALD, LUBY);

VEYLA_COMPONENT(Jewelry) {
    r.field("jwerlytype", &Jewelry::jwerlytype);
    r.inherits<LyingItem>();
}

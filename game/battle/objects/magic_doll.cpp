/*
 * Registers getdollset beside the fields and operation of LyingItem.
 */
#include "game/battle/objects/magic_doll.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(MagicDoll) {
    r.field("getdollset", &MagicDoll::getdollset);
    r.inherits<LyingItem>();
}

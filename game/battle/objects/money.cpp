/*
 * Registers Money for reflection as a LyingItem, adding no fields of its own.
 */
#include "game/battle/objects/money.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(Money) {
    r.inherits<LyingItem>();
}

/*
 * Registers TimeBomb for reflection as a LyingItem, adding no fields of its own.
 */
#include "game/battle/objects/time_bomb.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(TimeBomb) {
    r.inherits<LyingItem>();
}

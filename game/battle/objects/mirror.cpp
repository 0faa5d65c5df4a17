/*
 * Registers Mirror for reflection as a LyingItem, adding no fields of its own.
 */
#include "game/battle/objects/mirror.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(Mirror) {
    r.inherits<LyingItem>();
}

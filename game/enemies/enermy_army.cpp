/*
 * Registers the minion component, which adds no fields to Character's.
 */
#include "game/enemies/enermy_army.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(EnermyArmy) {
    r.inherits<Character>();
}

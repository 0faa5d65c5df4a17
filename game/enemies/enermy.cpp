/*
 * Registers the boss component: everything Character registers, plus the Die flag.
 */
#include "game/enemies/enermy.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(Enermy) {
    r.inherits<Character>();
    r.field("Die", &Enermy::Die);
}

/*
 * Registers the ending map's marker component, with no fields or operations.
 */
#include "game/story/end_controler.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(EndControler) {}

/*
 * Registers the shared use state of map objects for reflection.
 */
#include "game/battle/object.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_ENUM(ObjState, OBJ_IDLE, OBJ_ACTIVE, OBJ_PREPARE, OBJ_PREPARETWO);

VEYLA_COMPONENT(Object) {
    r.field("objstate", &Object::objstate);
}

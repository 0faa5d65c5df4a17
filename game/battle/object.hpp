#pragma once

#include "engine/core/component.hpp"

// Where a map object is in its use; its animation controller shows the matching animation.
enum ObjState {
    OBJ_IDLE = 0,
    OBJ_ACTIVE = 1,
    OBJ_PREPARE = 2,
    OBJ_PREPARETWO = 3,
};

// The base of the objects the heroine uses where they stand: the places of the battle maps
// and the house's story objects.
class Object : public engine::Component {
public:
    ObjState objstate = OBJ_IDLE;
};

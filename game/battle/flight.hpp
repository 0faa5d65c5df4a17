#pragma once

#include "engine/core/transform.hpp"
#include "engine/core/vector.hpp"

// How the game's missiles and beams point and fly. A flying thing is drawn nose along its own
// x axis, so pointing it means turning it about z, and flying it means stepping along a
// direction given in its own axes: a missile's MoveVec of (1, 0, 0) flies it nose first.

// The turn about z, in degrees, that points an x axis from `from` at `to` (0 straight right,
// 90 straight up).
float DegreesToward(engine::Vector3 from, engine::Vector3 to);

// One fixed step of `speed` units a second along `local`, turned by the object's own angle
// about z.
void FlyAlong(engine::Transform& flying, engine::Vector3 local, float speed);

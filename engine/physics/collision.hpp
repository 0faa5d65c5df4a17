#pragma once

#include "engine/core/vector.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody2D;

// What a solid contact tells each side. Seen from the receiving object: `collider` is the
// one that hit it and `otherCollider` its own, as in the engine this game was written for.
struct Collision {
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    GameObject* gameObject = nullptr;  // the object of `collider`
    Rigidbody2D* rigidbody = nullptr;  // the body `collider` moves with, if any
    Vector2 relativeVelocity;          // velocity of `collider` minus the receiver's
};

}  // namespace engine

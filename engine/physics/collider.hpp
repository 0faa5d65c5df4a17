#pragma once

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/vector.hpp"

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

// A 2D shape on an object: solid, or a trigger that only reports what overlaps it.
//
// The fields are plain: the physics world compares them with what it last built before
// every step, so a change written anywhere (game code, scene data, a script) takes effect
// on the next step. Switching the collider off (`setEnabled(false)`) or its object ends
// its contacts with exit callbacks on that step; destroying it ends them silently, because
// the objects it touched may be going in the same frame.
class Collider : public Component {
public:
    Vector2 offset;  // from the object's position, in its own (scaled, turned) axes
    bool isTrigger = false;

    ~Collider() override;

    // The rigid body this collider moves with: on its own object, else the nearest parent's.
    Rigidbody2D* attachedRigidbody() const;

    void Awake() override;

protected:
    Collider() = default;
    Collider(const Collider& other)
        : Component(other), offset(other.offset), isTrigger(other.isTrigger) {}

private:
    friend class PhysicsWorld;
    friend struct ShapeKey;
    // The shape's width and height (a disc: its radius twice) under `scale`, never below a
    // thousandth: Box2D cannot build a shape with no area.
    virtual Vector2 ScaledExtent(Vector2 scale) const = 0;
    virtual bool isCircle() const { return false; }

    PhysicsWorld* physics_ = nullptr;  // set while the physics world knows this collider
};

}  // namespace engine

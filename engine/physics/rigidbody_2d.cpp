/*
 * Exposes a body's tunable fields to reflection and turns gameplay calls into state stored on the
 * component. Awake registers the body with its world's PhysicsWorld, and the destructor takes it
 * out again. Between the two, forces and move targets are only recorded here; no Box2D body is
 * touched.
 */
#include "engine/physics/rigidbody_2d.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_ENUM(RigidbodyType2D, RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic,
           RigidbodyType2D::Static);

VEYLA_COMPONENT(Rigidbody2D) {
    r.field("bodyType", &Rigidbody2D::bodyType);
    r.field("mass", &Rigidbody2D::mass);
    r.field("linearDrag", &Rigidbody2D::linearDrag);
    r.field("angularDrag", &Rigidbody2D::angularDrag);
    r.field("gravityScale", &Rigidbody2D::gravityScale);
    r.field("freezeRotation", &Rigidbody2D::freezeRotation);
    r.field("velocity", &Rigidbody2D::velocity);
}

// The physics link, pending force and move target keep their defaults, so a copy starts
// unregistered and its destructor removes nothing.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      bodyType(other.bodyType),
      mass(other.mass),
      linearDrag(other.linearDrag),
      angularDrag(other.angularDrag),
      gravityScale(other.gravityScale),
      freezeRotation(other.freezeRotation),
      velocity(other.velocity) {}

Rigidbody2D::~Rigidbody2D() {
    if (physics_) physics_->Remove(*this);
}

void Rigidbody2D::Awake() {
    PhysicsWorld::For(gameObject().world()).Add(*this);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Force) {
        pendingForce_ += force;
    } else if (bodyType == RigidbodyType2D::Dynamic && mass > 0.0f) {
        // An impulse of 6 on a mass of 2 adds 3; the mass test above rules out dividing by zero.
        velocity += force / mass;
    }
}

void Rigidbody2D::MovePosition(Vector2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

}  // namespace engine

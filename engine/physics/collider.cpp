/*
 * Ties a collider to its world's physics: Awake registers it, the destructor takes it out.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(Collider) {
    r.field("offset", &Collider::offset);
    r.field("isTrigger", &Collider::isTrigger);
}

Collider::~Collider() {
    // Null if Awake never ran or the physics world was destroyed first.
    if (physics_) physics_->Remove(*this);
}

void Collider::Awake() {
    PhysicsWorld::For(gameObject().world()).Add(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

}  // namespace engine

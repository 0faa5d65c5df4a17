#pragma once

#include "engine/core/component.hpp"
#include "engine/core/vector.hpp"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// Moves its object under the physics step.
//
// Dynamic bodies fall, collide and write their pose back to the transform after each step;
// moving their transform teleports them. Kinematic bodies follow their transform (a figure
// moved by its path-finding agent) and move on their own only by `velocity` or
// `MovePosition`. Static bodies stay where their transform puts them.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    bool freezeRotation = false;
    // Read after each step; written velocities apply on the next one.
    Vector2 velocity;

    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    // A force acts through the next step; an impulse changes `velocity` at once (mass-scaled).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vector2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }
    // Arrives at `position` by the end of the next step, sweeping through what lies between
    // (triggers on the way report); the body's own velocity is kept.
    void MovePosition(Vector2 position);

    void Awake() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    Vector2 pendingForce_;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;
};

}  // namespace engine

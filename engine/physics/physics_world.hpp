#pragma once

#include <memory>

#include "engine/core/world.hpp"

namespace engine {

class Collider;
class Rigidbody2D;

// The 2D simulation of one World, as an engine System: each fixed step it carries the
// transforms into the bodies, steps, writes dynamic bodies back and reports contacts.
//
// It is made when the first collider or rigid body of a world wakes and goes away with the
// last one, so a world without physics pays nothing.
class PhysicsWorld final : public System {
public:
    // The physics of `world`, made if it has none yet.
    static PhysicsWorld& For(World& world);
    // The physics of `world`, or nullptr if nothing in it has a collider or body.
    static PhysicsWorld* Find(const World& world);

    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep() override;

    // Used by Collider and Rigidbody2D.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);

    // What the queries of Physics2D need before they look: the bodies whose transforms
    // changed since the last sync at their places (rescaled fixtures rebuilt), and fixtures
    // for the colliders added or switched on since. Other field changes wait for the step.
    void SyncForQueries();
    struct State;
    State& state() { return *state_; }

private:
    explicit PhysicsWorld(World& world);
    // Brings every body to its transform's place.
    void SyncTransforms();
    // Rebuilds the fixtures whose collider changed a field, scale or layer, or switched.
    void SyncColliders();
    void ApplyRigidbodies(float dt);
    void WriteBack();

    World& world_;
    std::unique_ptr<State> state_;
};

}  // namespace engine

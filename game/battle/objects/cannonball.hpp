#pragma once

#include "engine/core/component.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "game/battle/objects/item_life.hpp"

class Canon;

// A cannonball of the Pierrot map. Lying on the map it is a pick-up; fired from a cannon
// (active) it flies under the physics engine and bursts on the first wall or thing it meets,
// hurting the boss for 400 when that is what it met. It passes the cannon, the cannonballs
// lying about, the dolls and the minions.
//
// Its life counts every frame, not every fixed step: a fired ball lives at most 20 beats, a
// dropped one 13.
class Cannonball : public engine::Component, public ItemLife {
public:
    bool active = false;  // fired from a cannon
    engine::Ref<engine::Rigidbody2D> objectRigidobody2d;

    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Fired from `canon`: from its barrel's mouth, pushed once along its myvec.
    void StartBound(Canon& canon);

    void SetRotate(bool /*spinning*/) override {}  // a cannonball lies still
    void StopAllCorutine() override { StopAllRoutines(); }

private:
    // The burst where the ball is, left on what it hit, and the ball is gone.
    void Explode(engine::GameObject& hit);
    // What a fired ball flies through: the cannon and the balls lying about.
    static bool PassesThrough(const engine::GameObject& other);
};

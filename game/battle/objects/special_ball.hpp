#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template_ref.hpp"
#include "game/battle/map_item.hpp"
#include "game/battle/objects/item_life.hpp"

// A fire or water ball of the Greed map. Lying about it spins for its first two seconds and
// lasts 13 beats; thrown (Active) it never runs out in the air. A thrown ball that meets the
// twins hurts them for 500 when it is the other element (water on the fire form, fire on the
// ice form) and heals them by 100 when it is their own, and is gone either way.
class SpecialBall : public engine::Component, public ItemLife {
public:
    engine::TemplateRef InitObj;      // the hit burst
    engine::TemplateRef InitHealObj;  // the heal sparkle over the boss
    bool Active = false;              // thrown and in flight
    BallType Balltype = BALL_FIRE;
    bool Rotate = false;

    // Its life is set as the ball is made (Awake, not Start), so a throw that sets remainTime
    // to 0 right after making it keeps its 0: a ball that misses goes once it lands.
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine StopRotate();
    void DestroyThis();

    void SetRotate(bool spinning) override { Rotate = spinning; }
    void StopAllCorutine() override { StopAllRoutines(); }
    int Variant() const override { return Balltype; }
    bool InFlight() const override { return Active; }
    void SetInFlight(bool flying) override { Active = flying; }
};

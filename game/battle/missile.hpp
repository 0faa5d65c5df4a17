#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/vector.hpp"

// A doll's shot: the rabbit's special missile, which always flies at the boss and knocks an
// item loose when it strikes, or the fox's fire, which flies at her target and also burns any
// minion it meets on the way. Each fixed step it turns toward a point above its target
// (5 above the boss's feet, 2 above anything else) and flies forward along its own x axis; it
// lives 300 steps (50 on the Envy map), and a destroyed target only stops the homing.
//
// Where it ends it leaves its hit effect, SecondObj, which carries a Missile of its own marked
// SecondEffet and Stop: it hangs still for 30 steps and hits nothing.
class Missile : public engine::Component {
public:
    engine::Vector3 MoveVec{1, 0, 0};  // forward in its own frame
    engine::Ref<engine::GameObject> TarObj;
    int LimitTime = 300;  // fixed steps left
    int MissilePower = 0;
    float MissileSpeed = 0.0f;  // units per second
    bool SpecialMissile = false;
    bool Stop = false;
    bool SecondEffet = false;
    engine::TemplateRef SecondObj;
    engine::Vector3 targetPos;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine DestroyMissile();
    void EmergencyDestroy();

private:
    void HitBoss(engine::GameObject& boss);
    void LeaveHitEffect();
    // Once it has struck, the rest of its last frame hits nothing more: without this a fox-fire
    // ending on the boss could still burn a minion in the fixed steps before it goes.
    bool spent_ = false;
};

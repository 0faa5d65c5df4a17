/*
 * Flies a shot at its target and settles what it strikes. Each fixed step steers, moves and ages
 * it; a trigger contact either hurts the boss it was aimed at or, for an ordinary shot, a minion
 * in its way. Both strikes set spent_ first and end in EmergencyDestroy, which leaves the hit
 * effect. That effect may carry this same component, with flags that keep it still and harmless.
 */
#include "game/battle/missile.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/flight.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"
#include "game/enemies/enermy_army.hpp"

void Missile::Start() {
    // Start sets the count anew, so a LimitTime filled in beforehand does not last; the effect's
    // branch gives the same 30 as LeaveHitEffect.
    if (SecondEffet)
        LimitTime = 30;
    else
        LimitTime = GameManager::Instance()->map == MAP_ENVY ? 50 : 300;
}

void Missile::FixedUpdate() {
    engine::Transform& at = transform();
    // 1.-2. Homing, then forward along its own x axis.
    if (!Stop) {
        if (TarObj) {
            const float above = TarObj->CompareTag("Enemy") ? 5.0f : 2.0f;
            // For a boss at (10, 0) the aim is (10, 5), so a missile at (0, 5) turns to 0 degrees
            // and flies level.
            const engine::Vector3 aim = TarObj->transform().position() + engine::Vector3(0, above);
            at.setEulerAngles({0, 0, DegreesToward(at.position(), aim)});
        }
        FlyAlong(at, MoveVec, MissileSpeed);
    }
    // 3. It ages while it hangs still as well.
    if (--LimitTime < 0) engine::Destroy(&gameObject());
}

void Missile::OnTriggerEnter(engine::Collider& other) {
    if (spent_ || SecondEffet) return;
    engine::GameObject& touched = other.gameObject();
    // The boss is struck only as the target: a shot aimed at a minion passes through the boss.
    if (TarObj.get() == &touched && touched.CompareTag("Enemy")) {
        HitBoss(touched);
        spent_ = true;
        // The missile stays for one more frame after striking the boss, which is why spent_ must
        // already be set.
        StartRoutine(DestroyMissile());
        return;
    }
    if (touched.layer() != EnermyArmy::kLayer || SpecialMissile ||
        !gameObject().CompareTag("Missile"))
        return;
    if (EnermyArmy* minion = touched.GetComponent<EnermyArmy>()) {
        spent_ = true;
        StartRoutine(minion->Damage(MissilePower));
        EmergencyDestroy();
    }
}

// During a special move the boss takes nothing, except on Idelsutein's map, where the
// charge lets special missiles through and swallows ordinary ones. A special missile knocks
// the item loose either way: Krampus in flight still drops a time bomb.
void Missile::HitBoss(engine::GameObject& boss) {
    Enermy* enermy = boss.GetComponent<Enermy>();
    if (!enermy) return;
    if (!enermy->SpecialStop)
        enermy->IamDamage(MissilePower, SpecialMissile);
    else if (GameManager::Instance()->map == MAP_IDELSUTEIN && SpecialMissile)
        enermy->IamDamage(MissilePower, true);
    // Outside the damage test on purpose: the item drops even when the special move has blocked
    // the damage.
    if (SpecialMissile) enermy->makeThing();
}

engine::Routine Missile::DestroyMissile() {
    co_await engine::NextFrame{};
    EmergencyDestroy();
}

void Missile::EmergencyDestroy() {
    // The effect comes first because it takes its position from this missile.
    LeaveHitEffect();
    engine::Destroy(&gameObject());
}

void Missile::LeaveHitEffect() {
    if (!SecondObj) return;
    engine::GameObject* effect = engine::Instantiate(*SecondObj);
    effect->transform().setPosition(transform().position());
    if (Missile* spark = effect->GetComponent<Missile>()) {
        spark->SecondEffet = true;
        spark->Stop = true;
        spark->LimitTime = 30;
    }
}

VEYLA_COMPONENT(Missile) {
    r.field("MoveVec", &Missile::MoveVec);
    r.field("TarObj", &Missile::TarObj);
    r.field("LimitTime", &Missile::LimitTime);
    r.field("MissilePower", &Missile::MissilePower);
    r.field("MissileSpeed", &Missile::MissileSpeed);
    r.field("SpecialMissile", &Missile::SpecialMissile);
    r.field("Stop", &Missile::Stop);
    r.field("SecondEffet", &Missile::SecondEffet);
    r.field("SecondObj", &Missile::SecondObj);
    r.field("targetPos", &Missile::targetPos);
    r.op("EmergencyDestroy", &Missile::EmergencyDestroy);
}

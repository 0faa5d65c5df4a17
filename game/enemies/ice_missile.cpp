#include "game/enemies/ice_missile.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/flight.hpp"
#include "game/battle/player.hpp"
#include "game/battle/player_control.hpp"
#include "game/core/game_manager.hpp"

namespace {

constexpr int kReflectedPower = 500;
constexpr int kBurstSteps = 30;  // fixed steps the burst stays on screen

}  // namespace

void IceMissile::Face(engine::Vector3 point) {
    transform().setEulerAngles({0.0f, 0.0f, DegreesToward(transform().position(), point)});
}

void IceMissile::Start() {
    // It lives 300 fixed steps. Whatever aim the boss gave, it sets off toward its target as
    // it stands now.
    LimitTime = 300;
    if (TarObj) Face(TarObj->transform().position());
}

void IceMissile::FixedUpdate() {
    // Unless it hangs still it flies on along its facing; it ages either way.
    if (!Stop) FlyAlong(transform(), MoveVec, MissileSpeed);
    if (--LimitTime < 0) engine::Destroy(&gameObject());
}

engine::Routine IceMissile::WaitAttack(float a, int power) {
    // It sounds while it hangs; after `a` s it goes for a point 5 above her feet.
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
    co_await engine::Wait{a};
    Stop = false;
    if (const Player* heroine = Player::FindInstance())
        Face(heroine->transform().position() + engine::Vector3(0.0f, 5.0f, 0.0f));
    MoveVec = {1.0f, 0.0f, 0.0f};
    MissilePower = power;
}

void IceMissile::OnTriggerEnter(engine::Collider& other) {
    // Only its own target's trigger counts, and only while it flies and has not yet struck
    // through a reflection.
    if (&other.gameObject() != TarObj.get() || !other.isTrigger || SecondEffet || Stop) return;
    PlayerControl* hands = PlayerControl::FindInstance();
    Enermy* boss = GameManager::Instance()->Enermy.get();
    if (TarObj->CompareTag("Player")) {
        if (hands && hands->GetMirror && boss) {
            Reflect(boss->gameObject());
            return;
        }
        if (Player* heroine = Player::FindInstance()) heroine->PlayerDamage(MissilePower);
        StartRoutine(DestroyMissile());
    } else if (TarObj->CompareTag("Enemy")) {
        if (boss) boss->IamDamage(MissilePower, true);
        StartRoutine(DestroyMissile());
    }
}

void IceMissile::Reflect(engine::GameObject& boss) {
    PlayerControl& hands = *PlayerControl::Instance();
    hands.GetMirror = false;
    hands.StartRoutine(hands.ShotIceMissile());
    TarObj = &boss;
    targetPos = boss.transform().position();
    // Clear of her, toward the boss, so it does not set off from inside her.
    const engine::Vector3 at = transform().position();
    const bool bossRight = targetPos.x > hands.transform().position().x;
    transform().setPosition(at + engine::Vector3(bossRight ? 3.0f : -3.0f, 2.0f, 0.0f));
    Face(targetPos);
    MoveVec = {1.0f, 0.0f, 0.0f};
    MissilePower = kReflectedPower;
    // Right up against the boss it strikes at once; otherwise it flies on and hits him on
    // contact like any lance.
    const engine::Vector3 now = transform().position();
    for (engine::Collider* hit :
         engine::Physics2D::OverlapBoxAll({now.x, now.y}, {2.0f, 2.0f}, 0.1f)) {
        if (!hit->CompareTag("Enemy") || !hit->isTrigger) continue;
        SecondEffet = true;
        if (Enermy* enemy = GameManager::Instance()->Enermy.get())
            enemy->IamDamage(kReflectedPower, true);
        StartRoutine(DestroyMissile());
        return;
    }
}

engine::Routine IceMissile::DestroyMissile() {
    // A frame after the hit the burst appears where it ended, for 30 fixed steps.
    co_await engine::NextFrame{};
    if (SecondObj) {
        engine::GameObject* burst = engine::Instantiate(*SecondObj);
        burst->transform().setPosition(transform().position());
        engine::Destroy(burst, kBurstSteps * engine::Time::fixedDeltaTime());
    }
    engine::Destroy(&gameObject());
}

VEYLA_COMPONENT(IceMissile) {
    r.field("MoveVec", &IceMissile::MoveVec);
    r.field("TarObj", &IceMissile::TarObj);
    r.field("LimitTime", &IceMissile::LimitTime);
    r.field("MissilePower", &IceMissile::MissilePower);
    r.field("MissileSpeed", &IceMissile::MissileSpeed);
    r.field("Stop", &IceMissile::Stop);
    r.field("SecondEffet", &IceMissile::SecondEffet);
    r.field("SecondObj", &IceMissile::SecondObj);
    r.field("targetPos", &IceMissile::targetPos);
}

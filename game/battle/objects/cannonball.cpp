/*
 * Carries a cannonball from its shot to its burst. StartBound arms it by setting active, and both
 * contact handlers ignore contacts until then. Either one may end the flight through Explode,
 * which disarms the ball before destroying it; otherwise Update removes it when its beats run out.
 */
#include "game/battle/objects/cannonball.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/objects/canon.hpp"
#include "game/battle/objects/effect_obj.hpp"
#include "game/battle/player_control.hpp"
#include "game/core/character_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"

namespace {

constexpr int kFiredLife = 20;
constexpr int kHitOnBoss = 400;
constexpr const char* kCannonName = "대포";
constexpr const char* kPickUpName = "Canonball(Clone)";

}  // namespace

void Cannonball::Update() {
    if (CountBeats(engine::Time::deltaTime())) engine::Destroy(&gameObject());
}

void Cannonball::StartBound(Canon& canon) {
    active = true;
    // Replaces whatever count the ball had; at one second a beat this gives about 20 seconds of
    // flight.
    remainTime = kFiredLife;
    transform().SetParent(&CharacterManager::Instance()->transform(), true);
    // The position is set after the change of parent, so the mouth's place is the one that holds.
    if (canon.CanonStartPos) transform().setPosition(canon.CanonStartPos->position());
    const PlayerControl* hands = PlayerControl::FindInstance();
    // Without a PlayerControl the push falls back to 5, so a myvec of (1, 0) gives a force of (5,
    // 0).
    const float speed = hands ? hands->CanonSpeed : 5.0f;
    if (objectRigidobody2d) objectRigidobody2d->AddForce(canon.myvec.xy() * speed);
}

void Cannonball::OnCollisionEnter(const engine::Collision& collision) {
    if (active && collision.gameObject && collision.gameObject->CompareTag("Wall"))
        Explode(*collision.gameObject);
}

// The pick-ups the map starts with are placed by the scene rather than cloned, so a ball
// lying about is known by what it is as well as by the clone's name.
bool Cannonball::PassesThrough(const engine::GameObject& other) {
    if (other.name() == kCannonName || other.name() == kPickUpName) return true;
    const Cannonball* ball = other.GetComponent<Cannonball>();
    // A ball in flight is active and fails this test, so unless its name matched above it counts
    // as something hit.
    return ball && !ball->active;
}

void Cannonball::OnTriggerEnter(engine::Collider& other) {
    if (!active) return;
    engine::GameObject& hit = other.gameObject();
    if (PassesThrough(hit)) return;
    if (hit.CompareTag("Enemy")) {
        // The burst follows even when the tagged object carries no Enermy; only the damage is
        // skipped.
        if (Enermy* boss = hit.GetComponent<Enermy>()) boss->IamDamage(kHitOnBoss, true);
        Explode(hit);
    } else if (!hit.CompareTag("NPC") && !hit.CompareTag("EnermyArmy")) {
        Explode(hit);
    }
}

void Cannonball::Explode(engine::GameObject& hit) {
    // The effect hangs on the thing hit, not on the ball, which is destroyed just below.
    ShowEffect(CharacterManager::Instance()->BombEffect, transform().position(), &hit.transform());
    // A ball bursting on two things in one step bursts once.
    active = false;
    engine::Destroy(&gameObject());
}

VEYLA_COMPONENT(Cannonball) {
    r.inherits<ItemLife>();
    r.field("active", &Cannonball::active);
    r.field("objectRigidobody2d", &Cannonball::objectRigidobody2d);
    r.op("StopAllCorutine", &Cannonball::StopAllCorutine);
}

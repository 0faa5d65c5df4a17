#include "game/battle/objects/canon.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/objects/cannonball.hpp"
#include "game/battle/objects/effect_obj.hpp"
#include "game/core/character_manager.hpp"

namespace {
constexpr float kLoading = 1.5f;
}

void Canon::Start() {
    Audio = GetComponent<engine::AudioSource>();
}

void Canon::RemakeShot() {
    // A cannon still loading refuses the ball.
    if (active) return;
    StartRoutine(Shot());
}

engine::Routine Canon::Shot() {
    // The fuse hisses and the barrel shakes while it loads for 1.5 s.
    if (Audio) Audio->PlayOneShot(SetAudio);
    objstate = OBJ_PREPARE;
    active = true;
    co_await engine::Wait{kLoading};
    // Fire: the bang, the muzzle flash and the ball flying out; then the cannon stands idle.
    if (Audio) Audio->PlayOneShot(FireAudio);
    // The flash hangs on the mouth, so a cannon mirrored to fire right blows it rightwards.
    engine::Transform& mouth = CanonStartPos ? *CanonStartPos : transform();
    ShowEffect(CanonStartEffect, mouth.position(), &mouth);
    const CharacterManager& factory = *CharacterManager::Instance();
    if (factory.FirCanonball) {
        engine::GameObject* fired = engine::Instantiate(*factory.FirCanonball);
        if (Cannonball* ball = fired->GetComponent<Cannonball>()) ball->StartBound(*this);
    }
    active = false;
    objstate = OBJ_IDLE;
}

VEYLA_COMPONENT(Canon) {
    r.inherits<Object>();
    r.field("Audio", &Canon::Audio);
    r.field("SetAudio", &Canon::SetAudio);
    r.field("FireAudio", &Canon::FireAudio);
    r.field("myvec", &Canon::myvec);
    r.field("CanonStartPos", &Canon::CanonStartPos);
    r.field("CanonStartEffect", &Canon::CanonStartEffect);
    r.field("active", &Canon::active);
    r.op("RemakeShot", &Canon::RemakeShot);
}

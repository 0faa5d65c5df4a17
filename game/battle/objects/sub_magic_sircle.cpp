/*
 * Answers a doll set on the circle: a fitting one starts the timed flare, another sets off a burst
 * at once. The great circle is woken as the flare's last step, so a flare stopped early never
 * wakes it.
 */
#include "game/battle/objects/sub_magic_sircle.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/objects/effect_obj.hpp"
#include "game/battle/objects/main_magic_sircle.hpp"
#include "game/core/character_manager.hpp"

namespace {
constexpr float kFlareTime = 2.0f;

// A null object or one without an audio source stays silent.
void PlaySound(engine::GameObject* on) {
    if (auto* sound = on ? on->GetComponent<engine::AudioSource>() : nullptr) sound->Play();
}
}  // namespace

void SubMagicSircle::ActiveMagicSircle(bool Same) {
    if (Same)
        StartRoutine(Flare());
    else
        Misfire();
}

engine::Routine SubMagicSircle::Flare() {
    PlaySound(MainSircle.get());
    ShowFlare(MainSircle.get(), MagicSircle.get(), true);
    co_await engine::Wait{kFlareTime};
    ShowFlare(MainSircle.get(), MagicSircle.get(), false);
    MainMagicSircle::Instance()->ActiveMagicSircle();
}

void SubMagicSircle::Misfire() {
    ShowEffect(CharacterManager::Instance()->BombEffect, transform().position(), &transform());
    // The misfire sounds from this object's own source, the flare from MainSircle's.
    PlaySound(&gameObject());
}

VEYLA_ENUM(CompatibleDoll, Comp_S1, Comp_S2, Comp_S3, Comp_S4, Comp_S5, Comp_S6);

VEYLA_COMPONENT(SubMagicSircle) {
    r.inherits<Object>();
    r.field("MagicSircle", &SubMagicSircle::MagicSircle);
    r.field("MainSircle", &SubMagicSircle::MainSircle);
    r.field("compatible", &SubMagicSircle::compatible);
    r.op("ActiveMagicSircle", &SubMagicSircle::ActiveMagicSircle);
}

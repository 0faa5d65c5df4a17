#include "game/battle/little_character.hpp"

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/clip_player.hpp"

void LittleCharacter::Awake() {
    Audio = GetComponent<engine::AudioSource>();
}

// A figure that reaches its marker stops on it instead of stepping to and fro across it until
// the scene switches it off.
void LittleCharacter::FixedUpdate() {
    if (!Active || !TarTr) return;
    CharacterState = STATE_MOVE;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 to = TarTr->position();
    const engine::Vector3 gap{to.x - at.x, to.y - at.y, 0};
    const float step = Speed * engine::Time::fixedDeltaTime();
    const float left = gap.magnitude();
    if (left <= step)
        transform().setPosition({to.x, to.y, at.z});
    else
        transform().Translate(gap * (step / left));
}

void LittleCharacter::SlowStepStart() {
    PlayClip(Audio.get(), SlowStep);
}

void LittleCharacter::FastStepStart() {
    PlayClip(Audio.get(), FastStep);
}

void LittleCharacter::StopAudio() {
    if (Audio) Audio->Stop();
}

VEYLA_COMPONENT(LittleCharacter) {
    r.inherits<Character>();
    r.field("Audio", &LittleCharacter::Audio);
    r.field("SlowStep", &LittleCharacter::SlowStep);
    r.field("FastStep", &LittleCharacter::FastStep);
    r.field("Active", &LittleCharacter::Active);
    r.field("Speed", &LittleCharacter::Speed);
    r.op("SlowStepStart", &LittleCharacter::SlowStepStart);
    r.op("FastStepStart", &LittleCharacter::FastStepStart);
    r.op("StopAudio", &LittleCharacter::StopAudio);
}

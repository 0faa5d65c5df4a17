#include "game/battle/little_character.hpp"

#include <cmath>

#include "engine/anim/skeleton_animation.hpp"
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
    FaceWay(gap.x);
    const float step = Speed * engine::Time::fixedDeltaTime();
    const float left = gap.magnitude();
    if (left <= step)
        transform().setPosition({to.x, to.y, at.z});
    else
        transform().Translate(gap * (step / left));
}

// Drawn facing left like every figure, a figure walking right is mirrored, so it never walks
// backwards across the room; straight up or down it keeps the way it faced.
void LittleCharacter::FaceWay(float dx) {
    if (std::fabs(dx) < 0.01f) return;
    const auto* figure = GetComponent<engine::SkeletonAnimation>();
    if (engine::Skeleton* skeleton = figure ? figure->skeleton() : nullptr)
        skeleton->scaleX = dx > 0.0f ? -1.0f : 1.0f;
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

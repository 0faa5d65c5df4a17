#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "game/battle/character.hpp"

// A small figure of the house that does not fight: one of Veyla's three toy dolls, a boss's
// figure on the shelf, or a walker of the ending. Scripted scenes point TarTr at a marker,
// switch Active on and off and play its animations (LittleAniControl); while Active it walks
// straight at TarTr at Speed units a second, in the map plane, facing the way it goes.
class LittleCharacter : public Character {
public:
    engine::Ref<engine::AudioSource> Audio;               // its own, fetched at creation
    engine::Asset<engine::AudioClip> SlowStep, FastStep;  // footsteps
    bool Active = false;
    float Speed = 0.0f;

    void Awake() override;
    void FixedUpdate() override;

    void SlowStepStart();
    void FastStepStart();
    void StopAudio();

private:
    void FaceWay(float dx);
};

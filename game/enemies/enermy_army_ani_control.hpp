#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "game/battle/ani_control.hpp"

class EnermyArmy;

// A minion's animation controller, beside its EnermyArmy. Every rendered frame it stands the
// minion when its last one-shot has played through and its cool-down has run out, and starts
// the walk when it chases; the minion's attacks and death call the other actions. So a
// finished bite holds its last pose until the minion may bite again.
//
// The drawings face left: the heroine on the minion's right mirrors it (scale x -1). The Id
// dummies' minion writes attackAnimation itself before each attack ("attack1" the bite,
// "attack2" the tentacles).
class EnermyArmyAniControl : public AniControl {
public:
    engine::Ref<engine::AudioSource> Audio;        // the minion's own, fetched at creation
    engine::Asset<engine::AudioClip> AppearAudio;  // looped while it flies in
    engine::Asset<engine::AudioClip> AttackAudio, DieAudio;
    std::string idleAnimation, attackAnimation, moveAnimation, dieAnimation;

    void Awake() override;
    void Update() override;

    // The appear sound starts, looping, as the minion is thrown in.
    void Setting();
    void AnimationIdle();
    void AnimationMove();
    void AnimationAttack();
    void AnimationDie();

private:
    EnermyArmy* Minion() const;
    void FaceHeroine();
};

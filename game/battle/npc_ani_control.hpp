#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "game/battle/ani_control.hpp"

// A doll's animation controller, beside its NpcCharacter. Every fixed step of a battle it
// stands the doll once a one-shot has played through and starts the walk when the doll
// chases; the doll's attack and hit call the other actions. Every action turns the doll
// toward its target.
//
// The dolls are drawn facing left like every figure, so a target on their right mirrors
// them (skeleton scale x -1).
class NpcAniControl : public AniControl {
public:
    engine::Ref<engine::AudioSource> Audio;  // the doll's own, fetched at creation
    engine::Asset<engine::AudioClip> AttackAudio, DamageAudio, DeathAudio;
    std::string idleAnimation, attackAnimation, moveAnimation, hitAnimation, dieAnimation;
    std::string dashAnimation;
    // Authored with the rigs, played by nothing.
    std::string PutdownAnimation, HoldAnimation, WalkStumpAnimation;
    std::vector<RigSet> rigset;
    std::string RigSetName;

    void Awake() override;
    void FixedUpdate() override;

    void AnimationIdle();
    void AnimationMove();
    void AnimationAttack();
    void AnimationHit();
    void AnimationDie();
    // Copies every set named `rigname` in turn, so the last of them wins; throwAnimation
    // stays behind.
    void RigSelect(const std::string& rigname);

private:
    void FaceTarget();
};

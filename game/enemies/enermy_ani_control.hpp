#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/routine.hpp"
#include "game/battle/ani_control.hpp"

// The boss's animation controller, beside its Enermy. Each fixed step it shows idle or the
// walk from the boss's state; the boss core and the attack routines call the other actions.
// Every action turns the figure toward the boss's target by mirroring the skeleton (the
// drawings face left, so a target on the right gives scale x -1).
//
// PatternCount picks the attack animation: 0 to 2 the three attacks, 3 to 5 the three
// specials. Only the first two attacks set their own clip; the others replay whatever clip
// the sound source last held, the walking sound included, as the boss always has.
//
// The selection freezes while the boss is in a special move (except on Idelsutein's map,
// whose charge keeps walking), so Krampus's flight holds the pose its routine started.
class EnermyAniControl : public AniControl {
public:
    engine::Ref<engine::AudioSource> Audio;  // the boss's own, fetched at creation
    // 0 the first attack, 1 the second, 2 Greed's ice-form second attack.
    std::vector<engine::Asset<engine::AudioClip>> AttackAudio;
    engine::Asset<engine::AudioClip> DamageAudio;  // the hit and the turn
    engine::Asset<engine::AudioClip> DeathAudio;
    engine::Asset<engine::AudioClip> MoveAudio;  // looped while it walks
    std::string idleAnimation;
    std::string attackAnimation, attackAnimationTwo, attackAnimationThree;
    // On Greed's map the first two are the fire and ice forms' second attacks.
    std::string SpecialAttack, SpecialAttackTwo, SpecialAttackThree;
    std::string hitAnimationThree;
    std::string TurnAnimation;  // Id's change of phase
    std::string moveAnimation;
    std::string dieAnimation;
    std::string eyesSlot;  // the skeleton slot holding the eyes
    std::string eyesOpenAttachment, blinkAttachment;
    float blinkDuration = 0.05f;  // how long the eyes stay shut

    void Awake() override;
    void FixedUpdate() override;

    void AnimationIdle();
    void AnimationMove();
    void AnimationAttack();
    void AnimationHit();
    void AnimationTurn();
    void AnimationDie();

    // The skeleton has been built anew: its eyes start blinking. Every build starts one more
    // blink loop; stopping this controller's routines (special moves, death) ends them all.
    void Apply(engine::SkeletonAnimation& rebuilt);
    engine::Routine Blink();

private:
    // Toward the boss's target: -1 when it stands to the right, else (no target too) +1.
    void FaceTarget();
    bool HasTarget() const;
    // Sets `clip` (when given), then plays the source once, not looping.
    void PlayOnce(const engine::Asset<engine::AudioClip>* clip);
};

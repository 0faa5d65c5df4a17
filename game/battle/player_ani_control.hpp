#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/singleton.hpp"
#include "game/battle/ani_control.hpp"
#include "game/battle/player_animations.hpp"

// The four poses of one thing she can hold, e.g. for the cannonball "canon_idle",
// "canon_walk", "canon_up" and "canon_down".
struct HeldPoses {
    std::string IdleAnimation;  // standing with it
    std::string walkAnimation;  // walking with it
    std::string upAnimation;    // picking it up, once
    std::string downAnimation;  // putting it down or throwing it, once
};

// Veyla's animation controller, beside her Player on the heroine's object. Every rendered
// frame of a battle it keeps her standing or walking pose in step with the stick and with
// what she holds; the one-shots (pick-up, put-down, hit, death, slide) are started by the
// code that causes them and give way to the standing pose of what she holds once they have
// played through. Speeds and the hurt flag come from MyRealCharacter, her Player.
//
// Standing and walking leave her sound source alone while she is Damaged, so a hit followed
// at once by a change of pose keeps its cry audible.
class PlayerAniControl : public AniControl,
                         public PlayerAnimations,
                         public engine::Singleton<PlayerAniControl> {
public:
    engine::Ref<engine::AudioSource> Audio;  // her own, fetched at creation
    engine::Asset<engine::AudioClip> SlidingAudio;
    engine::Asset<engine::AudioClip> DamageAudio;
    engine::Asset<engine::AudioClip> DeathAudio;
    engine::Asset<engine::AudioClip> WalkAudio;  // looped while she walks
    std::string idleAnimation;                   // standing with empty hands
    std::string moveAnimation;                   // walking with empty hands
    std::string hitAnimation;
    std::string dieAnimation;
    HeldPoses Canon, Mirror, Bomb, Dia, Emerald, Luby, FireBall, WaterBall, Money;
    HeldPoses S1, S2, S3, S4, S5, S6;  // the special dolls of the Id map
    std::string JumpAnimation;         // the slide

    void Awake() override;
    void Update() override;

    // What she holds now, by the first of PlayerControl's flags in the order of Carried,
    // then the special doll; nothing when her hands are empty.
    static std::optional<Carried> Held();

    // Standing and walking with empty hands, whatever she holds: the action button and the
    // house's scripted walk call these.
    void AnimationIdle() override;
    void AnimationMove();
    // Standing and walking with `held` (nothing: the empty-handed poses). The stick's
    // release calls AnimationStand(Held()).
    void AnimationStand(std::optional<Carried> held);
    void AnimationWalk(std::optional<Carried> held);
    void AnimationUp(Carried item) override;
    void AnimationDown(Carried item) override;
    void AnimationHit() override;
    void AnimationDie() override;
    // Turns her by the stick's last push and sets PlayerControl.Jump, which holds the
    // per-frame selection off until the slide ends.
    void AnimationJump() override;

    // The pause menu silences her.
    void StopAudio();
    void WalkingAudio();
    void DamagingAudio();
    void DieingAudio();
    void SlidAudio();

private:
    // The base knows no pick-up, put-down or slide; they switch as a hit does: every flag
    // down, played once.
    static constexpr Action kOneShot = Action::Hit;

    HeldPoses& PosesOf(Carried item);
    // Sets `clip` on her sound source and plays it from its start.
    void PlayAudio(const engine::Asset<engine::AudioClip>& clip, bool loop);
    // Mirrored when the stick last pushed left; the stick keeps that push after release.
    void FaceTheStick();
    // A one-shot that interrupts a pose (hit, death, slide) starts from the setup pose of
    // every slot, so an item shown by the held pose does not linger in her hand.
    void ResetAttachments();
    bool Hurt() const;
};

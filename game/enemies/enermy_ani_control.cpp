/*
 * Turns the boss's state into skeleton animations and sounds. Two paths lead in: the fixed step
 * chooses between standing and walking, and the boss's own code calls the Animation methods for
 * attacks, hits, the turn and death. Both end in Show, after the figure has been mirrored toward
 * its target and the one shared audio source switched over. Attack and PatternCount are set from
 * outside, and PatternCount must hold the wanted number before AnimationAttack runs. Blinking runs
 * beside all this as a routine that touches only the eye slot.
 */
#include "game/enemies/enermy_ani_control.hpp"

#include "engine/core/random.hpp"
#include "engine/reflect/registry.hpp"
#include "game/core/game_manager.hpp"
#include "game/enemies/enermy.hpp"

void EnermyAniControl::Awake() {
    AniControl::Awake();
    Audio = GetComponent<engine::AudioSource>();
    Idle = true;
    SetMove = false;
    if (!skeletonAnimation) return;
    // The callback stays in the list, so each later rebuild reaches Apply as well, not just the
    // first build.
    skeletonAnimation->onRebuild.push_back(
        [this](engine::SkeletonAnimation& rebuilt) { Apply(rebuilt); });
    // The figure may have been built before this controller woke (it sits above us on the
    // object): that first build blinks too.
    if (skeletonAnimation->skeleton()) Apply(*skeletonAnimation);
}

// The order of the checks is the priority: frozen pose, running attack, finished animation, then
// walking. Without a boss in the game manager the freeze is skipped and the rest still runs.
void EnermyAniControl::FixedUpdate() {
    const Enermy* boss = GameManager::Instance()->Enermy.get();
    // Dead, or in a special move off Idelsutein's map, the figure keeps its pose.
    if (boss && (boss->CharacterState == STATE_DIE ||
                 (boss->SpecialStop && GameManager::Instance()->map != MAP_IDELSUTEIN)))
        return;
    // An attack plays on until its routine lowers the flag.
    if (Attack) return;
    // A finished animation gives way to standing.
    if (EntryFinished()) {
        // Returning here puts off the walk to a later step, even when ForcedAttack makes
        // AnimationIdle do nothing.
        AnimationIdle();
        return;
    }
    // A boss on the move walks, unless the walk already plays.
    if (MyRealCharacter && MyRealCharacter->CharacterState == STATE_MOVE && !SetMove)
        AnimationMove();
}

bool EnermyAniControl::HasTarget() const {
    return MyRealCharacter && MyRealCharacter->TarTr;
}

void EnermyAniControl::FaceTarget() {
    // Strictly greater, so a tie counts as left: with the boss at x 5, a target at 12 gives -1,
    // while one at 5 or 3 gives +1.
    const bool right = HasTarget() && MyRealCharacter->TarTr->position().x >
                                          MyRealCharacter->transform().position().x;
    Face(right ? -1.0f : 1.0f);
}

void EnermyAniControl::PlayOnce(const engine::Asset<engine::AudioClip>* clip) {
    if (!Audio) return;
    if (clip) Audio->clip = *clip;
    // The walk leaves the shared source looping; without this reset an attack or death sound would
    // repeat.
    Audio->loop = false;
    Audio->Play();
}

// Stopping the source ends the looping walk sound, which would otherwise go on while the boss
// stands.
void EnermyAniControl::AnimationIdle() {
    if (ForcedAttack || !MyRealCharacter) return;
    if (Audio) Audio->Stop();
    // Without a target the last facing is kept, whereas FaceTarget alone would swing the figure
    // back to +1.
    if (HasTarget()) FaceTarget();
    Show(idleAnimation, MyRealCharacter->IdleAniTime, Action::Standing, true);
}

// Unlike standing, walking ignores ForcedAttack, and it faces +1 when the target is gone.
void EnermyAniControl::AnimationMove() {
    if (!MyRealCharacter) return;
    if (Audio) {
        Audio->clip = MoveAudio;
        Audio->loop = true;
        Audio->Play();
    }
    FaceTarget();
    Show(moveAnimation, MyRealCharacter->MoveAniTime, Action::Walking, true);
}

void EnermyAniControl::AnimationAttack() {
    if (!MyRealCharacter) return;
    const Character& boss = *MyRealCharacter;
    // An index past the end gives null, which PlayOnce takes as "keep the current clip", so a
    // short AttackAudio list is harmless: with two entries, index 2 replays the held sound.
    const auto clip = [this](size_t i) {
        return i < AttackAudio.size() ? &AttackAudio[i] : nullptr;
    };
    FaceTarget();
    switch (PatternCount) {
        case 0:
            PlayOnce(clip(0));
            Show(attackAnimation, boss.FirstRealAttackAniTime, Action::Attacking, true);
            return;
        case 1: {
            const GameManager& game = *GameManager::Instance();
            const bool greed = game.map == MAP_GRED;
            // With no boss registered this is false, so Greed's map falls to the ice form.
            const bool fire = game.Enermy && game.Enermy->Fire;
            // Greed in ice form takes clip 2 and SpecialAttackTwo; in fire form, clip 1 and
            // SpecialAttack. Other maps take clip 1 and attackAnimationTwo, whatever Fire says.
            PlayOnce(clip(greed && !fire ? 2 : 1));
            Show(!greed ? attackAnimationTwo
                 : fire ? SpecialAttack
                        : SpecialAttackTwo,
                 boss.SecondRealAttackAniTime, Action::Attacking, true);
            return;
        }
        case 2:
            PlayOnce(nullptr);
            Show(attackAnimationThree, boss.ThirdRealAttackAniTime, Action::Attacking, true);
            return;
        // The specials keep whatever speed the figure last played at.
        case 3:
        case 4:
        case 5: {
            PlayOnce(nullptr);
            const std::string& special = PatternCount == 3   ? SpecialAttack
                                         : PatternCount == 4 ? SpecialAttackTwo
                                                             : SpecialAttackThree;
            Show(special, CurrentSpeed(), Action::Attacking, true);
            return;
        }
        default:
            // No animation of that number: the sound alone is replayed.
            PlayOnce(nullptr);
            return;
    }
}

// ForcedAttack drops both sound and pose. Attack is not checked here, but while it is raised
// FixedUpdate will not bring the figure back to standing.
void EnermyAniControl::AnimationHit() {
    if (ForcedAttack || !MyRealCharacter) return;
    PlayOnce(&DamageAudio);
    FaceTarget();
    Show(hitAnimationThree, MyRealCharacter->HitAniTime, Action::Hit, true);
}

// Needs no character: the speed comes from CurrentSpeed, and FaceTarget falls back to +1 without
// one.
void EnermyAniControl::AnimationTurn() {
    if (ForcedAttack) return;
    PlayOnce(&DamageAudio);
    FaceTarget();
    Show(TurnAnimation, CurrentSpeed(), Action::Hit, true);
}

// Death does not check ForcedAttack, so a forced attack cannot hold it back here. Once the boss is
// in STATE_DIE, FixedUpdate leaves this pose alone.
void EnermyAniControl::AnimationDie() {
    if (!MyRealCharacter) return;
    PlayOnce(&DeathAudio);
    FaceTarget();
    Show(dieAnimation, MyRealCharacter->DieAniTime, Action::Dying, true);
}

void EnermyAniControl::Apply(engine::SkeletonAnimation& /*rebuilt*/) {
    StartRoutine(Blink());
}

// The loop has no exit of its own; with no skeleton it skips the switch and keeps waiting. A drawn
// wait of 1.2 s plus the default 0.05 s shut makes a cycle of 1.25 s.
engine::Routine EnermyAniControl::Blink() {
    while (true) {
        // The eyes stay open a quarter second to three seconds.
        co_await engine::Wait{engine::Random::Range(0.25f, 3.0f)};
        // They shut. The skeleton is looked up each time: a rebuild replaces it.
        if (skeletonAnimation && skeletonAnimation->skeleton())
            skeletonAnimation->skeleton()->SetAttachment(eyesSlot, blinkAttachment);
        co_await engine::Wait{blinkDuration};
        // And open again.
        if (skeletonAnimation && skeletonAnimation->skeleton())
            skeletonAnimation->skeleton()->SetAttachment(eyesSlot, eyesOpenAttachment);
    }
}

VEYLA_COMPONENT(EnermyAniControl) {
    r.inherits<AniControl>();
    r.field("Audio", &EnermyAniControl::Audio);
    r.field("AttackAudio", &EnermyAniControl::AttackAudio);
    r.field("DamageAudio", &EnermyAniControl::DamageAudio);
    r.field("DeathAudio", &EnermyAniControl::DeathAudio);
    r.field("MoveAudio", &EnermyAniControl::MoveAudio);
    r.field("idleAnimation", &EnermyAniControl::idleAnimation);
    r.field("attackAnimation", &EnermyAniControl::attackAnimation);
    r.field("attackAnimationTwo", &EnermyAniControl::attackAnimationTwo);
    r.field("attackAnimationThree", &EnermyAniControl::attackAnimationThree);
    r.field("SpecialAttack", &EnermyAniControl::SpecialAttack);
    r.field("SpecialAttackTwo", &EnermyAniControl::SpecialAttackTwo);
    r.field("SpecialAttackThree", &EnermyAniControl::SpecialAttackThree);
    r.field("hitAnimationThree", &EnermyAniControl::hitAnimationThree);
    r.field("TurnAnimation", &EnermyAniControl::TurnAnimation);
    r.field("moveAnimation", &EnermyAniControl::moveAnimation);
    r.field("dieAnimation", &EnermyAniControl::dieAnimation);
    r.field("eyesSlot", &EnermyAniControl::eyesSlot);
    r.field("eyesOpenAttachment", &EnermyAniControl::eyesOpenAttachment);
    r.field("blinkAttachment", &EnermyAniControl::blinkAttachment);
    r.field("blinkDuration", &EnermyAniControl::blinkDuration);
    // The actions take no arguments, so a caller using these names must set PatternCount
    // beforehand too.
    r.op("AnimationIdle", &EnermyAniControl::AnimationIdle);
    r.op("AnimationMove", &EnermyAniControl::AnimationMove);
    r.op("AnimationAttack", &EnermyAniControl::AnimationAttack);
    r.op("AnimationHit", &EnermyAniControl::AnimationHit);
    r.op("AnimationTurn", &EnermyAniControl::AnimationTurn);
    r.op("AnimationDie", &EnermyAniControl::AnimationDie);
}

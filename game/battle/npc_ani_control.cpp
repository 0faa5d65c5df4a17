/*
 * Chooses which animation a doll shows in battle, with its sound and facing. FixedUpdate handles
 * the quiet cases, standing and walking, from the doll's state, while NpcCharacter calls for
 * attack, hit and death when they happen. Each action turns the doll before it hands the animation
 * to the base controller's Show. UseEntry, Idle and SetMove tell the next fixed step what is
 * already playing.
 */
#include "game/battle/npc_ani_control.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/battle/clip_player.hpp"
#include "game/core/game_manager.hpp"

void NpcAniControl::Awake() {
    AniControl::Awake();
    Audio = GetComponent<engine::AudioSource>();
}

void NpcAniControl::FixedUpdate() {
    // A dead doll keeps its death pose until it goes.
    if (!GameManager::Instance()->battlestart ||
        (MyRealCharacter && MyRealCharacter->CharacterState == STATE_DIE))
        return;
    // A hit or an attack that has played through gives way to standing; a standing loop
    // never restarts itself.
    if (!UseEntry || (UseEntry->IsComplete() && !Idle)) {
        // With nothing playing yet the doll stands at once. The return leaves walking to a later
        // step, even if the doll is already chasing.
        AnimationIdle();
        return;
    }
    // SetMove keeps the walk from restarting every step. A chase does not wait for an unfinished
    // hit or attack: the walk cuts it short.
    if (MyRealCharacter && MyRealCharacter->CharacterState == STATE_MOVE && !SetMove)
        AnimationMove();
}

void NpcAniControl::FaceTarget() {
    const Character* doll = MyRealCharacter.get();
    // Without a target the doll keeps the way it last faced.
    if (!doll || !doll->TarTr) return;
    // A doll at x 3 with its target at x 8 gets -1 and faces right; at equal x it gets 1 and faces
    // left.
    Face(doll->TarTr->position().x > doll->transform().position().x ? -1.0f : 1.0f);
}

void NpcAniControl::AnimationIdle() {
    FaceTarget();
    Show(idleAnimation, Speed(&Character::IdleAniTime), Action::Standing);
}

void NpcAniControl::AnimationMove() {
    FaceTarget();
    Show(moveAnimation, Speed(&Character::MoveAniTime), Action::Walking);
}

void NpcAniControl::AnimationAttack() {
    // The three sounds share one source, so a hit's sound replaces an attack's that is still
    // playing.
    PlayClip(Audio.get(), AttackAudio);
    FaceTarget();
    // LongAttack calls this and then waits FirstRealAttackWaitTime on its own before it fires.
    // Nothing here signals the shot, so the wait and the animation's timing have to be tuned
    // together.
    Show(attackAnimation, Speed(&Character::FirstRealAttackAniTime), Action::Attacking);
}

void NpcAniControl::AnimationHit() {
    PlayClip(Audio.get(), DamageAudio);
    FaceTarget();
    Show(hitAnimation, Speed(&Character::HitAniTime), Action::Hit);
}

void NpcAniControl::AnimationDie() {
    PlayClip(Audio.get(), DeathAudio);
    FaceTarget();
    // Damage sets STATE_DIE right after this call, and from then on FixedUpdate leaves the pose
    // alone.
    Show(dieAnimation, Speed(&Character::DieAniTime), Action::Dying);
}

void NpcAniControl::RigSelect(const std::string& rigname) {
    for (const RigSet& set : rigset) {
        // A name that matches no set changes nothing, RigSetName included. A match only swaps
        // names: the animation now playing goes on until the next action.
        if (set.RigSetName != rigname) continue;
        RigSetName = set.RigSetName;
        idleAnimation = set.idleAnimation;
        attackAnimation = set.attackAnimation;
        moveAnimation = set.moveAnimation;
        hitAnimation = set.hitAnimation;
        dieAnimation = set.dieAnimation;
        dashAnimation = set.dashAnimation;
    }
}

VEYLA_COMPONENT(NpcAniControl) {
    r.inherits<AniControl>();
    r.field("Audio", &NpcAniControl::Audio);
    r.field("AttackAudio", &NpcAniControl::AttackAudio);
    r.field("DamageAudio", &NpcAniControl::DamageAudio);
    r.field("DeathAudio", &NpcAniControl::DeathAudio);
    r.field("idleAnimation", &NpcAniControl::idleAnimation);
    r.field("attackAnimation", &NpcAniControl::attackAnimation);
    r.field("moveAnimation", &NpcAniControl::moveAnimation);
    r.field("hitAnimation", &NpcAniControl::hitAnimation);
    r.field("dieAnimation", &NpcAniControl::dieAnimation);
    r.field("dashAnimation", &NpcAniControl::dashAnimation);
    r.field("PutdownAnimation", &NpcAniControl::PutdownAnimation);
    r.field("HoldAnimation", &NpcAniControl::HoldAnimation);
    r.field("WalkStumpAnimation", &NpcAniControl::WalkStumpAnimation);
    r.field("rigset", &NpcAniControl::rigset);
    r.field("RigSetName", &NpcAniControl::RigSetName);
    r.op("AnimationIdle", &NpcAniControl::AnimationIdle);
    r.op("AnimationMove", &NpcAniControl::AnimationMove);
    r.op("AnimationAttack", &NpcAniControl::AnimationAttack);
    r.op("AnimationHit", &NpcAniControl::AnimationHit);
    r.op("AnimationDie", &NpcAniControl::AnimationDie);
    r.op("RigSelect", &NpcAniControl::RigSelect);
}

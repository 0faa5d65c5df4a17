/*
 * Picks which clip and sound a minion shows, from the state its EnermyArmy holds. Update polls
 * that state and starts only standing or walking; the attack, death and appear actions wait for a
 * call from elsewhere. Each animation action turns the minion toward the heroine before handing
 * its clip, speed and action kind to Show.
 */
#include "game/enemies/enermy_army_ani_control.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/battle/clip_player.hpp"
#include "game/enemies/enermy_army.hpp"

void EnermyArmyAniControl::Awake() {
    AniControl::Awake();
    Audio = GetComponent<engine::AudioSource>();
}

EnermyArmy* EnermyArmyAniControl::Minion() const {
    // Null when the character is unset or is not an EnermyArmy; Update then leaves the pose alone.
    return dynamic_cast<EnermyArmy*>(MyRealCharacter.get());
}

void EnermyArmyAniControl::Update() {
    const EnermyArmy* minion = Minion();
    if (!minion) return;
    // A dead minion keeps its death pose: one hit in flight falls the rest of the way dead.
    if (minion->Die && UseEntry) return;
    // With no entry yet it stands at once, even on cool-down. The return means a walk can start on
    // a later frame at the earliest.
    if (!UseEntry || (UseEntry->IsComplete() && !Idle && minion->CanAttack)) {
        AnimationIdle();
        return;
    }
    // A chasing minion still on cool-down does not start its walk, and SetMove blocks a repeated
    // start.
    if (minion->CharacterState == STATE_MOVE && !SetMove && minion->CanAttack) AnimationMove();
}

void EnermyArmyAniControl::FaceHeroine() {
    const Character* heroine = FindHeroine();
    if (!heroine) return;
    // With her at x = 12 and the minion at 5 this gives -1; equal positions give 1. Without a
    // heroine the last facing stays.
    Face(heroine->transform().position().x > transform().position().x ? -1.0f : 1.0f);
}

void EnermyArmyAniControl::Setting() {
    PlayClip(Audio.get(), AppearAudio, true);
}

void EnermyArmyAniControl::AnimationIdle() {
    // Ends the looping that Setting began, without cutting the sound off mid-pass.
    if (Audio) Audio->loop = false;
    FaceHeroine();
    Show(idleAnimation, Speed(&Character::IdleAniTime), Action::Standing);
}

void EnermyArmyAniControl::AnimationMove() {
    FaceHeroine();
    Show(moveAnimation, Speed(&Character::MoveAniTime), Action::Walking);
}

// Its target is always the heroine, so it faces her for the attack as well.
void EnermyArmyAniControl::AnimationAttack() {
    PlayClip(Audio.get(), AttackAudio);
    FaceHeroine();
    Show(attackAnimation, Speed(&Character::FirstRealAttackAniTime), Action::Attacking, true);
}

void EnermyArmyAniControl::AnimationDie() {
    PlayClip(Audio.get(), DieAudio);
    FaceHeroine();
    Show(dieAnimation, Speed(&Character::DieAniTime), Action::Dying);
}

VEYLA_COMPONENT(EnermyArmyAniControl) {
    r.inherits<AniControl>();
    r.field("Audio", &EnermyArmyAniControl::Audio);
    r.field("AppearAudio", &EnermyArmyAniControl::AppearAudio);
    r.field("AttackAudio", &EnermyArmyAniControl::AttackAudio);
    r.field("DieAudio", &EnermyArmyAniControl::DieAudio);
    r.field("idleAnimation", &EnermyArmyAniControl::idleAnimation);
    r.field("attackAnimation", &EnermyArmyAniControl::attackAnimation);
    r.field("moveAnimation", &EnermyArmyAniControl::moveAnimation);
    r.field("dieAnimation", &EnermyArmyAniControl::dieAnimation);
    r.op("Setting", &EnermyArmyAniControl::Setting);
    r.op("AnimationIdle", &EnermyArmyAniControl::AnimationIdle);
    r.op("AnimationMove", &EnermyArmyAniControl::AnimationMove);
    r.op("AnimationAttack", &EnermyArmyAniControl::AnimationAttack);
    r.op("AnimationDie", &EnermyArmyAniControl::AnimationDie);
}

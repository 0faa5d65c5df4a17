/*
 * Plays a house figure's animations on request: each action hands the base controller's Show an
 * animation name, the speed already in force and the kind of action it counts as. This class
 * starts only the first standing by itself; its other animations wait for a caller.
 */
#include "game/battle/little_ani_control.hpp"

#include "engine/reflect/registry.hpp"

void LittleAniControl::Start() {
    AnimationIdle();
}

void LittleAniControl::AnimationIdle() {
    Show(idleAnimation, CurrentSpeed(), Action::Standing);
}

void LittleAniControl::AnimationIdleTwo() {
    // Counts as standing like the first one, so the two calls differ only in the animation name.
    Show(idleAnimation2, CurrentSpeed(), Action::Standing);
}

void LittleAniControl::AnimationMove() {
    Show(MoveAnimation, CurrentSpeed(), Action::Walking);
}

void LittleAniControl::AnimationMoveTwo() {
    Show(MoveAnimation2, CurrentSpeed(), Action::Walking);
}

// A turn or a break plays once with all three flags down, as a hit does.
void LittleAniControl::AnimationTurn() {
    Show(TurnAnimation, CurrentSpeed(), Action::Hit);
}

void LittleAniControl::AnimationBroken() {
    // Broken is the name of an animation here, not a flag that tells whether the figure is broken.
    Show(Broken, CurrentSpeed(), Action::Hit);
}

VEYLA_COMPONENT(LittleAniControl) {
    r.inherits<AniControl>();
    r.field("rigset", &LittleAniControl::rigset);
    r.field("RigSetName", &LittleAniControl::RigSetName);
    r.field("idleAnimation", &LittleAniControl::idleAnimation);
    r.field("idleAnimation2", &LittleAniControl::idleAnimation2);
    r.field("MoveAnimation", &LittleAniControl::MoveAnimation);
    r.field("MoveAnimation2", &LittleAniControl::MoveAnimation2);
    r.field("TurnAnimation", &LittleAniControl::TurnAnimation);
    r.field("Broken", &LittleAniControl::Broken);
    r.op("AnimationIdle", &LittleAniControl::AnimationIdle);
    r.op("AnimationIdleTwo", &LittleAniControl::AnimationIdleTwo);
    r.op("AnimationMove", &LittleAniControl::AnimationMove);
    r.op("AnimationMoveTwo", &LittleAniControl::AnimationMoveTwo);
    r.op("AnimationTurn", &LittleAniControl::AnimationTurn);
    r.op("AnimationBroken", &LittleAniControl::AnimationBroken);
}

#pragma once

// What the heroine carries, as her pick-up and put-down animations tell them apart: one
// item per battle map, or one of the six special dolls of the Id map.
enum class Carried {
    Canon,
    Mirror,
    Bomb,
    Dia,
    Emerald,
    Luby,
    FireBall,
    WaterBall,
    Money,
    S1,
    S2,
    S3,
    S4,
    S5,
    S6,
};

// The heroine's poses that her combat and her hands start. Her animation controller
// (PlayerAniControl) implements it beside its AniControl base; Player and PlayerControl reach
// it through Character::anicontrol, so they do not depend on how the poses are drawn.
class PlayerAnimations {
public:
    virtual ~PlayerAnimations() = default;
    virtual void AnimationIdle() = 0;
    virtual void AnimationHit() = 0;
    virtual void AnimationDie() = 0;
    // The slide; it sets PlayerControl.Jump as it starts.
    virtual void AnimationJump() = 0;
    // AnimationCanonUp, AnimationS3Up, ... by what she lifts.
    virtual void AnimationUp(Carried item) = 0;
    // AnimationCanonDown, AnimationFireBallDown, ... by what she sets down or throws.
    virtual void AnimationDown(Carried item) = 0;
};

#include "game/battle/ani_control.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/core/game_manager.hpp"

void AniControl::Awake() {
    skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
}

float AniControl::Speed(float Character::*field) const {
    return MyRealCharacter ? MyRealCharacter.get()->*field : 1.0f;
}

float AniControl::CurrentSpeed() const {
    return skeletonAnimation ? skeletonAnimation->timeScale : 1.0f;
}

engine::Routine AniControl::DieStart(float a, bool die) {
    // The boss stops chasing a doll that is dying and goes for the next one or for her.
    if (Enermy* boss = GameManager::Instance()->Enermy.get()) boss->ReTargetting();
    // Dead for good: nothing ever leaves STATE_DIE.
    if (MyRealCharacter) MyRealCharacter->CharacterState = STATE_DIE;
    // The death animation the caller started keeps its last pose instead of looping.
    if (skeletonAnimation) skeletonAnimation->loop = false;
    // It lies in its death pose for `a` seconds.
    co_await engine::Wait{a};
    // Stopping our own routines lets this one run on to its end, but cancels the blinking
    // and any attack still waiting.
    StopAllRoutines();
    // With `die` the whole combatant goes; a boss stays in its last pose.
    if (die) engine::Destroy(&gameObject());
}

// Without a skeleton it returns before touching the flags, so they keep describing the previous
// action.
void AniControl::Show(const std::string& animation, float speed, Action action, bool marksAttack) {
    if (!skeletonAnimation) return;
    engine::SkeletonAnimation& figure = *skeletonAnimation;
    // The playback speed.
    figure.timeScale = speed;
    // The action's flags: any other action clears Attack, attacking sets it only where
    // marksAttack.
    Idle = action == Action::Standing;
    SetMove = action == Action::Walking;
    // Standing, walking, a hit or dying clears Attack. An attack without marksAttack leaves it as
    // it was, and one with marksAttack sets it.
    if (marksAttack || action != Action::Attacking) Attack = action == Action::Attacking;
    // The animation on track 0, looping for standing and walking, once otherwise.
    const bool loops = action == Action::Standing || action == Action::Walking;
    // Without an animation state the entry is emptied, so EntryFinished answers true and a
    // selection waiting on it is not held up.
    UseEntry = figure.state() ? figure.state()->SetAnimation(0, animation, loops) : nullptr;
}

void AniControl::Face(float scaleX) {
    if (skeletonAnimation && skeletonAnimation->skeleton())
        skeletonAnimation->skeleton()->scaleX = scaleX;
}

bool AniControl::EntryFinished() const {
    return !UseEntry || UseEntry->IsComplete();
}

// These strings name the fields in authored data and must stay in step with it.
VEYLA_RECORD(RigSet) {
    r.field("RigSetName", &RigSet::RigSetName);
    r.field("idleAnimation", &RigSet::idleAnimation);
    r.field("attackAnimation", &RigSet::attackAnimation);
    r.field("moveAnimation", &RigSet::moveAnimation);
    r.field("hitAnimation", &RigSet::hitAnimation);
    r.field("dieAnimation", &RigSet::dieAnimation);
    r.field("dashAnimation", &RigSet::dashAnimation);
    r.field("throwAnimation", &RigSet::throwAnimation);
}

VEYLA_COMPONENT(AniControl) {
    r.field("ForcedAttack", &AniControl::ForcedAttack);
    r.field("Idle", &AniControl::Idle);
    r.field("SetMove", &AniControl::SetMove);
    r.field("Attack", &AniControl::Attack);
    r.field("MyRealCharacter", &AniControl::MyRealCharacter);
    r.field("skeletonAnimation", &AniControl::skeletonAnimation);
    r.field("PatternCount", &AniControl::PatternCount);
}

#pragma once

#include <string>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

class Character;

// One named set of animation names, authored in lists on the templates.
struct RigSet {
    std::string RigSetName;
    std::string idleAnimation;
    std::string attackAnimation;
    std::string moveAnimation;
    std::string hitAnimation;
    std::string dieAnimation;
    std::string dashAnimation;
    std::string throwAnimation;
};

// Base of every combatant's animation controller. Each kind has its own selection (per frame
// or per fixed step) and its own operations per action; they all switch animations by Show,
// so the flags below always say which animation is current.
class AniControl : public engine::Component {
public:
    bool ForcedAttack = false;  // while set, a boss starts no idle, hit or turn animation
    // The entry started last on track 0; empty before the first.
    engine::Ref<engine::TrackEntry> UseEntry;
    bool Idle = false;     // standing is current
    bool SetMove = false;  // walking is current
    bool Attack = false;   // an attack plays; the selection must not replace it
    engine::Ref<Character> MyRealCharacter;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    int PatternCount = 0;  // which attack a boss or minion plays next: 0 to 2, 3 to 5 special

    void Awake() override;

    // Finishes a death whose animation the caller has just started: the combatant is marked
    // dead, the death animation plays once, and after `a` seconds this controller's routines
    // stop and, if `die`, the whole combatant goes. A boss passes die = false and stays on
    // the map in its last death pose.
    engine::Routine DieStart(float a, bool die);

protected:
    enum class Action { Standing, Walking, Attacking, Hit, Dying };

    // The switching rule every controller follows once it has played the action's sound:
    // playback speed, the flags of `action`, then `animation` on track 0 replacing whatever
    // plays there, looping for standing and walking and once otherwise. Attacking sets Attack
    // only where `marksAttack` (the bosses' and minions' controllers; the others never read
    // it). A name the rig lacks starts nothing and leaves UseEntry empty.
    void Show(const std::string& animation, float speed, Action action, bool marksAttack = false);
    // Turns the figure by mirroring the skeleton: +1 or -1, never a rotation.
    void Face(float scaleX);
    // An action's playback speed as its combatant's template gives it (IdleAniTime, ...);
    // 1 for a controller with no combatant.
    float Speed(float Character::*field) const;
    // The speed the figure plays at now: an action without a speed of its own keeps it.
    float CurrentSpeed() const;
    // What every selection asks of the current entry: has it played through? A controller
    // that has started nothing yet counts as finished, so it stands on its first update.
    bool EntryFinished() const;
};

#pragma once

#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/routine.hpp"
#include "game/battle/character.hpp"

class HPUI;
class NpcAniControl;

// One of Veyla's three dolls fighting beside her: the bear, the rabbit or the fox, summoned by
// the battle buttons through the factory, which aims it at the boss (the fox at the oldest
// minion) and adds its share of the record's health bonus.
//
// Every fixed step of a running battle it walks to its target and, within attackDist and off
// cool-down, fires one missile: the rabbit a special one that always flies at the boss (and
// knocks an item loose when it strikes), the fox a fox-fire at its own target, minion or
// boss. A doll of attack type Near walks up and stands there. Its cool-down counts the game
// manager's beats (TimePass of Character).
//
// Damage(a) is the one way to hurt a doll: bosses, minions and hazards start it as a routine
// on themselves, so it must not assume its doll outlives the 0.2 s it waits. A doll has no
// protection window; every hit lands. Health at 0 or less is noticed by the next fixed step,
// which begins the death: the doll lies still in its death pose and 1 s later it is gone.
class NpcCharacter : public Character {
public:
    ::MonsterAttackType attacktype = ::MonsterAttackType::Long;
    bool Die = false;  // its death has begun; bosses and the fox's retarget skip it
    engine::Ref<engine::SkeletonAnimation> skeletonanimation;
    float MissileSpeed = 0.0f;  // units per second given to its missiles

    void Start() override;
    void FixedUpdate() override;

    // A hit of `a` points; started as a routine on the attacker.
    engine::Routine Damage(int a);
    // The ranged attack: the attack pose, then the missile leaves at the wait time.
    engine::Routine LongAttack();
    engine::Routine ColorChange();
    // The fox goes for the first minion in Armies that exists and is not dying, else the boss.
    void ReTargettingFox();
    void ChangeTarTr(engine::Transform* tr) { TarTr = tr; }

    NpcAniControl* Animations() const;
    // Its bar on the battle display: BearHp, RabbitHp or FoxHp.
    HPUI* HealthBar() const;

private:
    // The boss holds a special move that the dolls must not disturb (Krampus's flight,
    // Envy's dive, Id's change of phase): they stand where they are.
    static bool BossForbidsMoving();
    void FireMissile();
};

// The fox on the map, alive or dying; none when she has not been summoned.
NpcCharacter* FindFox();

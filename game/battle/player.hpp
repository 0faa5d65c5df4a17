#pragma once

#include <functional>

#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/transform.hpp"
#include "game/battle/ballistic_arc.hpp"
#include "game/battle/character.hpp"

class PlayerAnimations;

// Veyla in battle: the combatant that bosses, minions and hazards hurt. She owns her health,
// her reaction to a hit (hit pose, red flash, dropping what she carries, knock-back), her
// death, and the two arcs she causes: the item knocked out of her hands and the short hop of
// a slide.
//
// The arc fields are hers, one set per heroine: a slide started while a dropped item is
// still in the air takes the fields over, so both running arc routines then move her and the
// item stops mid-air until its own routine ends on the shared clock.
class Player : public Character, public BallisticArc, public engine::Singleton<Player> {
public:
    engine::Ref<engine::Transform> bullet;  // the dropped item, or she herself in a slide
    float movespeed = 1.0f;                 // her walking factor in the house

    void Start() override;

    // The boss's damage routine makes her stand: the stick lets go, the slide ends.
    void ForcedIdle();
    // A hit from the battle; ignored outside a battle.
    void PlayerDamage(int atk);
    // A hit with no battle check; the fire hazard calls it directly.
    void Damage(int atk);
    // A hit that throws her away from `Monstertr`; ignored in a slide or outside a battle.
    void PlayerNuckBackDamage(int atk, engine::Transform* Monstertr);
    engine::Routine NuckBackDamage(int atk, engine::Transform* Monstertr);
    engine::Routine ColorChange();
    // Drops the carried item of the map along an arc beside her.
    void makeThing();
    // The slide button's hop: 5 units along the stick's last push, untouchable meanwhile.
    void sliding();

    void Shoot(engine::Transform* thrown, engine::Vector3 startPos, engine::Vector3 endPos,
               float gravity, float apex, std::function<void()> onComplete);
    // Runs her arcs on plain scaled time and lingers 0.5 s after landing before completing,
    // which is the slide's half second of protection after touching down.
    engine::Routine ShootImpl(std::function<void()> onComplete);
    void OnCompleteThrowSimulation();
    void OnCompleteSlidingSimulation();
    // Her animation controller's poses, or none on a figure without one.
    PlayerAnimations* Poses() const;

private:
    enum class DisplayStop { First, Last };
    // The end of a fatal hit. A plain hit stops the battle display's routines before the
    // rest, a knock-back after it.
    void DieOfHit(DisplayStop when);
    // Her bar's trailing part follows a hit down; the bands follow on the display's next step.
    void TrailHealth();
};

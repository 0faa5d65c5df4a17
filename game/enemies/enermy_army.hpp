#pragma once

#include <functional>

#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/vector.hpp"
#include "game/battle/ballistic_arc.hpp"
#include "game/battle/character.hpp"

class EnermyArmyAniControl;

// A minion a boss has thrown onto the map: a balloon dog, an ice ghost, a hand monster, a
// sneak, a fire or water monster, one of Envy's dummies or an Id dummy. The summoning code
// lists it in the game manager's Armies and throws it in with Shoot; it stays inert in flight
// and wakes when it lands (OnCompleteThrowSimulationMonster), switching its collider and agent
// on. From then on every fixed step it chases the heroine (TarTr is always her) and, within
// attackDist and off cool-down, attacks the way its attacktype says: a bite (Near), a lunge
// and blast (Suicide_Bombing), a bite or six tentacles (Id), or nothing (Long, None).
//
// Any hit kills it: Damage ignores its value. A landed minion is removed at once; one hit in
// flight is removed the moment it lands, so a dead minion never lingers in Armies. Removal
// takes it out of Armies and lets the fox choose her target again.
class EnermyArmy : public Character, public BallisticArc {
public:
    // The physics layer every minion's template puts it on: a boss's lob tells a minion from
    // an item by it, and a fox-fire the minions it burns on its way.
    static constexpr int kLayer = 15;

    bool Die = false;     // dead, or blowing itself up
    bool Active = false;  // false while thrown in, true from its landing
    ::MonsterAttackType attacktype = ::MonsterAttackType::Near;
    engine::Ref<engine::Transform> FlyBallondog;  // its own placement while it flies in
    float velocity = 0.0f;                        // a bomber's lunge, units per second

    void Start() override;
    void FixedUpdate() override;

    // Throws the minion in from startPos to endPos over an apex at world height max_height.
    // The summoner passes the minion's own placement as `bullet`.
    void Shoot(engine::Transform* bullet, engine::Vector3 startPos, engine::Vector3 endPos,
               float gravity, float maxHeight, std::function<void()> onComplete);
    engine::Routine ShootImpl(std::function<void()> onComplete);
    // Landing: the appear sound runs out, the minion wakes, the fox looks again.
    void OnCompleteThrowSimulationMonster();

    engine::Routine NearAttack();
    engine::Routine Suicide_Bombing();
    void IdtentalcelAttack();
    // A hit of any strength; started as a routine on the hitting object.
    engine::Routine Damage(int a);
    void IamDestroy();

    EnermyArmyAniControl* Animations() const;

private:
    // What the minion does once the heroine is within attackDist, by its attacktype.
    void ActInReach();
    void StartBite();
    // How a bite and a tentacle attack both begin: the attack flag up and the attack
    // animation of pattern 0 (on the Id dummy "attack1" for a bite, "attack2" for tentacles).
    void AttackPose();
    void LungeStep(const engine::Vector3& heroine);
    // The bomber's blast box over the heroine and every doll inside it.
    void Blast();
};

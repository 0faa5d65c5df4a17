#pragma once

#include <functional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/vector.hpp"
#include "game/battle/ballistic_arc.hpp"
#include "game/battle/character.hpp"

class EnermyAniControl;
class Player;

// The boss of the current battle, one per battle map. The factory creates it from the map's
// boss template and the game manager holds it in `Enermy`; everything else reaches it there.
//
// Every fixed step it first reseeds the shared random generator from the clock, then either
// chases its target (a living doll, the bear first, else the heroine) or, within attackDist,
// starts its attack routine with an attack number drawn from its own weighted table. Its
// cool-down counts the game manager's one-second beats (TimePass), and every tenth beat of
// cool-down it taunts with one of the story's taunt lines (its event step 7).
//
// Damage: every source of damage to the boss goes through IamDamage(a, DamageMotion) and
// nothing else — the heroine's projectiles and thrown things, the map's objects (cannon,
// present, statue beam, magic circles), a reflected lance, the dolls' missiles. It ignores the
// hit when the heroine is already beaten (Hp < 1), when the boss is dead, and during a
// special move (SpecialStop: Krampus's flight, Id's change of phase) except on Idelsutein's
// map. A hit that takes Hp to 0 or less is the killing one: the boss stops everything, plays
// its death and the story's victory starts at once.
//
// Attack routines follow one frame: raise the animation's Attack flag, pick the animation by
// PatternCount, wait the attack's wait time, apply the effect, lower the flag. A melee strike
// clears CanAttack once more at its end, so even an AttackDelay shorter than the wait leaves
// at least one beat between two attacks.
class Enermy : public Character, public BallisticArc {
public:
    bool Fire = false;      // Greed's form: true fire, false ice; flips every 15 s
    bool PhaseTwo = false;  // Id after its change of phase
    ::MonsterAttackType attacktype = ::MonsterAttackType::None;  // authored; read by nothing
    bool Die = false;           // found beaten by the fixed step, or set by the victory screen
    bool EnermyDamage = false;  // authored; read by nothing
    int AttackNumber = 0;       // the attack now starting, 0 to 4
    // What the boss throws out when a special missile strikes it (makeThing).
    engine::TemplateRef InitObj, InitObjTwo, InitObjThree, InitObjFour, InitObjFive, InitObjSix;
    engine::Asset<engine::AudioClip> InitSpecialAudio;
    // The lob in flight (the arc fields are the boss's own, BallisticArc). Every throw of
    // this boss shares the one set: a second item thrown before the first lands takes it
    // over, and the first then moves along the second's arc until the shared clock ends.
    engine::Ref<engine::Transform> bullet;
    engine::Ref<engine::Transform> FlyBallondog;  // the lobbed object when it is a minion
    int SpeakRootTime = 0;       // cool-down beats since the last taunt; it taunts at exactly 10
    bool SpecialStop = false;    // a special move runs: no chase, no cool-down, no damage
    bool SpeicalFollow = false;  // during a special move: fly straight at the heroine
    bool isactive = false;       // 2 s after the battle starts
    float Seed = 0.0f;           // the clock x 100 the generator was last seeded from

    void Start() override;
    void FixedUpdate() override;

    // The battle's opening step activates the boss; it acts 2 s later.
    engine::Routine Active();
    void ActiveStart();
    // One beat of the game manager's clock.
    void TimePass() override;
    void TalkEnermy();
    void attackPatternSelect();
    // A living doll first, the bear before the rabbit before the fox, else the heroine.
    void ReTargetting();
    // The one way to hurt the boss; see the class comment for when a hit is ignored.
    void IamDamage(int a, bool DamageMotion);
    engine::Routine Damage(int a, bool DamageMotion);
    engine::Routine PhaseChange();
    engine::Routine GridChange();
    engine::Routine ColorChange();

    // Lobs `thrown` from startPos to endPos over an apex at world height `apex`; minions (on
    // layer 15) fly half as fast again as items. `onComplete` runs where the last frame put
    // the object, which is never snapped onto endPos.
    void Shoot(engine::Transform* thrown, engine::Vector3 startPos, engine::Vector3 endPos,
               float gravity, float apex, std::function<void()> onComplete);
    engine::Routine ShootImpl(std::function<void()> onComplete);
    engine::Routine ShootImplForBallondog(std::function<void()> onComplete);
    // A thrown item has landed: it becomes solid and still, ready to be picked up.
    void OnCompleteThrowSimulationbullet();

    // The attack routines of the first three nights, started with the attack number.
    engine::Routine PierrotAttack(int a);
    engine::Routine QueenAttack(int a);
    engine::Routine KrampusAttack(int a);
    void IceLance();
    void flyattackprepare();
    engine::Routine FlyAttack();

    // Minions thrown out by the attacks, and the item a special missile knocks loose.
    engine::Routine MakeBallonDog();
    engine::Routine MakeIceGhost(float xx);
    engine::Routine MakeHandMonster();
    void makeThing();

    // The melee strike every boss and minion shares: a box beside the attacker toward its
    // target; only the target itself is hurt, the heroine or one doll, the first collider of
    // it the query returns.
    static void MeleeStrike(Character& attacker, int d);
    // A doll's hit routine, started on `attacker` as every hit on a doll is.
    static void HurtDoll(engine::Component& attacker, engine::GameObject& doll, int d);

    EnermyAniControl* Animations() const;

private:
    // The agent heads for the target's position and runs.
    void Chase();
    // A fixed step during a special move (SpecialStop).
    void SpecialMove(Player* heroine);
    // The bosses whose attacks exist: the first three nights'.
    bool HasAttackRoutine() const;
    void StartAttackRoutine(int a);
    // The start of every attack: the animation controller hears of it and plays pattern `a`
    // (0 to 2) at once; the blow lands after the pattern's wait.
    void BeginAttack(int a);
    // The end of a melee strike: the boss stands and starts cooling down.
    void EndMelee();
    // The boss's health bar after a hit of `a`.
    void ShowHealth(int a);
    // Where a minion thrown toward the target lands, x only (20 toward the target, thrown
    // back toward the middle near the edges).
    float LandingOffset() const;
    int TargetSide() const;  // +1 when the target stands right of the boss, else -1
    // The item makeThing throws; Idelsutein and Id draw one of theirs.
    const engine::TemplateRef& ThingToThrow() const;
    // Creates a minion from `minion`, lists it in Armies and throws it from `start` to a
    // landing at x `landingX` on the boss's height.
    void ThrowMinion(const engine::TemplateRef& minion, engine::Vector3 start, float landingX);
};

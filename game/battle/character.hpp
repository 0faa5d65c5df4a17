#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/render/render_system.hpp"
#include "game/battle/character_types.hpp"

class AniControl;

// Every figure that fights: the heroine, the bosses, their minions, the dolls and the small
// figures of the house. The base holds only what they share; each kind overrides Component's
// Start (its start-up step) and FixedUpdate (its decisions) as its own rules need.
//
// References to other combatants (TarTr, MyTr) do not own them and empty themselves when the
// target is destroyed, so every use tests them first: a boss whose doll died stands still
// rather than chase nothing.
class Character : public engine::Component {
public:
    ::CharacterState CharacterState = STATE_IDLE;
    ::CharacterName CharacterName = PLAYER;
    Viewdirection viewdirection = VIEW_LEFT;  // the heroine's last left or right move
    engine::Ref<engine::Transform> MyTr;
    engine::Ref<engine::Transform> TarTr;
    engine::Ref<engine::NavAgent> agent;
    float Targeting = 0.0f;  // distance to TarTr, recomputed every fixed step by chasers
    float attackDist = 0.0f;
    // Cool-down of an attack in beats of the game manager's one-second clock.
    float AttackDelay = 0.0f;
    float RemainAttackDelay = 0.0f;
    // Playback speeds of each action's animation.
    float IdleAniTime = 1.0f;
    float MoveAniTime = 1.0f;
    float HitAniTime = 1.0f;
    float DieAniTime = 1.0f;
    float FirstRealAttackAniTime = 1.0f;
    float SecondRealAttackAniTime = 1.0f;
    float ThirdRealAttackAniTime = 1.0f;
    // Seconds from the start of each attack's animation to the moment its hit lands.
    float FirstRealAttackWaitTime = 0.0f;
    float SecondRealAttackWaitTime = 0.0f;
    float ThirdRealAttackWaitTime = 0.0f;
    int atk = 0;
    int Secondatk = 0;
    int Thirdatk = 0;  // authored, read by nothing
    int Hp = 0;        // dead at 0 or less; a hit may take it below 0
    engine::Ref<AniControl> anicontrol;
    bool CanAttack = false;
    // The melee area: its centre stands AttackPosx to the side of the target (mirrored when
    // the target is on the left) and AttackPosy up.
    float AttackPosx = 0.0f;
    float AttackPosy = 0.0f;
    float AttackWidth = 0.0f;
    float AttackLength = 0.0f;
    float SpecialAttackCount = 0.0f;  // dolls attack only at 0 or less; nothing changes it
    bool FindPlayer = false;          // the sight cone's answer; no behaviour reads it
    bool Damaged = false;
    bool NuckBackDamaged = false;  // the heroine is being knocked back; the stick waits
    // Fixed steps left before Damaged clears for bosses, minions and dolls.
    int DamagedCount = 0;
    engine::Ref<engine::Drawable> mymeshrenderer;

    // One beat of the game clock: a spent attack cools down by one beat, and the combatant may
    // attack again once nothing is left. The boss has its own, which also counts toward its
    // taunts and skips its beats during special moves.
    virtual void TimePass();
    // An attack begins: no other until AttackDelay beats have passed.
    void StartAttackDelay();

protected:
    // The start-up step of a combatant that chases on the map's grid: its own transform as
    // MyTr, its nav agent with rotation and the up axis switched off as a flat figure's are,
    // and its drawable as mymeshrenderer.
    void TakeOwnParts();
    // The hit flash shared by the heroine, the bosses and the dolls: seven tints 0.1 s apart,
    // white, red, white, red, white, red, white, so it lasts 0.7 s and ends untinted. Each
    // kind's ColorChange awaits it and then does its own end action.
    engine::Routine HitFlash();
};

// The heroine's combatant: the Character on the active object tagged "Player", the tag every
// hit test knows her by. Empty while she is not on the map (before her appearance step).
Character* FindHeroine();

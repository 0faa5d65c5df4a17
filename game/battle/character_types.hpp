#pragma once

// The enumerations every combatant shares. Other code compares them by number, so the
// values are fixed.

// Who a combatant is; set on each combatant template. MONSTER_PIERROT, NPC_DOCTOR and
// ENERMY_BALLONDOG are named by no code but keep their numbers.
enum CharacterName {
    PLAYER = 0,
    MONSTER_PIERROT = 1,
    NPC_BEAR = 2,
    NPC_FOX = 3,
    NPC_RABBIT = 4,
    NPC_DOCTOR = 5,
    ENERMY_PIERROT = 6,
    ENERMY_BALLONDOG = 7,
    ENERMY_ICEQUEEN = 8,
    ENERMY_KRAMPUS = 9,
    ENERMY_IDELSUTEIN = 10,
    ENERMY_GRID = 11,  // both forms of the Greed twins
    ENERMY_ENVY = 12,
    ENERMY_ID = 13,
};

// What a combatant is doing. STATE_DIE is final: nothing leaves it for the same object.
enum CharacterState {
    STATE_IDLE = 0,  // standing, or finished an action
    STATE_DAMAGE = 1,
    STATE_MOVE = 2,
    STATE_ATTACK = 3,
    STATE_DIE = 4,
    STATE_SPECIAL = 5,  // reserved; nothing sets it
};

// How a doll or a minion attacks. A doll of type Near never attacks: only minions have a
// melee routine. Scoped, because bare names like Id and None would clash across the game.
enum class MonsterAttackType {
    Near = 0,
    Long = 1,             // fires a missile
    Suicide_Bombing = 2,  // runs in and explodes
    Id = 3,               // the tentacles of the Id map's minions
    None = 4,
};

// The heroine's last horizontal direction of movement.
enum Viewdirection { VIEW_LEFT = 0, VIEW_RIGHT = 1 };

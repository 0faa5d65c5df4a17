/*
 * Registers the battle enumerations with the engine's reflection, listing their enumerators in
 * declaration order.
 */
#include "game/battle/character_types.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_ENUM(CharacterName, PLAYER, MONSTER_PIERROT, NPC_BEAR, NPC_FOX, NPC_RABBIT, NPC_DOCTOR,
           ENERMY_PIERROT, ENERMY_BALLONDOG, ENERMY_ICEQUEEN, ENERMY_KRAMPUS, ENERMY_IDELSUTEIN,
           ENERMY_GRID, ENERMY_ENVY, ENERMY_ID);
VEYLA_ENUM(CharacterState, STATE_IDLE, STATE_DAMAGE, STATE_MOVE, STATE_ATTACK, STATE_DIE,
           STATE_SPECIAL);
// The enumeration is scoped, so its enumerators have to be written with the type's name.
VEYLA_ENUM(MonsterAttackType, MonsterAttackType::Near, MonsterAttackType::Long,
           MonsterAttackType::Suicide_Bombing, MonsterAttackType::Id, MonsterAttackType::None);
VEYLA_ENUM(Viewdirection, VIEW_LEFT, VIEW_RIGHT);

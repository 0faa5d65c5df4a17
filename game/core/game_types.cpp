/*
 * Registers the three shared enums and their values with the engine's reflection registry; a value
 * added to an enum must be listed here too.
 */
#include "game/core/game_types.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_ENUM(MapType, MAP_NONE, MAP_LOBY, MAP_PIERROT, MAP_ICE, MAP_VENGERS, MAP_IDELSUTEIN, MAP_GRED,
           MAP_ENVY, MAP_ID, MAP_ENDING);
VEYLA_ENUM(Country, Country::Korean, Country::EngLand, Country::Japanese);
VEYLA_ENUM(PlayerState, PLAYER_IDLE, PLAYER_MOVE, PLAYER_PUTUP, PLAYER_PUTDOWN, PLAYER_DIE,
           PLAYER_CAMERA_MOVE, PLAYER_LOADING);

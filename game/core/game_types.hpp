#pragma once

// The types every subsystem of the game shares.

// The loaded map. Battle maps 2 to 8 belong to nights 1 to 7.
enum MapType {
    MAP_NONE = 0,  // the title
    MAP_LOBY = 1,  // the house
    MAP_PIERROT = 2,
    MAP_ICE = 3,
    MAP_VENGERS = 4,
    MAP_IDELSUTEIN = 5,
    MAP_GRED = 6,
    MAP_ENVY = 7,
    MAP_ID = 8,
    MAP_ENDING = 9,
};

// The display language. The save file stores it as 1, 2, 3 (0: not chosen yet).
enum class Country { Korean = 0, EngLand = 1, Japanese = 2 };

// What the heroine is doing.
enum PlayerState {
    PLAYER_IDLE = 0,
    PLAYER_MOVE = 1,
    PLAYER_PUTUP = 2,
    PLAYER_PUTDOWN = 3,
    PLAYER_DIE = 4,
    PLAYER_CAMERA_MOVE = 5,  // the camera glides to a scripted point; the stick is locked
    PLAYER_LOADING = 6,      // the cameras are parked at the origin
};

// Picks the text of the display language; for a value outside the three the caller keeps
// what it had.
template <class T>
const T* ByCountry(Country country, const T& korean, const T& english, const T& japanese) {
    switch (country) {
        case Country::Korean:
            return &korean;
        case Country::EngLand:
            return &english;
        case Country::Japanese:
            return &japanese;
    }
    return nullptr;
}

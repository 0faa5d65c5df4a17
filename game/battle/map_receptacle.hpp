#pragma once

#include "engine/core/game_object.hpp"

// A statue's kind of jewel and a magic circle's kind of doll; compared by number.
enum StatueType { SetDia = 0, SetEmerald = 1, SetLuby = 2 };
enum CompatibleDoll { Comp_S1 = 0, Comp_S2, Comp_S3, Comp_S4, Comp_S5, Comp_S6 };

// A map object that takes the item the heroine carries: the cannon (a cannonball), a
// present (a time bomb), a statue (its jewel), a container (money) and a magic circle (a
// special doll). The objects implement it over their own operations.
class MapReceptacle {
public:
    virtual ~MapReceptacle() = default;
    // A present already ticking or a statue already firing takes nothing more.
    virtual bool IsActive() const { return false; }
    // What it accepts within its family: a statue's StatueType, a circle's CompatibleDoll.
    virtual int Accepts() const { return 0; }
    // Takes the item: the cannon's RemakeShot, the present's Bomb, the statue's LaserBeam,
    // the container's ActiveContainer, the circle's ActiveMagicSircle(correct). Only the
    // circle reads `correct`, whether the doll is the one it accepts.
    virtual void Receive(bool correct) = 0;
};

inline MapReceptacle* FindMapReceptacle(const engine::GameObject& place) {
    for (const auto& component : place.components())
        if (auto* found = dynamic_cast<MapReceptacle*>(component.get())) return found;
    return nullptr;
}

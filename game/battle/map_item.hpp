#pragma once

#include "engine/core/game_object.hpp"

// The kinds of the items that differ within one map; other code compares them by number.
enum JewelryType { DIAMOND = 0, EMERALD = 1, LUBY = 2 };
enum BallType { BALL_FIRE = 0, BALL_WATER = 1 };

// What the heroine's hands ask of an item lying on a battle map: a cannonball, a mirror, a
// time bomb, a jewel, a fire or water ball, money or a magic doll. Each item component
// implements it over its own fields (remainTime, Rotate, Active, jwerlytype, ...).
class MapItem {
public:
    virtual ~MapItem() = default;
    // Beats left before the item vanishes; 0 removes it on its next fixed step.
    virtual void SetRemainTime(int beats) = 0;
    // Spinning at 100 degrees a second while set.
    virtual void SetRotate(bool spinning) = 0;
    // Stops the item's own waiting routines (its StopAllCorutine).
    virtual void StopAllCorutine() = 0;
    // Which one of the map's family it is: a jewel's JewelryType, a ball's BallType, a magic
    // doll's GetDollSet; 0 on maps with a single kind.
    virtual int Variant() const { return 0; }
    // A thrown ball in flight (SpecialBall.Active); nothing else ever flies.
    virtual bool InFlight() const { return false; }
    virtual void SetInFlight(bool /*flying*/) {}
};

// The map item among the components of `item`, or none.
inline MapItem* FindMapItem(const engine::GameObject& item) {
    for (const auto& component : item.components())
        if (auto* found = dynamic_cast<MapItem*>(component.get())) return found;
    return nullptr;
}

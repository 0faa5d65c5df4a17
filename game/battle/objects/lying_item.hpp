#pragma once

#include "engine/core/component.hpp"
#include "game/battle/objects/item_life.hpp"

// What the five items of the later maps share (Mirror, Jewelry, Money, MagicDoll, TimeBomb):
// each fixed step an item spins while Rotate is set, counts its beats and removes itself when
// they have run out.
class LyingItem : public engine::Component, public ItemLife {
public:
    bool Rotate = false;  // turning about the depth axis, 100 degrees a second

    void FixedUpdate() override;

    void SetRotate(bool spinning) override { Rotate = spinning; }
    void StopAllCorutine() override { StopAllRoutines(); }
};

// A turn of 100 degrees a second about the depth axis, for `dt` seconds.
void SpinItem(engine::Transform& item, float dt);

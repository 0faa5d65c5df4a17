#pragma once

#include "engine/core/routine.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/object.hpp"

// One of the six small circles round the Id map's great circle. The special doll that fits
// it makes it flare for two seconds and then wakes the great circle; any other doll only
// bursts harmlessly on it.
class SubMagicSircle : public Object, public MapReceptacle {
public:
    engine::Ref<engine::GameObject> MagicSircle;  // the glow, with its particles
    engine::Ref<engine::GameObject> MainSircle;   // the circle's picture, with its sound
    CompatibleDoll compatible = Comp_S1;

    void ActiveMagicSircle(bool Same);
    engine::Routine Flare();

    int Accepts() const override { return compatible; }
    void Receive(bool correct) override { ActiveMagicSircle(correct); }

private:
    void Misfire();
};

#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "game/battle/map_receptacle.hpp"
#include "game/battle/object.hpp"

// A container of the Envy map. Money dropped in rattles for about four seconds, swelling
// twice, then bursts: everything in the 20 x 18 box around it is hurt, the boss for 600 and
// the heroine, the dolls and the minions for 60 each, so she had better walk away.
class Container : public Object, public MapReceptacle, public engine::Singleton<Container> {
public:
    void ActiveContainer();
    engine::Routine Burst();

    void Receive(bool /*correct*/) override { ActiveContainer(); }

private:
    void HurtAllAround();
};

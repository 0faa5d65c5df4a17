#pragma once

#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"
#include "game/battle/object.hpp"

// The great circle in the middle of the Id map. Each doll set on its own small circle wakes
// it: the boss inside takes 600 at once, and for four seconds its blast takes 600 once more
// from a boss that walks in.
class MainMagicSircle : public Object, public engine::Singleton<MainMagicSircle> {
public:
    bool use_for_Enermy = false;                 // one more hit armed
    engine::Ref<engine::GameObject> RealAttack;  // the blast, with its particles

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ActiveMagicSircle();
    engine::Routine Blast();
};

// Hides or shows the picture of `circle` and switches its effect object on or off with the
// effect's particles: what both kinds of circle do while they flare.
void ShowFlare(engine::GameObject* picture, engine::GameObject* flare, bool flaring);

#pragma once

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/vector.hpp"

// A boss's lance or delayed missile: the Ice Queen's ice lance, Envy's lance, Id's missiles.
// It flies along its own facing (MoveVec (1, 0, 0) turned by its rotation about z) and can
// hit one object only, TarObj: the heroine, or after a reflection the boss. It passes
// through the dolls, the minions and everything else.
//
// A mirror in the heroine's hands turns it back: the mirror is used up, the lance jumps
// clear of her toward the boss with 500 damage, and hits the boss at once if it already
// overlaps it, else on contact.
//
// It lives LimitTime fixed steps (300, 6 s at 50 steps a second) and ages while it hangs
// still (Stop) too.
class IceMissile : public engine::Component {
public:
    engine::Vector3 MoveVec{1.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> TarObj;
    int LimitTime = 300;
    int MissilePower = 0;
    float MissileSpeed = 0.0f;      // units a second
    bool Stop = false;              // hanging still until WaitAttack lets it go
    bool SecondEffet = false;       // it has struck through a reflection: it hits nothing more
    engine::TemplateRef SecondObj;  // the burst left where it ends
    engine::Vector3 targetPos;      // where its target stood when fired; the flight ignores it

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Id's delayed missiles: hang `a` seconds, then go for the heroine (aimed 5 above her
    // feet) with `power`.
    engine::Routine WaitAttack(float a, int power);
    // The end of the missile: the next frame, the burst where it stands, and it is gone.
    engine::Routine DestroyMissile();

private:
    void Face(engine::Vector3 point);
    // The heroine's mirror turns the lance back at the boss.
    void Reflect(engine::GameObject& boss);
};

#pragma once

#include "engine/core/routine.hpp"
#include "game/battle/object.hpp"

// One of Id's tentacles, called up by the boss or by an Id dummy: a hole opens where it was
// put (1.3 s), a stub wriggles out of it (1.3 s), then it rises and strikes once, hurting the
// first figure inside its reach, the heroine or one doll, for 15 (18 once Id has changed
// phase), and is gone a second later. Its ObjAniControl shows each of those states.
class Tentalcle : public Object {
public:
    void Start() override;
    engine::Routine StartObj();

private:
    void Strike();
};

#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/vector.hpp"

// The factory that places the combatants from their templates. For now it places the
// heroine and the bosses; the combatant factory adds health, navigation, the boss bar, the
// dolls, the minions and the clean-up. Each Make returns the object it placed, so the story
// can point the camera at it.
class CharacterManager : public engine::Component, public engine::Singleton<CharacterManager> {
public:
    engine::TemplateRef PlayerObj, PlayerLobyObj;
    engine::TemplateRef PierrotObj, IceQueenObj, KrampusObj, Idelsutein, Grid, Envy, Id;

    void Start() override;
    // Removes what the factory placed: everything below its own object, and, when a battle
    // is left from the pause menu (time scale 0), everything below the battle interface.
    void KillAllBaby();

    engine::GameObject* MakePlayer();
    engine::GameObject* MakeLobyPlayer(engine::Vector3 Target);
    engine::GameObject* MakePierrot() { return MakeBoss(PierrotObj); }
    engine::GameObject* MakeQueen() { return MakeBoss(IceQueenObj); }
    engine::GameObject* MakeKrampus() { return MakeBoss(KrampusObj); }
    engine::GameObject* MakeIdelsutein() { return MakeBoss(Idelsutein); }
    engine::GameObject* MakeGred() { return MakeBoss(Grid); }
    engine::GameObject* MakeEnvy() { return MakeBoss(Envy); }
    engine::GameObject* MakeId() { return MakeBoss(Id); }

private:
    engine::GameObject* MakeBoss(const engine::TemplateRef& boss);
};

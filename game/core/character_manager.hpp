#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/vector.hpp"
#include "game/battle/player_control.hpp"

// The battle's factory and template registry: it places the heroine, the boss of the map and
// the three dolls, gives them their starting health from the progress record and links them
// to the game manager, and removes what it made when a scene is left. The other templates
// are held here for the figures and map objects that throw, fire and summon them. The heroine's and
// the bosses' Make return the object placed, so the story can point the camera at it.
class CharacterManager : public engine::Component, public engine::Singleton<CharacterManager> {
public:
    engine::TemplateRef PlayerObj, PlayerLobyObj;
    engine::TemplateRef PierrotObj, IceQueenObj, KrampusObj, Idelsutein, Grid, Envy, Id;
    engine::TemplateRef BallonDogObj, IceGhost, HandMonster, SneakMonster, FireMonster,
        WaterMonster, EnvyRabbit, EnvyCat, EnvyBear, IdDummy;
    engine::TemplateRef rabbitObj, bearObj, foxObj;
    engine::TemplateRef missile, Foxmissile, IceMissile, PoisonMissile, IdMissile;
    engine::TemplateRef Canonball, Mirror, FirCanonball, TimeBomb, Diamond, Emerald, Luby, Fireball,
        Waterball, Money;
    engine::TemplateRef BombEffect, WaterAttack, FireAttack, Tentalcle;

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
    // The summon buttons call these only when the doll may come (the game manager's
    // cool-downs); the factory itself checks nothing.
    void MakeBear();
    void MakeRabbit();
    void MakeFox();

private:
    engine::GameObject* MakeBoss(const engine::TemplateRef& boss);
    // The summon once its cool-down is set: `healthTenths` is the doll's share of the
    // record's NpcHpUp in tenths; the fox alone goes for the first minion before the boss.
    // The heroine's hands keep the doll in `slot` (PlayerControl's Bear, rabbit or fox).
    void MakeDoll(const engine::TemplateRef& doll, int healthTenths, bool targetsMinions,
                  engine::Ref<Character> PlayerControl::*slot);
};

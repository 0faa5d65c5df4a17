#include "game/core/character_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/character.hpp"
#include "game/battle/hpui.hpp"
#include "game/battle/npc_character.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/enemies/enermy_ani_control.hpp"

// The factory outlives scene changes and so does what hangs below it, which is why its children
// have to be removed explicitly.
void CharacterManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

namespace {

// Only the children go; the parent stays usable for the next battle.
void DestroyChildren(engine::GameObject& parent) {
    for (engine::Transform* child : parent.transform().children())
        engine::Destroy(&child->gameObject());
}

// A doll's display comes on with every band and the trailing bar full.
void ShowFull(HPUI& bar) {
    bar.gameObject().SetActive(true);
    for (engine::ui::Slider* band :
         {bar.FakeHpBar.get(), bar.RealHpBar.get(), bar.RealHpBarOne.get(), bar.RealHpBarTwo.get(),
          bar.RealHpBarThree.get()})
        if (band) {
            band->gameObject().SetActive(true);
            band->value = band->maxValue;
        }
}

// A combatant without a nav agent is left as it is. Call this after the position is set, so that
// the agent is switched on where the combatant will stand.
void EnableAgent(engine::GameObject& combatant) {
    if (auto* agent = combatant.GetComponent<engine::NavAgent>()) agent->setEnabled(true);
}

}  // namespace

// The first sweep catches the house heroine, the second the heroine, boss and dolls of a battle.
// The second needs both a running battle and a time scale of exactly 0 at the moment of the call.
void CharacterManager::KillAllBaby() {
    DestroyChildren(gameObject());
    if (GameManager::Instance()->battlestart && engine::Time::timeScale() == 0.0f)
        if (UiControl* ui = UiControl::FindInstance()) DestroyChildren(ui->gameObject());
}

// Returns null when there is no template. Health replaces the template's value: with PlayerHpUp 20
// she starts at 120, or at 60000 when Debugging is on, because that assignment comes later. The
// starting point depends on the map, so the game manager's map must be set before this call.
engine::GameObject* CharacterManager::MakePlayer() {
    if (!PlayerObj) return nullptr;
    GameManager& game = *GameManager::Instance();
    // She is made under the battle interface, which clears its children on a retry.
    engine::GameObject* heroine =
        engine::Instantiate(*PlayerObj, &UiControl::Instance()->transform());
    Character* veyla = heroine->GetComponent<Character>();
    // Her health starts at 100 plus what the market has added.
    if (veyla) veyla->Hp = 100 + PlayInformation::Instance()->PlayerHpUp;
    // Her starting place depends on the map.
    heroine->transform().setPosition(game.map == MAP_VENGERS      ? engine::Vector3(0, -8, -5)
                                     : game.map == MAP_IDELSUTEIN ? engine::Vector3(0.5f, -4, -5)
                                                                  : engine::Vector3(0, 0, -5));
    // Her path-finding agent starts only now that she is in place.
    EnableAgent(*heroine);
    // A debugging run makes her all but unbeatable.
    if (veyla && game.Debugging) veyla->Hp = 60000;
    return heroine;
}

// The sleep sound is requested before the template is checked, so it does not depend on a heroine
// being made. She gets no health or nav agent setup here, unlike the battle heroine.
engine::GameObject* CharacterManager::MakeLobyPlayer(engine::Vector3 Target) {
    UiControl::Instance()->SleepAudioStart();
    if (!PlayerLobyObj) return nullptr;
    engine::GameObject* heroine = engine::Instantiate(*PlayerLobyObj, &transform());
    heroine->transform().setPosition(Target);
    return heroine;
}

// The boss enters where the interface's appearance point stands, which the boss-entrance
// step has just pointed at BossAppearTransform.
engine::GameObject* CharacterManager::MakeBoss(const engine::TemplateRef& boss) {
    if (!boss) return nullptr;
    UiControl& ui = *UiControl::Instance();
    // The boss appears at the interface's appearance point.
    engine::GameObject* made = engine::Instantiate(*boss);
    if (ui.TargetAppearTransform)
        made->transform().setPosition(ui.TargetAppearTransform->position());
    // It goes under the battle interface, keeping its place in the world.
    made->transform().SetParent(&ui.transform(), true);
    // It becomes the game's current boss.
    GameManager::Instance()->Enermy = made->GetComponent<Enermy>();
    // It starts idle, with its path-finding agent on.
    if (auto* animations = made->GetComponent<EnermyAniControl>()) animations->AnimationIdle();
    EnableAgent(*made);
    // The boss's bar spans its whole health.
    const Enermy* entered = GameManager::Instance()->Enermy.get();
    if (HPUI* bar = ui.EnermyHpBar.get(); bar && entered)
        for (engine::ui::Slider* slider : {bar->RealHpBar.get(), bar->FakeHpBar.get()})
            if (slider) slider->maxValue = slider->value = static_cast<float>(entered->Hp);
    return made;
}

// The cool-downs count the game manager's frame steps (see GameManager): 20 for the bear is
// about 17 s at 60 frames a second.
void CharacterManager::MakeBear() {
    GameManager::Instance()->BearSummonRemainTime = GameManager::kBearCooldown;
    MakeDoll(bearObj, 10, false, &PlayerControl::Bear);
}

void CharacterManager::MakeRabbit() {
    GameManager::Instance()->RabbitSummonRemainTime = GameManager::kRabbitCooldown;
    MakeDoll(rabbitObj, 5, false, &PlayerControl::rabbit);
}

void CharacterManager::MakeFox() {
    GameManager::Instance()->FoxSummonRemainTime = GameManager::kFoxCooldown;
    MakeDoll(foxObj, 4, true, &PlayerControl::fox);
}

void CharacterManager::MakeDoll(const engine::TemplateRef& doll, int healthTenths,
                                bool targetsMinions, engine::Ref<Character> PlayerControl::*slot) {
    GameManager& game = *GameManager::Instance();
    // The lock that holds summons at a battle's start is cleared for the rest of the fight.
    game.NpcSummonCount = 0.0f;
    if (!doll) return;
    // Integer division truncates: with NpcHpUp 7 the rabbit gains 3 and the fox 2.
    engine::GameObject* made = engine::Instantiate(*doll);
    Character* ally = made->GetComponent<Character>();
    if (ally) ally->Hp += PlayInformation::Instance()->NpcHpUp * healthTenths / 10;
    // Beside the heroine, on the side she last walked towards.
    if (Character* veyla = FindHeroine()) {
        const float side = veyla->viewdirection == VIEW_RIGHT ? 3.0f : -3.0f;
        made->transform().setPosition(veyla->transform().position() + engine::Vector3(side, 0));
    }
    // Her hands hold it as their bear, rabbit or fox.
    if (PlayerControl* hands = PlayerControl::FindInstance()) (hands->*slot) = ally;
    // A debugging run makes it all but unbeatable.
    if (ally && game.Debugging) ally->Hp = 50000;
    // It goes under the battle interface, keeping its place in the world.
    made->transform().SetParent(&UiControl::Instance()->transform(), true);
    // The first minion in Armies is the oldest one still listed.
    if (ally) {
        if (targetsMinions && !game.Armies.empty() && game.Armies.front())
            ally->TarTr = &game.Armies.front()->transform();
        else if (game.Enermy)
            ally->TarTr = &game.Enermy->transform();
    }
    // A doll draws the boss away from the heroine, the bear first.
    if (game.Enermy) game.Enermy->ReTargetting();
    // Its bar comes up full.
    if (auto* summoned = dynamic_cast<NpcCharacter*>(ally))
        if (HPUI* bar = summoned->HealthBar()) ShowFull(*bar);
    // Its path-finding agent starts last, once it is in place.
    EnableAgent(*made);
}

// Only the clean-up and the three summons can be called by name; the heroine's and the bosses'
// makers are reached from code alone. A new template needs a line here as well as its member to be
// visible under a name.
VEYLA_COMPONENT(CharacterManager) {
    r.op("KillAllBaby", &CharacterManager::KillAllBaby);
    r.op("MakeBear", &CharacterManager::MakeBear);
    r.op("MakeRabbit", &CharacterManager::MakeRabbit);
    r.op("MakeFox", &CharacterManager::MakeFox);
    r.field("PlayerObj", &CharacterManager::PlayerObj);
    r.field("PlayerLobyObj", &CharacterManager::PlayerLobyObj);
    r.field("PierrotObj", &CharacterManager::PierrotObj);
    r.field("IceQueenObj", &CharacterManager::IceQueenObj);
    r.field("KrampusObj", &CharacterManager::KrampusObj);
    r.field("Idelsutein", &CharacterManager::Idelsutein);
    r.field("Grid", &CharacterManager::Grid);
    r.field("Envy", &CharacterManager::Envy);
    r.field("Id", &CharacterManager::Id);
    r.field("BallonDogObj", &CharacterManager::BallonDogObj);
    r.field("IceGhost", &CharacterManager::IceGhost);
    r.field("HandMonster", &CharacterManager::HandMonster);
    r.field("SneakMonster", &CharacterManager::SneakMonster);
    r.field("FireMonster", &CharacterManager::FireMonster);
    r.field("WaterMonster", &CharacterManager::WaterMonster);
    r.field("EnvyRabbit", &CharacterManager::EnvyRabbit);
    r.field("EnvyCat", &CharacterManager::EnvyCat);
    r.field("EnvyBear", &CharacterManager::EnvyBear);
    r.field("IdDummy", &CharacterManager::IdDummy);
    r.field("rabbitObj", &CharacterManager::rabbitObj);
    r.field("bearObj", &CharacterManager::bearObj);
    r.field("foxObj", &CharacterManager::foxObj);
    r.field("missile", &CharacterManager::missile);
    r.field("Foxmissile", &CharacterManager::Foxmissile);
    r.field("IceMissile", &CharacterManager::IceMissile);
    r.field("PoisonMissile", &CharacterManager::PoisonMissile);
    r.field("IdMissile", &CharacterManager::IdMissile);
    r.field("Canonball", &CharacterManager::Canonball);
    r.field("Mirror", &CharacterManager::Mirror);
    r.field("FirCanonball", &CharacterManager::FirCanonball);
    r.field("TimeBomb", &CharacterManager::TimeBomb);
    r.field("Diamond", &CharacterManager::Diamond);
    r.field("Emerald", &CharacterManager::Emerald);
    r.field("Luby", &CharacterManager::Luby);
    r.field("Fireball", &CharacterManager::Fireball);
    r.field("Waterball", &CharacterManager::Waterball);
    r.field("Money", &CharacterManager::Money);
    r.field("BombEffect", &CharacterManager::BombEffect);
    r.field("WaterAttack", &CharacterManager::WaterAttack);
    r.field("FireAttack", &CharacterManager::FireAttack);
    r.field("Tentalcle", &CharacterManager::Tentalcle);
}

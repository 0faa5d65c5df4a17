#include "game/core/character_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"

void CharacterManager::Start() {
    engine::DontDestroyOnLoad(gameObject());
}

namespace {

void DestroyChildren(engine::GameObject& parent) {
    for (engine::Transform* child : parent.transform().children())
        engine::Destroy(&child->gameObject());
}

}  // namespace

void CharacterManager::KillAllBaby() {
    DestroyChildren(gameObject());
    if (GameManager::Instance()->battlestart && engine::Time::timeScale() == 0.0f)
        if (UiControl* ui = UiControl::FindInstance()) DestroyChildren(ui->gameObject());
}

engine::GameObject* CharacterManager::MakePlayer() {
    if (!PlayerObj) return nullptr;
    engine::GameObject* heroine =
        engine::Instantiate(*PlayerObj, &UiControl::Instance()->transform());
    const MapType map = GameManager::Instance()->map;
    heroine->transform().setPosition(map == MAP_VENGERS      ? engine::Vector3(0, -8, -5)
                                     : map == MAP_IDELSUTEIN ? engine::Vector3(0.5f, -4, -5)
                                                             : engine::Vector3(0, 0, -5));
    return heroine;
}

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
    engine::GameObject* made = engine::Instantiate(*boss);
    if (ui.TargetAppearTransform)
        made->transform().setPosition(ui.TargetAppearTransform->position());
    made->transform().SetParent(&ui.transform(), true);
    GameManager::Instance()->Enermy = made->GetComponent<Enermy>();
    return made;
}

VEYLA_COMPONENT(CharacterManager) {
    r.op("KillAllBaby", &CharacterManager::KillAllBaby);
    r.field("PlayerObj", &CharacterManager::PlayerObj);
    r.field("PlayerLobyObj", &CharacterManager::PlayerLobyObj);
    r.field("PierrotObj", &CharacterManager::PierrotObj);
    r.field("IceQueenObj", &CharacterManager::IceQueenObj);
    r.field("KrampusObj", &CharacterManager::KrampusObj);
    r.field("Idelsutein", &CharacterManager::Idelsutein);
    r.field("Grid", &CharacterManager::Grid);
    r.field("Envy", &CharacterManager::Envy);
    r.field("Id", &CharacterManager::Id);
}

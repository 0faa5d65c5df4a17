#include "game/core/language_select.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/core/save_load_control.hpp"
#include "game/core/title_manager.hpp"

void LanguageSelect::SetKorean() {
    Choose(1, Country::Korean);
}
void LanguageSelect::SetEnglish() {
    Choose(2, Country::EngLand);
}
void LanguageSelect::SetJapnese() {
    Choose(3, Country::Japanese);
}

void LanguageSelect::Choose(int code, Country country) {
    GameManager& game = *GameManager::Instance();
    PlayInformation& record = *PlayInformation::Instance();
    // 1. The new language, and the story's texts in it.
    game.country = country;
    if (SaveLoadControl* tables = SaveLoadControl::FindInstance()) tables->LoadEventData();
    // 2. Chosen from the pause menu, the menu comes back in the new language; on the title
    // screen the choice enters the house.
    if (game.map != MAP_NONE) {
        UiControl::Instance()->OpenPause();
    } else {
        record.Language = code;
        if (TitleManager* title = TitleManager::FindInstance()) title->click = true;
        game.GOLoby(record.midnight == 1);
    }
    // 3. The window closes and the choice is saved.
    gameObject().SetActive(false);
    record.Language = code;
    SaveLoadControl::Instance()->Save();
}

VEYLA_COMPONENT(LanguageSelect) {
    r.field("Name", &LanguageSelect::Name);
    r.op("SetKorean", &LanguageSelect::SetKorean);
    r.op("SetEnglish", &LanguageSelect::SetEnglish);
    r.op("SetJapnese", &LanguageSelect::SetJapnese);
}

/*
 * Labels the pause menu in the current language and carries out its buttons. Closing the menu sets
 * the audio listener by the sound option, hides the menu and hands over to ResumeAfterPause, which
 * restarts game time. Opening the language window only swaps one panel for the other, so the time
 * scale stays as it was.
 */
#include "game/story/menu_controler.hpp"

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/player_ani_control.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/language_select.hpp"
#include "game/core/light_manager.hpp"

namespace {

struct Labels {
    const char* resume;
    const char* language;
    const char* exitInHouse;
    const char* exitInBattle;
};
// Korean, English, Japanese. Only Korean tells leaving the game from leaving a battle.
constexpr Labels kLabels[] = {
    {"계속하기", "언어선택", "게임종료", "전투종료"},
    {"Resume", "Languages", "Exit", "Exit"},
    {"再開", "言語", "終了", "終了"},
};
constexpr const char* kWindowTitles[] = {"언어선택", "Language", "言語"};

}  // namespace

// UiControl and LightManager must exist when this runs; the heroine and her sound source may be
// absent.
void ResumeAfterPause() {
    UiControl& ui = *UiControl::Instance();
    ui.ActAudioStart();
    engine::Time::setTimeScale(1.0f);
    ui.EnableUi();
    LightManager::Instance()->Light();
    if (PlayerAniControl* veyla = PlayerAniControl::FindInstance(); veyla && veyla->Audio) {
        veyla->Audio->setEnabled(true);
        // Stopped after it is enabled, so that it comes back silent.
        veyla->Audio->Stop();
    }
}

void MenuControler::SetText() {
    const GameManager& game = *GameManager::Instance();
    const auto language = static_cast<size_t>(game.country);
    // One check covers both ends, since a negative value would wrap to a huge size_t.
    if (language >= std::size(kLabels)) return;
    const Labels& labels = kLabels[language];
    if (ContinueText) ContinueText->text = labels.resume;
    if (LanguageText) LanguageText->text = labels.language;
    // In Korean the house shows "게임종료", and every other map shows "전투종료".
    if (EndText) EndText->text = game.map == MAP_LOBY ? labels.exitInHouse : labels.exitInBattle;
}

void MenuControler::ClosePause() {
    // Sound switched off in the options stays off.
    AudioManager& audio = *AudioManager::Instance();
    if (audio.StopAudio)
        audio.DisAbleListener();
    else
        audio.ActiveListener();
    // The menu goes and the game runs on.
    gameObject().SetActive(false);
    ResumeAfterPause();
}

void MenuControler::LanguageSetting() {
    if (LanguageSelect) {
        LanguageSelect->SetActive(true);
        const auto language = static_cast<size_t>(GameManager::Instance()->country);
        // The leading :: reaches the component type, because inside this class the plain name
        // means the field.
        if (auto* window = LanguageSelect->GetComponent<::LanguageSelect>();
            window && window->Name && language < std::size(kWindowTitles))
            window->Name->text = kWindowTitles[language];
    }
    gameObject().SetActive(false);
    // This uses the language still current as the window opens; one picked there later needs
    // another SetText call.
    SetText();
}

void MenuControler::Regameobjopen() {
    UiControl::Instance()->regameObjOpen();
}

void MenuControler::Goloby() {
    UiControl::Instance()->Goloby();
}

VEYLA_COMPONENT(MenuControler) {
    r.field("ContinueText", &MenuControler::ContinueText);
    r.field("LanguageText", &MenuControler::LanguageText);
    r.field("EndText", &MenuControler::EndText);
    r.field("LanguageSelect", &MenuControler::LanguageSelect);
    r.op("SetText", &MenuControler::SetText);
    r.op("ClosePause", &MenuControler::ClosePause);
    r.op("LanguageSetting", &MenuControler::LanguageSetting);
    r.op("Regameobjopen", &MenuControler::Regameobjopen);
    r.op("Goloby", &MenuControler::Goloby);
}

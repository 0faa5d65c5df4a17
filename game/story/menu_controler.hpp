#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/text.hpp"

// The pause menu of the house and of a battle: resume, language and exit. The battle
// controller opens it (UiControl::OpenPause) and stops the time; its buttons are bound in
// the scene. Each scene has one.
class MenuControler : public engine::Component, public engine::Singleton<MenuControler> {
public:
    engine::Ref<engine::ui::Text> ContinueText, LanguageText, EndText;
    engine::Ref<engine::GameObject> LanguageSelect;  // the language window

    void SetText();
    void ClosePause();
    void LanguageSetting();
    void Regameobjopen();
    void Goloby();
};

// What closing a pause panel gives back: the time, the controls, the light, and the
// heroine's own sound source, switched on and silent.
void ResumeAfterPause();

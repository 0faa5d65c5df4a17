/*
 * Turns a left mouse press into closing the open document, by one of two paths.
 */
#include "game/story/letter.hpp"

#include "engine/core/input.hpp"
#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"
#include "game/core/light_manager.hpp"
#include "game/story/pop_up_controler.hpp"

void Letter::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    UiControl& ui = *UiControl::Instance();
    PopUpControler& popups = *PopUpControler::Instance();
    if (popups.LetterFromBag()) {
        LightManager::Instance()->Light();
        ui.EnableUi();
        ui.CanActiveAttack = true;
        popups.HideLetterPages();
        return;
    }
    // CloseLetter brings back the light and the controls itself, so only the attack flag is left
    // to set.
    popups.CloseLetter();
    ui.CanActiveAttack = true;
}

VEYLA_COMPONENT(Letter) {}

/*
 * Decides anew on every update whether the prompt shows, so a panel opening or closing needs no
 * call here.
 */
#include "game/battle/banner_prompt.hpp"

#include "engine/reflect/registry.hpp"
#include "game/battle/ui_control.hpp"

void BannerPrompt::Update() {
    if (!Prompt) return;
    const UiControl* ui = UiControl::FindInstance();
    // With no battle controller the prompt stays hidden; otherwise golobyactive must be clear and
    // every panel below closed.
    bool waiting = ui && !ui->golobyactive;
    if (ui)
        for (const engine::Ref<engine::GameObject>* panel :
             {&ui->LoseSpeak, &ui->PerfectLoseSpeak, &ui->Regamespeak, &ui->Noregame})
            if (*panel && (*panel)->activeSelf()) waiting = false;
    if (ui && ui->Battlequest && ui->Battlequest->gameObject().activeSelf()) waiting = false;
    Prompt->SetActive(waiting);
}

VEYLA_COMPONENT(BannerPrompt) {
    r.field("Prompt", &BannerPrompt::Prompt);
}

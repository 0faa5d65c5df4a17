/*
 * Runs the title screen with two routines side by side, one pulsing the prompt and one playing the
 * logos, while Update waits for a tap. The click flag ties them together: Start raises it, Logos
 * lowers it when the logos are done, and a tap that enters the house raises it again. Without a
 * chosen language the tap opens the language window instead, and that window enters the house
 * itself.
 */
#include "game/core/title_manager.hpp"

#include "engine/core/input.hpp"
#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/play_information.hpp"
#include "game/story/pop_up_controler.hpp"

namespace {

// Sets the colour of every picture and text under `object` with `apply`.
template <class Fn>
void ForEachGraphic(engine::GameObject& object, Fn apply) {
    for (engine::ui::Graphic* g : object.GetComponentsInChildren<engine::ui::Graphic>(true))
        apply(g->color);
}

}  // namespace

void TitleManager::Start() {
    Audio = GetComponent<engine::AudioSource>();
    click = true;
    StartRoutine(Blink());
    StartRoutine(Logos());
    AudioManager::Instance()->StartAudio(AudioManager::Instance()->Title);
}

engine::Routine TitleManager::Blink() {
    if (!ClickButton) co_return;
    ClickButton->SetActive(true);
    // Alpha in steps of 0.1 every 0.1 s, up to full and back down to clear.
    float w = 0.1f;
    bool rising = true;
    for (;;) {
        co_await engine::Wait{0.1f};
        if (rising) {
            // Nine waits take w from 0.1 to about 1, where the direction turns.
            w += 0.1f;
            if (w >= 1.0f) rising = false;
        } else {
            w -= 0.1f;
            if (w <= 0.0f) rising = true;
        }
        if (ClickButton) ForEachGraphic(*ClickButton, [w](engine::Color& c) { c = {1, 1, 1, w}; });
    }
}

engine::Routine TitleManager::FadeLogo(engine::Ref<engine::GameObject> logo) {
    if (!logo) co_return;
    logo->SetActive(true);
    // From black to full colour over 1.5 s, 2 s held, and back to black over 1.5 s.
    auto setLevel = [&](float level) {
        // Only the three colour channels change, so each graphic keeps its own alpha.
        ForEachGraphic(*logo, [level](engine::Color& c) { c.r = c.g = c.b = level; });
    };
    float level = 0.0f;
    setLevel(level);
    while (level < 1.0f) {
        co_await engine::NextFrame{};
        // Dividing by 1.5 makes the fade last 1.5 s at any frame rate: a 0.03 s frame adds 0.02,
        // so about 50 frames fill it. Only the drawn value is clamped, since level itself may
        // overshoot.
        level += engine::Time::deltaTime() / 1.5f;
        setLevel(std::min(level, 1.0f));
    }
    setLevel(1.0f);
    co_await engine::Wait{2.0f};
    while (level > 0.0f) {
        co_await engine::NextFrame{};
        level -= engine::Time::deltaTime() / 1.5f;
        setLevel(std::max(level, 0.0f));
    }
    setLevel(0.0f);
}

engine::Routine TitleManager::Logos() {
    // Awaiting each fade plays the logos in turn. A missing logo ends its fade at once, so the
    // sequence still reaches the line that lets taps through.
    co_await FadeLogo(CompanyLogo);
    if (CompanyLogo) CompanyLogo->SetActive(false);
    co_await FadeLogo(TeamLogo);
    PopUpControler::Instance()->BlackScreenOnOff(false);
    if (TeamLogo) TeamLogo->SetActive(false);
    click = false;
}

void TitleManager::Update() {
    if (click || !engine::Input::GetMouseButtonDown(0)) return;
    if (Audio) Audio->Play();
    PlayInformation& record = *PlayInformation::Instance();
    if (record.Language == 0) {
        if (LanguageSelect) LanguageSelect->SetActive(true);
        // The flag stays down here, so later taps come this way again until a language is set.
        return;
    }
    // Raised before the move so that another tap cannot request it twice.
    click = true;
    GameManager::Instance()->GOLoby(record.midnight == 1);
}

void TitleManager::GoStageMenu() {
    engine::Time::setTimeScale(1.0f);
    // Passes true whatever midnight holds, unlike a tap handled in Update.
    GameManager::Instance()->GOLoby(true);
}

VEYLA_COMPONENT(TitleManager) {
    r.field("Audio", &TitleManager::Audio);
    r.field("click", &TitleManager::click);
    r.field("TitleImage", &TitleManager::TitleImage);
    r.field("ClickButton", &TitleManager::ClickButton);
    r.field("CompanyLogo", &TitleManager::CompanyLogo);
    r.field("TeamLogo", &TitleManager::TeamLogo);
    r.field("LanguageSelect", &TitleManager::LanguageSelect);
    r.op("GoStageMenu", &TitleManager::GoStageMenu);
}

#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"

// The title screen: two logos fade in and out, then a blinking prompt waits for a tap; the
// first tap of a new player opens the language window, every later one enters the house.
class TitleManager : public engine::Component, public engine::Singleton<TitleManager> {
public:
    engine::Ref<engine::AudioSource> Audio;  // the tap sound
    bool click = false;                      // taps are ignored while true
    engine::Ref<engine::GameObject> TitleImage;
    engine::Ref<engine::GameObject> ClickButton;
    engine::Ref<engine::GameObject> CompanyLogo;
    engine::Ref<engine::GameObject> TeamLogo;
    engine::Ref<engine::GameObject> LanguageSelect;

    void Start() override;
    void Update() override;
    // Time scale 1 and into the house with a new day; bound to a title button.
    void GoStageMenu();

private:
    engine::Routine Blink();
    engine::Routine Logos();
    engine::Routine FadeLogo(engine::Ref<engine::GameObject> logo);
};

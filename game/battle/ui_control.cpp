#include "game/battle/ui_control.hpp"

#include "engine/reflect/registry.hpp"
#include "game/core/audio_manager.hpp"

void UiControl::EnableUi() {
    if (Joystic) Joystic->SetActive(true);
}

void UiControl::DisableUi() {
    if (Joystic) Joystic->SetActive(false);
}

void UiControl::SleepAudioStart() {
    if (AudioManager::Instance()->StopAudio || !Audio) return;
    Audio->clip = SleepAudio;
    Audio->Play();
}

VEYLA_COMPONENT(UiControl) {
    r.field("TargetAppearTransform", &UiControl::TargetAppearTransform);
    r.field("Audio", &UiControl::Audio);
    r.field("SleepAudio", &UiControl::SleepAudio);
    r.field("CanActiveAttack", &UiControl::CanActiveAttack);
    r.field("BossAppearTransform", &UiControl::BossAppearTransform);
    r.field("Joystic", &UiControl::Joystic);
    r.field("DowmMessagebox", &UiControl::DowmMessagebox);
    r.field("EnddingFlower", &UiControl::EnddingFlower);
    r.field("End", &UiControl::End);
    r.field("EndSupport", &UiControl::EndSupport);
    r.field("EndSupportTwo", &UiControl::EndSupportTwo);
    r.field("VictorySprite", &UiControl::VictorySprite);
    r.field("LoseSprite", &UiControl::LoseSprite);
    r.field("LoseWord", &UiControl::LoseWord);
    r.field("golobyactive", &UiControl::golobyactive);
    r.op("EnableUi", &UiControl::EnableUi);
    r.op("DisableUi", &UiControl::DisableUi);
    r.op("SleepAudioStart", &UiControl::SleepAudioStart);
}

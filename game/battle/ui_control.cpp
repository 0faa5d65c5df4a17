#include "game/battle/ui_control.hpp"

#include "engine/reflect/registry.hpp"
#include "game/core/audio_manager.hpp"
#include "game/story/pop_up_controler.hpp"

void UiControl::EnableUi() {
    if (Joystic) Joystic->SetActive(true);
}

void UiControl::DisableUi() {
    if (Joystic) Joystic->SetActive(false);
}

void UiControl::NextTutorial() {
    PopUpControler::Instance()->NextTutorial();
}

void UiControl::PrevTutorial() {
    PopUpControler::Instance()->PrevTutorial();
}

void UiControl::EndTutorial() {
    PopUpControler::Instance()->EndTutorial();
}

void UiControl::SleepAudioStart() {
    PlaySound(SleepAudio);
}

void UiControl::ActAudioStart() {
    PlaySound(ActAudio);
}

void UiControl::CloseAudioStart() {
    PlaySound(CloseAudio);
}

void UiControl::PlaySound(const engine::Asset<engine::AudioClip>& clip) {
    if (AudioManager::Instance()->StopAudio || !Audio) return;
    Audio->clip = clip;
    Audio->Play();
}

VEYLA_COMPONENT(UiControl) {
    r.field("TargetAppearTransform", &UiControl::TargetAppearTransform);
    r.field("Audio", &UiControl::Audio);
    r.field("SleepAudio", &UiControl::SleepAudio);
    r.field("ActAudio", &UiControl::ActAudio);
    r.field("CloseAudio", &UiControl::CloseAudio);
    r.field("Tutorial", &UiControl::Tutorial);
    r.field("TutorialText", &UiControl::TutorialText);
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
    r.op("ActAudioStart", &UiControl::ActAudioStart);
    r.op("CloseAudioStart", &UiControl::CloseAudioStart);
    r.op("NextTutorial", &UiControl::NextTutorial);
    r.op("PrevTutorial", &UiControl::PrevTutorial);
    r.op("EndTutorial", &UiControl::EndTutorial);
}

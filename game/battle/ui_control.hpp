#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The battle interface: the point the cameras glide to, the story's hooks into the controls,
// the result screens and the tutorial window. Its buttons, health bars and battle set-up
// panels join it with the battles.
class UiControl : public engine::Component, public engine::Singleton<UiControl> {
public:
    // The scene object the story and the interface point at the heroine, a bed, a boss's
    // entrance; the cameras glide to it.
    engine::Ref<engine::Transform> TargetAppearTransform;
    // The story's hooks into the interface; the battle interface adds the buttons, bars and
    // panels that EnableUi and DisableUi also show and hide.
    engine::Ref<engine::AudioSource> Audio;
    engine::Asset<engine::AudioClip> SleepAudio;
    engine::Asset<engine::AudioClip> ActAudio;    // a button or an action
    engine::Asset<engine::AudioClip> CloseAudio;  // a panel closing
    bool CanActiveAttack = true;                  // the action button is armed
    engine::Ref<engine::Transform> BossAppearTransform;
    engine::Ref<engine::GameObject> Joystic;
    engine::Ref<engine::GameObject> DowmMessagebox;  // the dialogue box's frame
    engine::Ref<engine::GameObject> EnddingFlower;
    // The result screens: the banner, and the two strips under it.
    engine::Ref<engine::ui::Image> End, EndSupport, EndSupportTwo;
    engine::Asset<engine::Sprite> VictorySprite, LoseSprite, LoseWord;
    bool golobyactive = false;  // while set, the battle cannot be left

    // The tutorial window (its picture shows the page) and the page's text.
    engine::Ref<engine::GameObject> Tutorial;
    engine::Ref<engine::ui::Text> TutorialText;

    void EnableUi();
    void DisableUi();
    // The tutorial window's buttons reach the pop-up controller through these.
    void NextTutorial();
    void PrevTutorial();
    void EndTutorial();
    // Plays the going-to-sleep sound on the controller's source, unless sound is off.
    void SleepAudioStart();
    void ActAudioStart();
    void CloseAudioStart();

private:
    void PlaySound(const engine::Asset<engine::AudioClip>& clip);
};

#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"

// Plays one music clip at a time, and silences the combatants' own sound sources while the
// game is paused.
class AudioManager : public engine::Component, public engine::Singleton<AudioManager> {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    bool StopAudio = false;  // while true StartAudio does nothing
    engine::Ref<engine::AudioSource> MyAudio;
    Clip Title, Prologue;
    // The house on the seven days; the number counts the days left.
    Clip D7loby, D6loby, D5loby, D4loby, D3loby, D2loby, D1loby;
    Clip BattleSound, CartoonSound, win, lose, Dday, Ending, Credit;

    void Start() override;
    // Plays `clip` from its start, replacing what played; the same clip restarts.
    void StartAudio(const Clip& clip);
    // The music by its clip field's name ("Prologue", "D7loby"), for data and scripts.
    void StartAudioNamed(const std::string& clipName);
    const Clip* ClipNamed(const std::string& clipName) const;
    void DisAbleListener();
    void ActiveListener();

private:
    void SetListeners(bool enabled);
};

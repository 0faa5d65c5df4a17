#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/component.hpp"

namespace engine {

// Plays clips from an object: a looping music track, a walk cycle's footsteps, a button's
// click. A source switched off (its enabled flag, or its object) stops and refuses to play;
// that is how the pause menu silences the combatants.
//
// A source keeps the clock of what it plays itself, headless or not, so scripts read the
// same `isPlaying` and `time` either way. With the sound device open it counts real seconds,
// as the mixer goes on playing while the game is paused; silent it counts scaled seconds, so
// at time scale 0 every clip holds where it is: a paused script never sees its music end.
class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy (Instantiate) takes the settings, not what the original is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    Asset<AudioClip> clip;
    // Read when Play starts: the mixer repeats the clip without a gap until stopped.
    bool loop = false;
    float volume = 1.0f;  // 0..1
    // Plays `clip` whenever the source comes on, the first time included (the engines we
    // follow do the same, so a re-enabled source with this flag starts again).
    bool playOnAwake = true;
    // Keeps playing and counting, unheard.
    bool mute = false;

    // What the source is doing, kept by the source for C++ and scripts to read; writing them
    // changes nothing. A one-shot still sounding counts as playing; `time` is the position
    // in `clip` in seconds.
    bool isPlaying = false;
    float time = 0.0f;

    // Starts `clip` from its beginning, replacing what played, even when it is the same clip.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    // Holds the clip where it is (one-shots play on); UnPause carries on from there.
    void Pause();
    void UnPause();
    // Plays `effect` once over whatever plays, leaving `clip` as it is: hits, clicks, steps.
    void PlayOneShot(const Asset<AudioClip>& effect, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct OneShot {
        float remaining = 0.0f;
        float volumeScale = 1.0f;
        AudioSystem::Voice voice;
    };

    void AdvanceClip(float seconds);
    void AdvanceOneShots(float seconds);
    void EndClip();
    void FollowVolume();
    float Loudness(float scale) const { return mute ? 0.0f : volume * scale; }
    void Publish();

    std::shared_ptr<const AudioClip> playing_;  // null when no clip plays
    bool playingLoops_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    AudioSystem::Voice voice_;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine

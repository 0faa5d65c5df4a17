/*
 * Plays one clip and any number of overlapping one-shots through AudioSystem, while keeping its
 * own clock for each. Update advances those clocks, drops what has run out and then passes the
 * current volume on to the voices. Whether something is playing is judged from the clocks, not
 * asked of AudioSystem, so it also progresses while that is not open.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

// Copies the settings but no voices or clocks: a source stops its voices when destroyed, so a
// shared one would let the copy cut off the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      playOnAwake(other.playOnAwake),
      mute(other.mute) {}

AudioSource::~AudioSource() {
    AudioSystem::Stop(voice_);
    for (const OneShot& shot : oneShots_) AudioSystem::Stop(shot.voice);
}

// Restarts the clip from zero and leaves running one-shots alone. With no clip set, it still ends
// the one that was playing.
void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;
    EndClip();
    if (clip) {
        playing_ = clip.data;
        // Remembered because the voice was started with this value; changing `loop` later takes
        // effect at the next Play, so clock and voice stay in step.
        playingLoops_ = loop;
        voice_ = AudioSystem::Play(*playing_, loop, Loudness(1.0f));
    }
    Publish();
}

void AudioSource::Stop() {
    EndClip();
    for (const OneShot& shot : oneShots_) AudioSystem::Stop(shot.voice);
    oneShots_.clear();
    Publish();
}

// Holds the clip only; one-shots keep sounding and counting down.
void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioSystem::Pause(voice_);
    Publish();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem::Resume(voice_);
    Publish();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& effect, float volumeScale) {
    if (!isActiveAndEnabled() || !effect) return;
    oneShots_.push_back({effect->length, volumeScale,
                         AudioSystem::Play(*effect.get(), false, Loudness(volumeScale))});
    Publish();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // Sound from an open system runs in real time whatever the game's time scale, so the clock
    // must too. Otherwise it follows game time.
    const float seconds = AudioSystem::isOpen() ? Time::unscaledDeltaTime() : Time::deltaTime();
    AdvanceClip(seconds);
    AdvanceOneShots(seconds);
    FollowVolume();
    Publish();
}

void AudioSource::AdvanceClip(float seconds) {
    if (!playing_ || paused_) return;
    position_ += seconds;
    if (position_ < playing_->length) return;
    if (!playingLoops_) {
        EndClip();
    } else if (playing_->length > 0.0f) {
        // Keeps the overshoot: a 2 s clip that reaches 2.1 continues at 0.1.
        position_ = std::fmod(position_, playing_->length);
    } else {
        // A zero length would make fmod return NaN, so the position is pinned to the start.
        position_ = 0.0f;
    }
}

void AudioSource::AdvanceOneShots(float seconds) {
    for (OneShot& shot : oneShots_) shot.remaining -= seconds;
    std::erase_if(oneShots_, [](const OneShot& shot) {
        // Its channel has ended the sound by now or is about to; the voice goes stale.
        return shot.remaining <= 0.0f;
    });
}

// Resets voice, clip, pause flag and position together, so a later Play never inherits a pause.
void AudioSource::EndClip() {
    AudioSystem::Stop(voice_);
    voice_ = {};
    playing_ = nullptr;
    paused_ = false;
    position_ = 0.0f;
}

// Volume and mute may change while a sound plays: a fade, the sound switched off.
void AudioSource::FollowVolume() {
    AudioSystem::SetVolume(voice_, Loudness(1.0f));
    for (const OneShot& shot : oneShots_)
        AudioSystem::SetVolume(shot.voice, Loudness(shot.volumeScale));
}

void AudioSource::Publish() {
    // A paused clip does not count as playing, but a one-shot still running makes this true.
    isPlaying = (playing_ && !paused_) || !oneShots_.empty();
    time = position_;
}

VEYLA_COMPONENT(AudioSource) {
    r.field("clip", &AudioSource::clip);
    r.field("loop", &AudioSource::loop);
    r.field("volume", &AudioSource::volume);
    r.field("playOnAwake", &AudioSource::playOnAwake);
    r.field("mute", &AudioSource::mute);
    // This and `time` are registered as plain fields, so they are only as fresh as the last
    // Publish.
    r.field("isPlaying", &AudioSource::isPlaying);
    r.field("time", &AudioSource::time);
    r.op("Play", &AudioSource::Play);
    r.op("Stop", &AudioSource::Stop);
    r.op("Pause", &AudioSource::Pause);
    r.op("UnPause", &AudioSource::UnPause);
}

}  // namespace engine

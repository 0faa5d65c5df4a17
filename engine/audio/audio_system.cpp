/*
 * Plays sounds on SDL_mixer channels and hands out voices to control them by. One static Device
 * holds the open flag, the loaded samples and a ticket counter per channel. Play finds the
 * samples, takes a free channel and raises its ticket; Stop, Pause, Resume and SetVolume ask Owns
 * first and do nothing when the voice is out of date. OpenDevice has to succeed before Play can
 * give a usable voice, and CloseDevice ends that state.
 */
#include "engine/audio/audio_system.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine {
namespace {

// Enough for the music, a battle's worth of footsteps, hits and explosions, and the
// interface's clicks at once.
constexpr int kChannels = 32;
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferSamples = 1024;

struct Device {
    bool open = false;
    std::unordered_map<std::string, Mix_Chunk*> samples;  // by WAV path, loaded on first play
    // The last number given out on each channel, starting from 0. Closing the device leaves them
    // alone, so counting goes on after a reopen.
    std::vector<uint32_t> tickets = std::vector<uint32_t>(kChannels, 0);
};

Device& TheDevice() {
    static Device device;
    return device;
}

// If channel 3 has given out ticket 1 and then 2, voice {3, 1} fails here, so its holder cannot
// stop the newer sound.
bool Owns(const AudioSystem::Voice& voice) {
    const Device& d = TheDevice();
    return d.open && voice.channel >= 0 && voice.channel < kChannels &&
           d.tickets[voice.channel] == voice.ticket;
}

// Rounds to the nearest mixer step: with MIX_MAX_VOLUME at 128, 0.7 gives 89.6 + 0.5, cut to 90.
int MixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

Mix_Chunk* Samples(const AudioClip& clip) {
    Device& d = TheDevice();
    if (auto it = d.samples.find(clip.path); it != d.samples.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
    // A clip that will not decode stays silent; remembering the failure keeps it to one line.
    if (!chunk) std::cerr << "veyla: cannot play " << clip.path << ": " << Mix_GetError() << '\n';
    d.samples.emplace(clip.path, chunk);
    return chunk;
}

}  // namespace

bool AudioSystem::OpenDevice() {
    Device& d = TheDevice();
    if (d.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "veyla: no sound (" << SDL_GetError() << "); playing silent\n";
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferSamples) != 0) {
        std::cerr << "veyla: no sound (" << Mix_GetError() << "); playing silent\n";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    d.open = true;
    return true;
}

void AudioSystem::CloseDevice() {
    Device& d = TheDevice();
    if (!d.open) return;
    // Channels are halted before the chunks are freed, since a playing channel still reads its
    // chunk. Null entries are clips that failed to load.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : d.samples)
        if (chunk) Mix_FreeChunk(chunk);
    d.samples.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.open = false;
}

bool AudioSystem::isOpen() {
    return TheDevice().open;
}

AudioSystem::Voice AudioSystem::Play(const AudioClip& clip, bool loop, float volume) {
    Device& d = TheDevice();
    if (!d.open) return {};
    Mix_Chunk* chunk = Samples(clip);
    if (!chunk) return {};
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return {};
    // A mixer channel keeps the volume of its last sound, so each start sets its own.
    Mix_Volume(channel, MixerVolume(volume));
    return {channel, ++d.tickets[channel]};
}

void AudioSystem::Stop(const Voice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioSystem::Pause(const Voice& voice) {
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void AudioSystem::Resume(const Voice& voice) {
    if (Owns(voice)) Mix_Resume(voice.channel);
}

void AudioSystem::SetVolume(const Voice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

}  // namespace engine

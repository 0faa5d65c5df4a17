#pragma once

#include <cstdint>

namespace engine {

struct AudioClip;

// The sound device. Closed by default: tests, scripts, data checks and CI machines with no
// sound card run silent, and sources only keep their clip and playing state. The windowed
// start-up opens it; from then on every source also plays through SDL2_mixer.
//
// Every sound plays on a mixer channel of its own (music included), so loops are seamless:
// the mixer repeats the samples already in memory without a gap.
class AudioSystem {
public:
    // A sound started on the mixer. A channel is reused once its sound has ended, so a voice
    // also carries the ticket it was given; a stale voice no longer owns its channel and
    // every call on it does nothing.
    struct Voice {
        int channel = -1;
        uint32_t ticket = 0;
    };

    // Opens SDL audio and the mixer. On failure (no device, no driver) the game stays silent
    // and says so in one line on stderr. Returns whether sound is on.
    static bool OpenDevice();
    // Stops every sound and frees the loaded samples.
    static void CloseDevice();
    static bool isOpen();

    // Starts `clip` on a free channel; no voice when the device is closed, the samples cannot
    // be read or every channel is busy (the sound is then simply dropped).
    static Voice Play(const AudioClip& clip, bool loop, float volume);
    static void Stop(const Voice& voice);
    static void Pause(const Voice& voice);
    static void Resume(const Voice& voice);
    // Volume 0..1.
    static void SetVolume(const Voice& voice, float volume);
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>

namespace engine {

// A sound the build baked: data/sound/<name>.txt becomes <baked>/sound/<name>.wav, and the
// clip is known by that name without extension ("music/Title", "effects/tap"). Loading one
// reads only the WAV header; the samples reach memory when a sound device first plays it,
// so headless runs and data checks never decode audio.
struct AudioClip {
    std::string name;
    std::string path;     // the WAV file
    float length = 0.0f;  // seconds
    int frequency = 0;    // samples per second
    int channels = 0;
};

// The clip of a WAV file, or nothing when the file is missing or not a WAV file.
std::optional<AudioClip> ReadAudioClip(const std::string& name, const std::string& path);

// Where the clip `name` is baked: <baked>/sound/<name>.wav.
std::string AudioClipPath(const std::string& name);

}  // namespace engine

#pragma once

// Turns a parsed clip into sound. Everything is computed from the clip alone (noise comes from
// a generator seeded by the clip's `seed`), so the same definition always gives the same
// samples, on every machine and in every build.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "synth/score.hpp"

namespace synth {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

// Interleaved stereo, left first, full scale at +-1.
struct Audio {
    std::vector<float> samples;
    std::size_t frames() const { return samples.size() / kChannels; }
    float left(std::size_t frame) const { return samples[frame * kChannels]; }
    float right(std::size_t frame) const { return samples[frame * kChannels + 1]; }
};

// How many frames the clip renders to. A loop is exactly its bars long (rounded to the nearest
// frame); a one-shot lasts until its last note has died away, plus its `tail`.
std::size_t frame_count(const Clip& clip);

// The clip with its loudest sample at the clip's `peak`.
Audio render(const Clip& clip);

// The mix as it comes, before it is brought to its peak; with peak_gain() and scale() this
// lets one track be heard alone at the level it has in the full mix.
Audio render_unscaled(const Clip& clip);
double peak_gain(const Audio& audio, double peak_db);
void scale(Audio& audio, double gain);

// A 16-bit PCM WAV file, byte for byte.
std::vector<std::uint8_t> encode_wav(const Audio& audio);

}  // namespace synth

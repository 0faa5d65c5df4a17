#include "synth/render.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRate = kSampleRate;
// Pitch, vibrato and filter sweeps change slowly next to the waveform, so they are worked out
// once every this many frames (a third of a millisecond) instead of every frame.
constexpr int kControlStep = 16;
// ln(10^4) / 5: the decay curve falls by e^-5 over `decay` seconds, so with no sustain a note
// is 80 dB down (silent in 16 bits) this many decay times after its peak.
constexpr double kSilentDecays = 1.8421;

// splitmix64: tiny, good enough for audio noise and identical everywhere, unlike the
// distributions of <random>, whose output the standard leaves to each library.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    double bipolar() {
        return static_cast<double>(next() >> 11) * (2.0 / 9007199254740992.0) - 1.0;
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t state_;
};

std::uint64_t mix_seed(std::uint64_t a, std::uint64_t b) {
    Noise n(a * 0x100000001B3ull ^ (b + 0x51ED27ull));
    return n.next();
}

// One period of a sine in a table, read with linear interpolation: a fraction of the cost of
// std::sin, and the error (under 1e-6) is far below what 16 bits can hold.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = std::sin(2.0 * kPi * i / kSize);
    }
    double operator()(double phase) const {  // phase in [0, 1)
        double x = phase * kSize;
        int i = static_cast<int>(x);
        double f = x - i;
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    std::array<double, kSize + 1> table_{};
};

const SineTable& sine_table() {
    static const SineTable table;
    return table;
}

// Smooths the step of a saw or square over one sample either side, which removes most of the
// harsh aliasing a naive square has at high notes.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wave_value(Wave wave, double phase, double dt, double width) {
    switch (wave) {
        case Wave::Sine:
            return sine_table()(phase);
        case Wave::Triangle:
            return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
        case Wave::Saw:
            return 2.0 * phase - 1.0 - poly_blep(phase, dt);
        case Wave::Square: {
            double v = phase < width ? 1.0 : -1.0;
            double shifted = phase + 1.0 - width;
            if (shifted >= 1.0) shifted -= 1.0;
            // Keeps the average at zero whatever the pulse width.
            return v + poly_blep(phase, dt) - poly_blep(shifted, dt) + (1.0 - 2.0 * width);
        }
        case Wave::Noise:
            return 0.0;
    }
    return 0.0;
}

// Zavalishin's trapezoidal state-variable filter: stays stable while its cutoff sweeps.
class Filter {
public:
    void set(double cutoff, double resonance) {
        cutoff = std::clamp(cutoff, 10.0, kRate * 0.45);
        double g = std::tan(kPi * cutoff / kRate);
        k_ = 1.0 / resonance;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // Returns the low-pass output; high() gives the high-pass of the same sample.
    double process(double v0) {
        double v3 = v0 - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        high_ = v0 - k_ * v1 - v2;
        return v2;
    }
    double high() const { return high_; }

private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0, high_ = 0.0;
};

// Attack is a straight rise; decay and release are curves, which is how plucked and struck
// things fade. Release always ends at exactly zero.
class Envelope {
public:
    Envelope(const Instrument& in, std::size_t gate_frames)
        : attack_(std::max(1.0, in.attack * kRate)),
          sustain_(in.sustain),
          release_(std::max(1.0, std::max(in.release, 0.004) * kRate)),
          gate_(gate_frames) {
        double decay_frames = std::max(1.0, in.decay * kRate);
        decay_coeff_ = std::exp(-5.0 / decay_frames);
    }

    double next() {
        double v;
        if (frame_ < gate_) {
            if (frame_ < attack_) {
                level_ = (frame_ + 1.0) / attack_;
            } else {
                level_ = sustain_ + (level_ - sustain_) * decay_coeff_;
            }
            v = level_;
        } else {
            if (frame_ == gate_) released_from_ = level_;
            double x = 1.0 - (frame_ - gate_) / release_;
            v = x > 0.0 ? released_from_ * x * x : 0.0;
        }
        ++frame_;
        return v;
    }

private:
    double attack_;
    double sustain_;
    double release_;
    std::size_t gate_;
    double decay_coeff_;
    double level_ = 0.0;
    double released_from_ = 0.0;
    std::size_t frame_ = 0;
};

struct VoiceTiming {
    std::size_t gate = 0;   // frames the key is down
    std::size_t total = 0;  // frames until the voice is silent
};

VoiceTiming voice_timing(const Instrument& in, double seconds) {
    VoiceTiming t;
    t.gate = static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * kRate));
    std::size_t release = static_cast<std::size_t>(std::ceil(std::max(in.release, 0.004) * kRate));
    t.total = t.gate + release;
    if (in.sustain <= 0.0) {
        // With nothing to sustain the note is silent long before a long key-up.
        auto audible = static_cast<std::size_t>(
            std::ceil((std::max(in.attack, 1.0 / kRate) + in.decay * kSilentDecays) * kRate));
        if (audible < t.gate) {
            t.gate = audible;
            t.total = audible + 1;
        }
    }
    return t;
}

// Renders one note, mono, into `out` (sized by the caller from voice_timing).
void render_voice(const Instrument& in, const Note& note, double seconds, std::uint64_t seed,
                  std::vector<float>& out) {
    VoiceTiming timing = voice_timing(in, seconds);
    out.assign(timing.total, 0.0f);
    Noise noise(seed);

    struct Layer {
        double ratio;
        double gain;
        double fade;  // per-frame decay multiplier
        double level = 1.0;
    };
    std::vector<Layer> layers;
    layers.push_back({1.0, 1.0, 1.0});
    for (const auto& p : in.partials) {
        double fade = p.decay > 0.0 ? std::exp(-1.0 / (p.decay * kRate)) : 1.0;
        layers.push_back({p.ratio, p.gain, fade});
    }
    const bool pitched = in.wave != Wave::Noise;
    const int voices = pitched ? in.unison : 1;
    std::vector<double> detune(voices, 1.0);
    std::vector<double> phase(static_cast<std::size_t>(voices) * layers.size(), 0.0);
    for (int v = 0; v < voices; ++v) {
        if (voices > 1) {
            double spread = in.unison_cents * (v / (voices - 1.0) - 0.5);
            detune[v] = std::pow(2.0, spread / 1200.0);
            // Unison voices starting in step would sound like one loud voice.
            for (std::size_t l = 0; l < layers.size(); ++l)
                phase[v * layers.size() + l] = noise.unit();
        }
    }
    const double voice_gain = 1.0 / std::sqrt(static_cast<double>(voices));
    const double gate_seconds = std::max(seconds, 1.0 / kRate);
    const double bend_time = in.bend_seconds > 0.0 ? in.bend_seconds : gate_seconds;
    const double sweep_time = in.lowpass_sweep > 0.0 ? in.lowpass_sweep : gate_seconds;
    const bool sweeping = in.lowpass > 0.0 && in.lowpass_end > 0.0;

    Filter low, high;
    if (in.lowpass > 0.0) low.set(in.lowpass, in.resonance);
    if (in.highpass > 0.0) high.set(in.highpass, 0.707);
    Envelope env(in, timing.gate);

    const double amp = in.volume * note.velocity * voice_gain;
    double pitch_factor = 1.0;
    for (std::size_t n = 0; n < timing.total; ++n) {
        double t = static_cast<double>(n) / kRate;
        if (n % kControlStep == 0) {
            double semis = 0.0;
            if (in.bend != 0.0) semis += in.bend * std::min(1.0, t / bend_time);
            if (in.vibrato_cents > 0.0) {
                double fade = in.vibrato_delay > 0.0 ? std::min(1.0, t / in.vibrato_delay) : 1.0;
                semis +=
                    in.vibrato_cents / 100.0 * fade * std::sin(2.0 * kPi * in.vibrato_rate * t);
            }
            pitch_factor = semis != 0.0 ? std::exp2(semis / 12.0) : 1.0;
            if (sweeping) {
                double x = std::min(1.0, t / sweep_time);
                low.set(in.lowpass * std::pow(in.lowpass_end / in.lowpass, x), in.resonance);
            }
        }
        double s = 0.0;
        if (pitched) {
            double base = note.frequency * pitch_factor / kRate;
            for (int v = 0; v < voices; ++v) {
                double f = base * detune[v];
                for (std::size_t l = 0; l < layers.size(); ++l) {
                    Layer& layer = layers[l];
                    double dt = f * layer.ratio;
                    if (dt >= 0.5) continue;  // above the highest pitch a file can hold
                    double& ph = phase[v * layers.size() + l];
                    s += layer.gain * layer.level * wave_value(in.wave, ph, dt, in.pulse_width);
                    ph += dt;
                    if (ph >= 1.0) ph -= std::floor(ph);
                }
            }
            for (auto& layer : layers) layer.level *= layer.fade;
            if (in.breath > 0.0) s += in.breath * noise.bipolar();
        } else {
            s = noise.bipolar();
        }
        if (in.lowpass > 0.0) s = low.process(s);
        if (in.highpass > 0.0) {
            high.process(s);
            s = high.high();
        }
        double level = env.next();
        if (in.tremolo_depth > 0.0) {
            level *=
                1.0 - in.tremolo_depth * 0.5 * (1.0 - std::cos(2.0 * kPi * in.tremolo_rate * t));
        }
        out[n] = static_cast<float>(s * level * amp);
    }
}

// Freeverb (Jezar's public-domain design): eight damped combs and four all-passes per side.
class Reverb {
public:
    Reverb(double size, double damp) {
        static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr int kPasses[] = {556, 441, 341, 225};
        constexpr int kSpread = 23;  // the right side is a little longer, for width
        double feedback = 0.7 + 0.28 * size;
        for (int side = 0; side < 2; ++side) {
            for (int c : kCombs)
                combs_[side].push_back(Comb(c + side * kSpread, feedback, damp * 0.4));
            for (int a : kPasses) passes_[side].push_back(AllPass(a + side * kSpread));
        }
    }

    void process(double in, double& left, double& right) {
        double x = in * 0.015;
        double out[2] = {0.0, 0.0};
        for (int side = 0; side < 2; ++side) {
            for (auto& c : combs_[side]) out[side] += c.process(x);
            for (auto& a : passes_[side]) out[side] = a.process(out[side]);
        }
        left = out[0] * 3.0;
        right = out[1] * 3.0;
    }

private:
    struct Comb {
        Comb(int length, double fb, double d) : buffer(length, 0.0), feedback(fb), damp(d) {}
        double process(double in) {
            double out = buffer[index];
            store = out * (1.0 - damp) + store * damp;
            buffer[index] = in + store * feedback;
            if (++index == buffer.size()) index = 0;
            return out;
        }
        std::vector<double> buffer;
        double feedback, damp;
        double store = 0.0;
        std::size_t index = 0;
    };
    struct AllPass {
        explicit AllPass(int length) : buffer(length, 0.0) {}
        double process(double in) {
            double held = buffer[index];
            buffer[index] = in + held * 0.5;
            if (++index == buffer.size()) index = 0;
            return held - in;
        }
        std::vector<double> buffer;
        std::size_t index = 0;
    };
    std::vector<Comb> combs_[2];
    std::vector<AllPass> passes_[2];
};

double humanize_offset(const Track& track, std::uint64_t seed) {
    if (track.humanize <= 0.0) return 0.0;
    Noise n(seed ^ 0xA5A5A5A5ull);
    return n.bipolar() * track.humanize;
}

double humanize_velocity(const Track& track, std::uint64_t seed) {
    if (track.humanize <= 0.0) return 1.0;
    Noise n(seed ^ 0x5A5A5A5Aull);
    return 1.0 + 0.08 * n.bipolar();
}

std::uint64_t note_seed(const Clip& clip, std::size_t track, std::size_t note) {
    return mix_seed(mix_seed(clip.seed, track + 1), note + 1);
}

}  // namespace

std::size_t frame_count(const Clip& clip) {
    const double spb = clip.seconds_per_beat();
    if (clip.loop) {
        return static_cast<std::size_t>(std::llround(clip.length_beats() * spb * kRate));
    }
    std::size_t end = 0;
    for (std::size_t ti = 0; ti < clip.tracks.size(); ++ti) {
        const Track& track = clip.tracks[ti];
        const Instrument& in = clip.instruments[track.instrument];
        for (std::size_t ni = 0; ni < track.notes.size(); ++ni) {
            const Note& note = track.notes[ni];
            double start =
                std::max(0.0, note.start * spb + humanize_offset(track, note_seed(clip, ti, ni)));
            auto first = static_cast<std::size_t>(std::llround(start * kRate));
            end = std::max(end, first + voice_timing(in, note.length * spb).total);
        }
    }
    return std::max<std::size_t>(end + static_cast<std::size_t>(std::llround(clip.tail * kRate)),
                                 1);
}

Audio render_unscaled(const Clip& clip) {
    const std::size_t frames = frame_count(clip);
    const double spb = clip.seconds_per_beat();
    std::vector<double> left(frames, 0.0), right(frames, 0.0), send(frames, 0.0);
    std::vector<float> voice;

    for (std::size_t ti = 0; ti < clip.tracks.size(); ++ti) {
        const Track& track = clip.tracks[ti];
        const Instrument& in = clip.instruments[track.instrument];
        double angle = (track.pan + 1.0) * kPi / 4.0;
        // Equal power, with a centred track at full level on both sides.
        double gain_l = std::cos(angle) * std::numbers::sqrt2 * track.volume;
        double gain_r = std::sin(angle) * std::numbers::sqrt2 * track.volume;
        double gain_send = track.reverb * track.volume;
        for (std::size_t ni = 0; ni < track.notes.size(); ++ni) {
            Note note = track.notes[ni];
            std::uint64_t seed = note_seed(clip, ti, ni);
            note.velocity *= humanize_velocity(track, seed);
            double start = note.start * spb + humanize_offset(track, seed);
            if (!clip.loop) start = std::max(0.0, start);
            render_voice(in, note, note.length * spb, seed, voice);
            long long first = std::llround(start * kRate);
            for (std::size_t n = 0; n < voice.size(); ++n) {
                long long at = first + static_cast<long long>(n);
                std::size_t i;
                if (clip.loop) {
                    // Whatever rings past the loop point is folded onto the start, so the
                    // held chord at the end of bar 16 keeps sounding under bar 1.
                    long long m = at % static_cast<long long>(frames);
                    i = static_cast<std::size_t>(m < 0 ? m + static_cast<long long>(frames) : m);
                } else {
                    if (at >= static_cast<long long>(frames)) break;
                    i = static_cast<std::size_t>(at);
                }
                double s = voice[n];
                left[i] += s * gain_l;
                right[i] += s * gain_r;
                send[i] += s * gain_send;
            }
        }
    }

    // A loop runs its reverb and DC filter twice round and keeps the second pass, so the
    // start of the file already carries the echo of its own end.
    const int passes = clip.loop ? 2 : 1;
    std::vector<double> wet_l(frames, 0.0), wet_r(frames, 0.0);
    if (clip.reverb_size > 0.0) {
        Reverb reverb(clip.reverb_size, clip.reverb_damp);
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t i = 0; i < frames; ++i) reverb.process(send[i], wet_l[i], wet_r[i]);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        left[i] += wet_l[i];
        right[i] += wet_r[i];
    }
    if (clip.loop) {
        // A 4 Hz high-pass takes out any offset the mix has built up, so the music sits
        // centred under the effects. A one-shot needs none: its waves are centred already,
        // and the filter's own slow settling would linger after the last note.
        const double pole = 1.0 - 2.0 * kPi * 4.0 / kRate;
        for (std::vector<double>* side : {&left, &right}) {
            std::vector<double> mixed = *side;
            double x1 = 0.0, y1 = 0.0;
            for (int pass = 0; pass < passes; ++pass) {
                for (std::size_t i = 0; i < frames; ++i) {
                    double y = mixed[i] - x1 + pole * y1;
                    x1 = mixed[i];
                    y1 = y;
                    (*side)[i] = y;
                }
            }
        }
    } else {
        // A one-shot fades to nothing over its `tail` (at least 10 ms), so a reverb still
        // ringing when the clip stops dies away instead of being cut.
        std::size_t fade = std::min<std::size_t>(
            frames / 4, static_cast<std::size_t>(std::max(0.01, clip.tail) * kRate));
        for (std::size_t k = 0; k < fade; ++k) {
            double g = 0.5 - 0.5 * std::cos(kPi * (k + 1.0) / (fade + 1.0));
            std::size_t i = frames - 1 - k;
            left[i] *= g;
            right[i] *= g;
        }
    }

    Audio audio;
    audio.samples.resize(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        audio.samples[i * 2] = static_cast<float>(left[i]);
        audio.samples[i * 2 + 1] = static_cast<float>(right[i]);
    }
    return audio;
}

double peak_gain(const Audio& audio, double peak_db) {
    float peak = 0.0f;
    for (float s : audio.samples) peak = std::max(peak, std::abs(s));
    return peak > 0.0f ? std::pow(10.0, peak_db / 20.0) / peak : 0.0;
}

void scale(Audio& audio, double gain) {
    for (float& s : audio.samples) s = static_cast<float>(s * gain);
}

// Leaves everything below half scale alone and bends what is above it smoothly towards full
// scale, so a few drum hits no longer decide how loud the whole battle theme can be.
double soft_limit(double x) {
    constexpr double kKnee = 0.5;
    double a = std::abs(x);
    if (a <= kKnee) return x;
    double bent = kKnee + (1.0 - kKnee) * std::tanh((a - kKnee) / (1.0 - kKnee));
    return x < 0.0 ? -bent : bent;
}

Audio render(const Clip& clip) {
    Audio audio = render_unscaled(clip);
    if (clip.drive_db > 0.0) {
        double gain = peak_gain(audio, clip.drive_db);
        for (float& s : audio.samples) s = static_cast<float>(soft_limit(s * gain));
    }
    scale(audio, peak_gain(audio, clip.peak_db));
    return audio;
}

std::vector<std::uint8_t> encode_wav(const Audio& audio) {
    std::vector<std::uint8_t> out;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    const auto data_bytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    out.reserve(44 + data_bytes);
    tag("RIFF");
    u32(36 + data_bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(kChannels);
    u32(kSampleRate);
    u32(kSampleRate * kChannels * 2);
    u16(kChannels * 2);
    u16(16);
    tag("data");
    u32(data_bytes);
    for (float s : audio.samples) {
        double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v))));
    }
    return out;
}

}  // namespace synth

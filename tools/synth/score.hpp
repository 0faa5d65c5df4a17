#pragma once

// The parsed form of one sound definition: the clip's settings, its instruments and, for
// every track, the notes laid out in beats. Parsing does all the checking a composer needs
// (unknown notes, bar lines that do not fall on a bar, loops that are not whole bars), so
// rendering never fails.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// An extra overtone in the instrument's own wave, e.g. `partial 4 0.2 decay 0.3` gives a
// music-box tine its short metallic ping two octaves up.
struct Partial {
    double ratio = 1.0;
    double gain = 1.0;
    double decay = 0.0;  // seconds to fall to 1/e; 0 keeps it under the main envelope only
};

struct Instrument {
    std::string name;
    Wave wave = Wave::Sine;
    double pulse_width = 0.5;  // square waves only

    double attack = 0.005;  // seconds
    double decay = 0.1;     // seconds from peak to sustain
    double sustain = 0.8;   // level 0..1
    double release = 0.1;   // seconds from note off to silence

    double volume = 1.0;

    double lowpass = 0.0;  // Hz, 0 = off
    double lowpass_end = 0.0;
    double lowpass_sweep = 0.0;  // seconds, 0 = across the whole note
    double resonance = 0.707;
    double highpass = 0.0;  // Hz, 0 = off

    double vibrato_rate = 0.0;  // Hz
    double vibrato_cents = 0.0;
    double vibrato_delay = 0.0;  // seconds before the vibrato has faded fully in

    double tremolo_rate = 0.0;  // Hz
    double tremolo_depth = 0.0;

    double bend = 0.0;          // semitones the pitch travels during the note
    double bend_seconds = 0.0;  // 0 = across the whole note

    int unison = 1;
    double unison_cents = 0.0;

    double breath = 0.0;  // white noise mixed under a pitched wave, e.g. a flute's air

    std::vector<Partial> partials;
};

struct Note {
    double start = 0.0;   // beats from the start of the clip
    double length = 0.0;  // beats the key is held
    double frequency = 0.0;
    double velocity = 1.0;
};

struct Track {
    std::string name;
    int line = 0;
    std::size_t instrument = 0;
    double pan = 0.0;  // -1 left .. 1 right
    double volume = 1.0;
    double reverb = 0.25;   // how much of the track goes to the clip's reverb
    double strum = 0.0;     // seconds between the notes of a chord, lowest first
    double humanize = 0.0;  // seconds of random timing spread
    std::vector<Note> notes;
    double length = 0.0;  // beats, including trailing rests
};

enum class ClipKind { Music, Effect };

struct Clip {
    ClipKind kind = ClipKind::Effect;
    bool loop = false;
    double tempo = 120.0;  // quarter notes per minute
    int meter_beats = 4;
    int meter_unit = 4;
    std::optional<int> bars;
    double peak_db = -3.0;
    double drive_db = 0.0;     // how far the loudest peaks are pushed into a soft limit
    double reverb_size = 0.0;  // 0 = no reverb
    double reverb_damp = 0.5;
    double tail = 0.0;  // seconds of extra room after the last note of a one-shot
    std::uint32_t seed = 1;

    std::vector<Instrument> instruments;
    std::vector<Track> tracks;

    // Quarter-note beats in one bar: 3/4 is 3, 6/8 is 3, 2/2 is 4.
    double beats_per_bar() const { return meter_beats * 4.0 / meter_unit; }
    double seconds_per_beat() const { return 60.0 / tempo; }
    // The length the tracks span, in beats; for a loop this is exactly the loop.
    double length_beats() const;
};

// A definition that cannot be read; line() is 1-based, what() starts with "line N: ".
class ParseError : public std::runtime_error {
public:
    ParseError(int line, const std::string& message);
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    int line_;
    std::string message_;
};

Clip parse(std::string_view text);

// Equal temperament with A4 = 440 Hz; returns nullopt for anything that is not a pitch.
std::optional<double> pitch_frequency(std::string_view name);

}  // namespace synth

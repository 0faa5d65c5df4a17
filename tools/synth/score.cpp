/*
 * Reads the text of a clip definition into a Clip whose tracks hold notes timed in quarter-note
 * beats and pitched in hertz. The text is first cut into words that remember their line; Parser
 * then walks them once from front to back, so a track can name only instruments and phrases
 * written above it. Phrases are kept as words, and Writer lays them out afresh wherever they are
 * played, with the transposition, length and velocity in force there. The first mistake throws a
 * ParseError with its line, so a caller gets a whole clip or none. Loop lengths are checked last,
 * once the kind, bar count and tracks are known.
 */
#include "synth/score.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace synth {

namespace {

// One word with the line it stood on. The line serves error messages and also marks where a
// statement ends, because line breaks themselves leave no token.
struct Token {
    std::string text;
    int line = 0;
};

// Splits the text into words; brackets, braces and bar lines are words of their own so that
// `[C4 E4 G4]q` and `[ C4 E4 G4 ] q` read the same. A `#` at the start of a word begins a
// comment; inside a word it is a sharp.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    int line = 1;
    std::string word;
    // Reads `line` by reference, so it has to run before the counter moves on; otherwise the last
    // word of a line would be counted with the next one. On an empty word it does nothing, so runs
    // of spaces leave no tokens.
    auto flush = [&] {
        if (!word.empty()) tokens.push_back({word, line});
        word.clear();
    };
    bool comment = false;
    for (char c : text) {
        if (c == '\n') {
            flush();
            comment = false;
            ++line;
            continue;
        }
        if (comment) continue;
        if (c == '#' && word.empty()) {  // inside a word it is a sharp: F#4
            comment = true;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            flush();
        } else if (c == '[' || c == ']' || c == '{' || c == '}' || c == '|') {
            flush();
            tokens.push_back({std::string(1, c), line});
        } else {
            word += c;
        }
    }
    // The last word has no separator after it when the text does not end in a line break.
    flush();
    return tokens;
}

// Accepts a word only if all of it is a number, so `12x` gives nothing. from_chars takes no
// leading plus sign, hence the strip that lets `+12` through, and it does read `inf` and `nan`,
// which the finite check turns away. Range checks further on can therefore rely on ordinary
// comparisons.
std::optional<double> to_number(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double value = 0.0;
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (err != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Semitones above C-1, so C4 (middle C) is 60 and A4 is 69.
std::optional<int> pitch_number(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    // Indexed by letter from A, but counted from C, because the octave number changes at C and not
    // at A.
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name[0] < 'A' || name[0] > 'G') return std::nullopt;
    int semis = kSteps[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    std::string_view octave_text = name.substr(i);
    if (octave_text.empty()) return std::nullopt;
    int octave = 0;
    auto [end, err] =
        std::from_chars(octave_text.data(), octave_text.data() + octave_text.size(), octave);
    if (err != std::errc() || end != octave_text.data() + octave_text.size()) return std::nullopt;
    if (octave < -1 || octave > 9) return std::nullopt;
    // Octaves start at -1, so one is added before multiplying: `F#3` is (3 + 1) * 12 + 6 = 54. An
    // accidental may cross the octave edge: `Cb4` is 59, the same as `B3`.
    return (octave + 1) * 12 + semis;
}

// A pitch word: a note name (`F#3`, `Bb5`) or a plain frequency (`440hz`) for effects.
std::optional<double> pitch_word(std::string_view word) {
    if (word.size() > 2 && word.substr(word.size() - 2) == "hz") {
        auto hz = to_number(word.substr(0, word.size() - 2));
        if (hz && *hz > 0.0) return hz;
        return std::nullopt;
    }
    auto n = pitch_number(word);
    if (!n) return std::nullopt;
    // Equal temperament from A4 = 440 Hz, twelve steps to a doubling. `C4` is 60, nine below 69,
    // which gives 440 * 2^(-9/12), about 261.6 Hz.
    return 440.0 * std::pow(2.0, (*n - 69) / 12.0);
}

// Holds the whole state of one parse: the words, the position in them and the clip built so far.
// `tokens` is not changed once parsing starts, so references into it stay valid while `pos`
// advances. Each object is good for one text, as nothing resets it.
struct Parser {
    std::vector<Token> tokens;
    std::size_t pos = 0;
    Clip clip;
    // Bodies are stored as words, not notes, because their lengths and pitches depend on where
    // they are played.
    std::map<std::string, std::vector<Token>> phrases;
    bool saw_kind = false;
    // Left empty until a `loop` line is read, so that an explicit `off` can be told from no
    // setting at all.
    std::optional<bool> loop_flag;
    // Strum times and `ms` lengths are turned into beats as they are read, and bar lines are
    // checked against the meter at that moment. A later change of tempo or meter would leave those
    // earlier results wrong.
    bool timing_fixed = false;  // once music is written, tempo and meter may not change
    // Line of the statement read last, used to place the complaint about a clip without tracks.
    int last_line = 1;

    [[noreturn]] void fail(int line, const std::string& message) {
        throw ParseError(line, message);
    }

    bool done() const { return pos >= tokens.size(); }

    // The words of the statement that starts at the current token: the rest of its line.
    std::vector<Token> take_line() {
        // Needs a current token, so callers check done() first. In return the result has at least
        // one word, which is why the code that receives it reads `w[0]` unchecked.
        std::vector<Token> words;
        int line = tokens[pos].line;
        while (pos < tokens.size() && tokens[pos].line == line) words.push_back(tokens[pos++]);
        return words;
    }

    double number(const Token& t, const char* what) {
        auto v = to_number(t.text);
        if (!v) fail(t.line, std::string("expected ") + what + ", found '" + t.text + "'");
        return *v;
    }

    // Both ends of the range are allowed. The name in `what` goes straight into the message, as in
    // `tempo 500 is outside 20..400`.
    double number_in(const Token& t, const char* what, double lo, double hi) {
        double v = number(t, what);
        if (v < lo || v > hi) {
            fail(t.line,
                 std::string(what) + " " + t.text + " is outside " + trim(lo) + ".." + trim(hi));
        }
        return v;
    }

    // std::to_string writes six decimals; this cuts the zeros behind the point, and the point too
    // if nothing is left after it. `0.050000` becomes `0.05` and `20.000000` becomes `20`;
    // stopping at the point keeps that from shrinking to `2`.
    static std::string trim(double v) {
        std::string s = std::to_string(v);
        while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.')) {
            bool dot = s.back() == '.';
            s.pop_back();
            if (dot) break;
        }
        return s;
    }

    // The limits count the keyword as well, so a setting with one value asks for 2. `words` must
    // not be empty, since the message takes its line from the first one.
    void expect_count(const std::vector<Token>& words, std::size_t lo, std::size_t hi,
                      const char* usage) {
        if (words.size() < lo || words.size() > hi) {
            fail(words[0].line, std::string("usage: ") + usage);
        }
    }

    // Instruments, phrases and tracks consume their own lines through `end`; every other statement
    // is a single line. The closing checks wait until all words are read because `clip`, `loop`
    // and `bars` may come in any order, even after the tracks.
    void parse_all() {
        while (!done()) {
            const Token& head = tokens[pos];
            last_line = head.line;
            const std::string& word = head.text;
            if (word == "instrument") {
                parse_instrument();
            } else if (word == "phrase") {
                parse_phrase();
            } else if (word == "track") {
                parse_track();
            } else {
                parse_setting(take_line());
            }
        }
        if (!saw_kind) fail(1, "the definition must say 'clip music' or 'clip effect'");
        // Without a `loop` line, music loops and an effect does not.
        clip.loop = loop_flag.value_or(clip.kind == ClipKind::Music);
        if (clip.tracks.empty()) fail(last_line, "the clip has no tracks");
        if (clip.loop) check_loop();
    }

    void parse_setting(const std::vector<Token>& w) {
        const std::string& key = w[0].text;
        int line = w[0].line;
        if (key == "clip") {
            expect_count(w, 2, 2, "clip music|effect");
            if (w[1].text == "music") {
                clip.kind = ClipKind::Music;
            } else if (w[1].text == "effect") {
                clip.kind = ClipKind::Effect;
            } else {
                fail(line, "a clip is 'music' or 'effect', not '" + w[1].text + "'");
            }
            saw_kind = true;
        } else if (key == "loop") {
            expect_count(w, 2, 2, "loop on|off");
            if (w[1].text != "on" && w[1].text != "off") fail(line, "usage: loop on|off");
            loop_flag = w[1].text == "on";
        } else if (key == "tempo") {
            expect_count(w, 2, 2, "tempo BEATS_PER_MINUTE");
            if (timing_fixed) fail(line, "tempo must be set before the first phrase or track");
            clip.tempo = number_in(w[1], "tempo", 20, 400);
        } else if (key == "meter") {
            expect_count(w, 2, 2, "meter BEATS/UNIT, e.g. meter 3/4");
            if (timing_fixed) fail(line, "meter must be set before the first phrase or track");
            const std::string& m = w[1].text;
            auto slash = m.find('/');
            auto beats = slash == std::string::npos ? std::nullopt : to_number(m.substr(0, slash));
            auto unit = slash == std::string::npos ? std::nullopt : to_number(m.substr(slash + 1));
            // The missing values are tested first, so the dereferences that follow are reached
            // only when both halves were numbers. A word without a slash leaves both empty and
            // ends in the same message as `3.5/4`.
            if (!beats || !unit || *beats < 1 || *beats > 16 || std::floor(*beats) != *beats ||
                (*unit != 2 && *unit != 4 && *unit != 8 && *unit != 16)) {
                fail(line, "meter '" + m + "' is not like 3/4 or 6/8");
            }
            clip.meter_beats = static_cast<int>(*beats);
            clip.meter_unit = static_cast<int>(*unit);
        } else if (key == "bars") {
            expect_count(w, 2, 2, "bars COUNT");
            double bars = number_in(w[1], "bar count", 1, 1000);
            if (std::floor(bars) != bars) fail(line, "bars must be a whole number");
            clip.bars = static_cast<int>(bars);
        } else if (key == "peak") {
            expect_count(w, 2, 2, "peak DECIBELS, e.g. peak -3");
            clip.peak_db = number_in(w[1], "peak", -40, 0);
        } else if (key == "drive") {
            expect_count(w, 2, 2, "drive DECIBELS, e.g. drive 4");
            clip.drive_db = number_in(w[1], "drive", 0, 12);
        } else if (key == "reverb") {
            if (w.size() != 2 && w.size() != 4) fail(line, "usage: reverb SIZE [damp AMOUNT]");
            clip.reverb_size = number_in(w[1], "reverb size", 0, 1);
            if (w.size() == 4) {
                if (w[2].text != "damp") fail(w[2].line, "usage: reverb SIZE [damp AMOUNT]");
                clip.reverb_damp = number_in(w[3], "reverb damping", 0, 1);
            }
        } else if (key == "tail") {
            expect_count(w, 2, 2, "tail SECONDS");
            clip.tail = number_in(w[1], "tail", 0, 10);
        } else if (key == "seed") {
            expect_count(w, 2, 2, "seed NUMBER");
            double s = number_in(w[1], "seed", 0, 4294967295.0);
            // The range check keeps the value within 32 bits, so the conversion is well defined; a
            // fraction is dropped.
            clip.seed = static_cast<std::uint32_t>(s);
        } else if (key == "end") {
            fail(line, "'end' without an instrument, phrase or track to close");
        } else {
            fail(line, "unknown setting '" + key + "'");
        }
    }

    // Reads line by line, so here `end` must be the first word of its line, unlike in phrases and
    // tracks. The instrument joins the clip only after its `end`, and the name must be new because
    // tracks find instruments by name.
    void parse_instrument() {
        auto head = take_line();
        expect_count(head, 2, 2, "instrument NAME");
        const std::string& name = head[1].text;
        for (const auto& other : clip.instruments) {
            if (other.name == name)
                fail(head[0].line, "instrument '" + name + "' is defined twice");
        }
        Instrument in;
        in.name = name;
        while (true) {
            if (done()) fail(head[0].line, "instrument '" + name + "' has no 'end'");
            auto w = take_line();
            if (w[0].text == "end") {
                expect_count(w, 1, 1, "end");
                break;
            }
            instrument_setting(in, w);
        }
        clip.instruments.push_back(std::move(in));
    }

    // Applies one line to the instrument being built. Settings can come in any order, and writing
    // one again replaces the values it gives; `partial` is the exception, as each such line adds
    // another entry.
    void instrument_setting(Instrument& in, const std::vector<Token>& w) {
        const std::string& key = w[0].text;
        int line = w[0].line;
        if (key == "wave") {
            expect_count(w, 2, 3, "wave sine|triangle|square|saw|noise [PULSE_WIDTH]");
            const std::string& kind = w[1].text;
            if (kind == "sine") {
                in.wave = Wave::Sine;
            } else if (kind == "triangle") {
                in.wave = Wave::Triangle;
            } else if (kind == "square") {
                in.wave = Wave::Square;
            } else if (kind == "saw") {
                in.wave = Wave::Saw;
            } else if (kind == "noise") {
                in.wave = Wave::Noise;
            } else {
                fail(w[1].line, "unknown wave '" + kind + "' (sine, triangle, square, saw, noise)");
            }
            if (w.size() == 3) {
                // Tests the wave just set by this same line, so a width after `sine` or `saw` is
                // an error rather than being ignored.
                if (in.wave != Wave::Square)
                    fail(w[2].line, "only a square wave has a pulse width");
                in.pulse_width = number_in(w[2], "pulse width", 0.05, 0.95);
            }
        } else if (key == "adsr") {
            expect_count(w, 5, 5, "adsr ATTACK DECAY SUSTAIN RELEASE (seconds, level, seconds)");
            in.attack = number_in(w[1], "attack", 0, 10);
            in.decay = number_in(w[2], "decay", 0, 30);
            in.sustain = number_in(w[3], "sustain", 0, 1);
            in.release = number_in(w[4], "release", 0, 10);
        } else if (key == "volume") {
            expect_count(w, 2, 2, "volume LEVEL");
            in.volume = number_in(w[1], "volume", 0, 4);
        } else if (key == "lowpass") {
            const char* usage = "lowpass HZ [to HZ [over SECONDS]] [res Q]";
            if (w.size() < 2) fail(line, std::string("usage: ") + usage);
            in.lowpass = number_in(w[1], "cutoff", 20, 20000);
            // Options come in pairs of keyword and value, in any order. For `lowpass 800 to 200
            // res 2` the loop stops at words 2 and 4; a keyword left without a value fails the
            // check below before `w[i + 1]` is read.
            for (std::size_t i = 2; i < w.size(); i += 2) {
                if (i + 1 >= w.size()) fail(line, std::string("usage: ") + usage);
                if (w[i].text == "to") {
                    in.lowpass_end = number_in(w[i + 1], "cutoff", 20, 20000);
                } else if (w[i].text == "over") {
                    in.lowpass_sweep = number_in(w[i + 1], "sweep time", 0.001, 30);
                } else if (w[i].text == "res") {
                    in.resonance = number_in(w[i + 1], "resonance", 0.5, 10);
                } else {
                    fail(w[i].line, std::string("usage: ") + usage);
                }
            }
        } else if (key == "highpass") {
            expect_count(w, 2, 2, "highpass HZ");
            in.highpass = number_in(w[1], "cutoff", 20, 20000);
        } else if (key == "vibrato") {
            const char* usage = "vibrato RATE_HZ CENTS [after SECONDS]";
            if (w.size() != 3 && w.size() != 5) fail(line, std::string("usage: ") + usage);
            in.vibrato_rate = number_in(w[1], "vibrato rate", 0, 30);
            in.vibrato_cents = number_in(w[2], "vibrato depth", 0, 1200);
            if (w.size() == 5) {
                if (w[3].text != "after") fail(w[3].line, std::string("usage: ") + usage);
                in.vibrato_delay = number_in(w[4], "vibrato delay", 0, 10);
            }
        } else if (key == "tremolo") {
            expect_count(w, 3, 3, "tremolo RATE_HZ DEPTH");
            in.tremolo_rate = number_in(w[1], "tremolo rate", 0, 50);
            in.tremolo_depth = number_in(w[2], "tremolo depth", 0, 1);
        } else if (key == "bend") {
            const char* usage = "bend SEMITONES [over SECONDS]";
            if (w.size() != 2 && w.size() != 4) fail(line, std::string("usage: ") + usage);
            in.bend = number_in(w[1], "bend", -96, 96);
            if (w.size() == 4) {
                if (w[2].text != "over") fail(w[2].line, std::string("usage: ") + usage);
                in.bend_seconds = number_in(w[3], "bend time", 0.001, 30);
            }
        } else if (key == "unison") {
            expect_count(w, 3, 3, "unison VOICES CENTS");
            double voices = number_in(w[1], "voice count", 1, 8);
            if (std::floor(voices) != voices) fail(w[1].line, "voice count must be whole");
            in.unison = static_cast<int>(voices);
            in.unison_cents = number_in(w[2], "detune", 0, 100);
        } else if (key == "breath") {
            expect_count(w, 2, 2, "breath AMOUNT");
            in.breath = number_in(w[1], "breath", 0, 1);
        } else if (key == "partial") {
            const char* usage = "partial RATIO GAIN [decay SECONDS]";
            if (w.size() != 3 && w.size() != 5) fail(line, std::string("usage: ") + usage);
            Partial p;
            p.ratio = number_in(w[1], "partial ratio", 0.1, 32);
            p.gain = number_in(w[2], "partial gain", 0, 4);
            if (w.size() == 5) {
                if (w[3].text != "decay") fail(w[3].line, std::string("usage: ") + usage);
                p.decay = number_in(w[4], "partial decay", 0.001, 30);
            }
            in.partials.push_back(p);
        } else {
            fail(line, "unknown instrument setting '" + key + "'");
        }
    }

    // Everything up to the `end` that closes a phrase or track.
    std::vector<Token> take_body(const Token& head, const char* what) {
        // Works on words and not on lines, so a body may be spread freely and `end` closes it
        // wherever it stands. That makes `end` unusable as a phrase name inside a body. `head` is
        // the name token, used only to report a missing `end`.
        std::vector<Token> body;
        while (true) {
            if (done()) fail(head.line, std::string(what) + " '" + head.text + "' has no 'end'");
            if (tokens[pos].text == "end") {
                ++pos;
                return body;
            }
            body.push_back(tokens[pos++]);
        }
    }

    // A phrase is entered in the map only after it has been read through, so a `play` of itself is
    // an unknown phrase, and phrases cannot call each other in a circle.
    void parse_phrase() {
        auto head = take_line();
        expect_count(head, 2, 2, "phrase NAME");
        const std::string& name = head[1].text;
        if (phrases.count(name)) fail(head[0].line, "phrase '" + name + "' is defined twice");
        timing_fixed = true;
        auto body = take_body(head[1], "phrase");
        // Reading the phrase once here reports its mistakes at the phrase, not where it is used.
        Writer probe(*this, 0.0);
        // Bar lines in the phrase are still checked when a track plays it, against the beat the
        // track has reached by then.
        probe.check_bars = false;  // a phrase may start part-way into a bar
        // The notes laid out here are thrown away with the probe. Because it starts with nothing
        // to hold, a phrase that opens with `~` is refused even if a note would come before it in
        // the track.
        probe.run(body, 0, body.size(), 0.0);
        phrases[name] = std::move(body);
    }

    void parse_track() {
        auto head = take_line();
        const char* usage =
            "track NAME INSTRUMENT [pan P] [volume V] [reverb SEND] [strum SECONDS] "
            "[humanize SECONDS]";
        // Three fixed words plus pairs always make an odd count: 3, 5, 7 and so on. An even count
        // means a setting has lost its value.
        if (head.size() < 3 || head.size() % 2 == 0)
            fail(head[0].line, std::string("usage: ") + usage);
        Track track;
        track.name = head[1].text;
        track.line = head[0].line;
        auto found = std::find_if(clip.instruments.begin(), clip.instruments.end(),
                                  [&](const Instrument& i) { return i.name == head[2].text; });
        if (found == clip.instruments.end()) {
            fail(head[2].line, "unknown instrument '" + head[2].text + "'");
        }
        // An index and not a pointer, because later instruments may make the vector move its
        // elements.
        track.instrument = static_cast<std::size_t>(found - clip.instruments.begin());
        for (std::size_t i = 3; i + 1 < head.size(); i += 2) {
            const std::string& key = head[i].text;
            const Token& value = head[i + 1];
            if (key == "pan") {
                track.pan = number_in(value, "pan", -1, 1);
            } else if (key == "volume") {
                track.volume = number_in(value, "volume", 0, 4);
            } else if (key == "reverb") {
                track.reverb = number_in(value, "reverb send", 0, 4);
            } else if (key == "strum") {
                track.strum = number_in(value, "strum", 0, 1);
            } else if (key == "humanize") {
                track.humanize = number_in(value, "humanize", 0, 0.1);
            } else {
                fail(head[i].line, "unknown track setting '" + key + "'");
            }
        }
        timing_fixed = true;
        auto body = take_body(head[1], "track");
        // Strum is written in seconds but notes are placed in beats. At half a second to the beat,
        // 0.05 seconds becomes 0.1 beats.
        Writer writer(*this, track.strum / clip.seconds_per_beat());
        writer.run(body, 0, body.size(), 0.0);
        track.notes = std::move(writer.notes);
        // The cursor and not the end of the last note, so rests at the end count towards the
        // track's length and towards the loop check.
        track.length = writer.beat;
        clip.tracks.push_back(std::move(track));
    }

    // Lays the words of a track or phrase out as notes, moving a cursor through the beats.
    struct Writer {
        Parser& p;
        double strum_beats;
        double beat = 0.0;
        double length = 1.0;  // the last duration written; a note without one reuses it
        double velocity = 1.0;
        std::vector<Note> notes;
        // Kept as positions in `notes`, since pointers would dangle when the vector grows.
        std::vector<std::size_t> last_group;  // notes a `~` would lengthen
        // Number of `play` calls now open, one inside the other.
        int depth = 0;
        bool check_bars = true;

        Writer(Parser& parser, double strum) : p(parser), strum_beats(strum) {}

        // An optional duration word after a note, rest, chord or tie.
        void duration(const std::vector<Token>& body, std::size_t& i, std::size_t end) {
            // Moves `i` on only if the word there is a duration. Otherwise the word is left for
            // run() to read and `length` keeps its last value, so in `C4 e D4` both notes last
            // half a beat.
            if (i < end) {
                auto d = p.duration_word(body[i].text);
                if (d) {
                    length = *d;
                    ++i;
                }
            }
        }

        // Adds one note or chord at the cursor. Strummed notes start one after another but end
        // together, since the delay is taken off their length. The delay stops at half the length
        // so that late notes of a short chord still sound: with a strum of 0.1 and a length of
        // 0.5, four notes start at 0, 0.1, 0.2 and 0.25.
        void place(const std::vector<double>& freqs) {
            last_group.clear();
            double step = freqs.size() > 1 ? strum_beats : 0.0;
            for (std::size_t k = 0; k < freqs.size(); ++k) {
                double offset = std::min(step * static_cast<double>(k), length * 0.5);
                last_group.push_back(notes.size());
                notes.push_back({beat + offset, length - offset, freqs[k], velocity});
            }
            // Advances by the full length whatever the strum, so the spread of a chord does not
            // shift what follows.
            beat += length;
        }

        // Lays out the words from `from` up to but not including `end`. It calls itself for
        // repeats, on a part of the same body, and for phrases, on another body; both add to the
        // same notes and cursor. `transpose` is the sum of all enclosing `play` shifts in
        // semitones, and 12 doubles every frequency, those written in hertz included.
        void run(const std::vector<Token>& body, std::size_t from, std::size_t end,
                 double transpose) {
            double shift = std::pow(2.0, transpose / 12.0);
            std::size_t i = from;
            while (i < end) {
                const Token& t = body[i++];
                const std::string& w = t.text;
                if (w == "r") {
                    duration(body, i, end);
                    beat += length;
                    // Breaks the link to the earlier note, so a `~` straight after a rest is an
                    // error.
                    last_group.clear();
                } else if (w == "~") {
                    if (last_group.empty()) p.fail(t.line, "'~' has no note before it to hold");
                    duration(body, i, end);
                    // The tie's own duration is added to each note of the group: `C4 q ~ e` lasts
                    // 1.5 beats, and `e` is then the length for what follows. The group stays
                    // open, so ties can be chained, also across a bar line.
                    for (auto n : last_group) notes[n].length += length;
                    beat += length;
                } else if (w == "|") {
                    if (!check_bars) continue;
                    double bar = p.clip.beats_per_bar();
                    double into = std::fmod(beat, bar);
                    // Triplets and `ms` lengths leave rounding errors, so the beat may sit a hair
                    // to either side of the bar line. Just after it `into` is near 0, just before
                    // it `into` is near a full bar, and both must pass.
                    if (into > 1e-6 && bar - into > 1e-6) {
                        p.fail(t.line, "bar line falls " + trim(into) + " beats into a " +
                                           std::to_string(p.clip.meter_beats) + "/" +
                                           std::to_string(p.clip.meter_unit) + " bar");
                    }
                } else if (w == "[") {
                    std::vector<double> freqs;
                    while (true) {
                        // A duration can only follow the closing bracket, so meeting one here
                        // shows that the bracket was forgotten. The error then points at the
                        // opening `[` and not at some later word.
                        if (i >= end || p.duration_word(body[i].text)) {
                            p.fail(t.line, "chord '[' is not closed with ']'");
                        }
                        const Token& c = body[i++];
                        if (c.text == "]") break;
                        auto f = pitch_word(c.text);
                        if (!f) p.fail(c.line, "'" + c.text + "' in a chord is not a note");
                        freqs.push_back(*f * shift);
                    }
                    if (freqs.empty()) p.fail(t.line, "empty chord");
                    duration(body, i, end);
                    place(freqs);
                } else if (w == "]") {
                    p.fail(t.line, "']' without '['");
                } else if (w == "vel") {
                    if (i >= end) p.fail(t.line, "usage: vel LEVEL");
                    velocity = p.number_in(body[i++], "velocity", 0, 4);
                } else if (w == "repeat") {
                    // At this point `i` is at the count and the brace must be the word after it;
                    // both are checked before either is read.
                    if (i + 1 >= end || body[i + 1].text != "{") {
                        p.fail(t.line, "usage: repeat COUNT { ... }");
                    }
                    double count = p.number_in(body[i], "repeat count", 1, 1000);
                    if (std::floor(count) != count) p.fail(t.line, "repeat count must be whole");
                    std::size_t open = i + 1;
                    std::size_t close = matching_brace(body, open, end);
                    for (int k = 0; k < static_cast<int>(count); ++k) {
                        // Each pass reads the words again and starts where the one before left the
                        // cursor. The braces lie outside the range, so run() meets a brace itself
                        // only when it is stray.
                        run(body, open + 1, close, transpose);
                    }
                    i = close + 1;
                } else if (w == "{" || w == "}") {
                    p.fail(t.line, "'" + w + "' outside a repeat");
                } else if (w == "play") {
                    if (i >= end) p.fail(t.line, "usage: play PHRASE [SEMITONES]");
                    const Token& name = body[i++];
                    auto found = p.phrases.find(name.text);
                    if (found == p.phrases.end()) {
                        p.fail(name.line, "unknown phrase '" + name.text + "'");
                    }
                    double extra = 0.0;
                    // The transposition is optional. Taking any plain number here is unambiguous,
                    // as a number alone has no other meaning at this place; `440hz` is not one,
                    // since it is not a number to its end.
                    if (i < end) {
                        auto n = to_number(body[i].text);
                        if (n) {
                            if (std::floor(*n) != *n || std::abs(*n) > 48) {
                                p.fail(body[i].line, "transpose must be whole semitones");
                            }
                            extra = *n;
                            ++i;
                        }
                    }
                    // Sixteen levels are allowed and the seventeenth fails, which bounds the
                    // recursion through long chains of phrases.
                    if (++depth > 16) p.fail(t.line, "phrases nested too deeply");
                    const auto& phrase = found->second;
                    // Shifts add up: a phrase played at 12 that plays another at -5 sounds the
                    // inner one 7 semitones up.
                    run(phrase, 0, phrase.size(), transpose + extra);
                    --depth;
                } else if (auto f = pitch_word(w)) {
                    duration(body, i, end);
                    // A list of one frequency, which place() does not strum.
                    place({*f * shift});
                } else if (p.duration_word(w)) {
                    // Notes, rests, chords and ties have already taken the duration behind them,
                    // so one that turns up here is extra, like the second `q` in `C4 q q`, or
                    // stands first.
                    p.fail(t.line, "duration '" + w + "' has no note before it");
                } else {
                    p.fail(t.line, "'" + w + "' is not a note, rest, chord or command");
                }
            }
        }

        // Counts nesting from the brace at `open`, which brings the level to 1, and returns where
        // it falls back to 0. In `{ C4 repeat 3 { D4 } }` the inner pair goes to 2 and back to 1,
        // so the last brace is the match.
        std::size_t matching_brace(const std::vector<Token>& body, std::size_t open,
                                   std::size_t end) {
            int level = 0;
            for (std::size_t k = open; k < end; ++k) {
                if (body[k].text == "{") ++level;
                if (body[k].text == "}" && --level == 0) return k;
            }
            p.fail(body[open].line, "'{' is not closed with '}'");
        }
    };

    // `q`, `e.`, `h+e`, `et` (a triplet eighth), `120ms`; the result is in quarter-note beats.
    std::optional<double> duration_word(std::string_view w) const {
        if (w.empty()) return std::nullopt;
        double total = 0.0;
        std::size_t start = 0;
        // The comparison includes the end of the word, so that `h+` yields an empty last part and
        // is refused. `h+e` adds 2 and 0.5 to 2.5 beats.
        while (start <= w.size()) {
            std::size_t plus = w.find('+', start);
            std::string_view part =
                w.substr(start, plus == std::string_view::npos ? w.npos : plus - start);
            auto value = duration_part(part);
            if (!value) return std::nullopt;
            total += *value;
            if (plus == std::string_view::npos) break;
            start = plus + 1;
        }
        return total;
    }

    std::optional<double> duration_part(std::string_view part) const {
        if (part.size() > 2 && part.substr(part.size() - 2) == "ms") {
            auto ms = to_number(part.substr(0, part.size() - 2));
            if (!ms || *ms <= 0) return std::nullopt;
            // Depends on the tempo: at half a second to the beat, `120ms` is 0.24 beats.
            return *ms / 1000.0 / clip.seconds_per_beat();
        }
        if (part.empty()) return std::nullopt;
        double base = 0.0;
        switch (part[0]) {
            case 'w':
                base = 4.0;
                break;
            case 'h':
                base = 2.0;
                break;
            case 'q':
                base = 1.0;
                break;
            case 'e':
                base = 0.5;
                break;
            case 's':
                base = 0.25;
                break;
            default:
                return std::nullopt;
        }
        double value = base;
        double add = base;
        std::size_t i = 1;
        // Each dot adds half of what was added before, so `q.` is 1.5 and `q..` is 1 + 0.5 + 0.25
        // = 1.75.
        while (i < part.size() && part[i] == '.') {
            add /= 2.0;
            value += add;
            ++i;
        }
        if (i < part.size() && part[i] == 't') {
            // Three triplet notes fill the time of two plain ones, so `et` is 0.5 * 2/3, a third
            // of a beat. The `t` comes after any dots.
            value *= 2.0 / 3.0;
            ++i;
        }
        // Letters left over mean the word is something else, which keeps words such as `end` from
        // passing as a duration because of their first letter.
        if (i != part.size()) return std::nullopt;
        return value;
    }

    // Makes sure a loop has a length its tracks fit. With `bars` given, that count rules and
    // tracks may be shorter but not longer. Without it the longest track sets the length and must
    // fill whole bars, while shorter ones are not checked.
    void check_loop() {
        double bar = clip.beats_per_bar();
        std::string meter =
            std::to_string(clip.meter_beats) + "/" + std::to_string(clip.meter_unit);
        if (clip.bars) {
            double loop = *clip.bars * bar;
            for (const auto& t : clip.tracks) {
                if (t.length > loop + 1e-6) {
                    fail(t.line, "track '" + t.name + "' lasts " + trim(t.length / bar) +
                                     " bars, longer than the loop's " + std::to_string(*clip.bars));
                }
            }
            return;
        }
        const Track* longest = &clip.tracks.front();
        for (const auto& t : clip.tracks) {
            if (t.length > longest->length) longest = &t;
        }
        double bars = longest->length / bar;
        // An empty track is zero bars long, which would pass as a whole number, so it is tested
        // apart. With four beats to the bar, 8 beats make 2 bars and pass, while 14 make 3.5 and
        // fail. The margin absorbs rounding from triplets and `ms` lengths.
        if (longest->length <= 0.0 || std::abs(bars - std::round(bars)) > 1e-6) {
            fail(longest->line, "track '" + longest->name + "' lasts " + trim(longest->length) +
                                    " beats; a loop must be a whole number of " + meter +
                                    " bars (" + trim(bar) + " beats each)");
        }
    }
};

}  // namespace

// The base class gets the text with the line in front, for what(); the line and the bare message
// are also kept apart for callers that format their own.
ParseError::ParseError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message),
      line_(line),
      message_(message) {}

// A bar count outranks the tracks, so a loop keeps its full length even when all tracks stop
// early. With neither bars nor tracks the result is 0.
double Clip::length_beats() const {
    if (bars) return *bars * beats_per_bar();
    double longest = 0.0;
    for (const auto& t : tracks) longest = std::max(longest, t.length);
    return longest;
}

std::optional<double> pitch_frequency(std::string_view name) {
    return pitch_word(name);
}

// The tokens own copies of their text, so `text` need only live until this returns.
Clip parse(std::string_view text) {
    Parser parser;
    parser.tokens = tokenize(text);
    parser.parse_all();
    // The clip is a member of a local and would be copied without the explicit move.
    return std::move(parser.clip);
}

}  // namespace synth

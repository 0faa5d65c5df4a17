/*
 * Feeds short sound definitions, written as text, through parse, render and encode_wav, and checks
 * what comes out of each stage: error lines, beat layout, samples and WAV bytes. Bad definitions,
 * single tones and loops run from parameter tables, while the other tests build or load their own
 * input. Rendered sound is judged by measurement, using zero crossings, peaks and RMS levels. Two
 * tests read the game's own definitions and hold them to length limits, so editing those data
 * files can fail this suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "synth/render.hpp"
#include "synth/score.hpp"

namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string rather
// than an error.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Lists the .txt files of one sound folder. A missing folder gives an empty list, so callers must
// assert that something was found. Directory order is unspecified, and sorting makes failures
// appear in the same order on each run.
std::vector<std::filesystem::path> definitions(const std::string& folder) {
    std::vector<std::filesystem::path> found;
    std::filesystem::path dir = std::filesystem::path(VEYLA_GAME_DATA) / "sound" / folder;
    if (!std::filesystem::exists(dir)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Sign changes of the left channel between two times, counting a run of exact zeros once.
int zero_crossings(const synth::Audio& audio, double from, double to) {
    // Times are in seconds and the last frame is excluded. The caller keeps `to` inside the clip,
    // as the loop does not compare it with the clip's length.
    auto first = static_cast<std::size_t>(from * synth::kSampleRate);
    auto last = static_cast<std::size_t>(to * synth::kSampleRate);
    int count = 0;
    float previous = 0.0f;
    for (std::size_t i = first; i < last; ++i) {
        float s = audio.left(i);
        // A zero has no sign, so `previous` keeps the last nonzero sample: 0.2, 0, -0.1 counts one
        // crossing and 0.2, 0, 0.1 counts none.
        if (s == 0.0f) continue;
        if (previous != 0.0f && (s > 0.0f) != (previous > 0.0f)) ++count;
        previous = s;
    }
    return count;
}

// `line` counts from 1, `mentions` must occur somewhere in the error message, and `what` only
// labels a failure. The struct holds bare pointers, so the texts must outlive the tests.
struct BadDefinition {
    const char* what;
    const char* text;
    int line;
    const char* mentions;
};

class ParseErrors : public testing::TestWithParam<BadDefinition> {};

TEST_P(ParseErrors, NameTheLineAndTheProblem) {
    const BadDefinition& bad = GetParam();
    try {
        synth::parse(bad.text);
        FAIL() << bad.what << " was accepted";
    } catch (const synth::ParseError& e) {
        EXPECT_EQ(e.line(), bad.line) << e.what();
        EXPECT_NE(e.message().find(bad.mentions), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the start, so what() has to begin
        // with the line prefix, not merely contain it.
        EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(bad.line) + ": ", 0), 0u);
    }
}

constexpr const char* kHeader =
    "clip music\n"      // 1
    "tempo 120\n"       // 2
    "meter 3/4\n"       // 3
    "instrument box\n"  // 4
    "  wave sine\n"     // 5
    "end\n";            // 6

std::string with_header(const std::string& rest) {
    return kHeader + rest;
}

const std::string kUnknownNote = with_header("track melody box\n  C4 q D4 q\n  H4 q\nend\n");
const std::string kBadDuration = with_header("track melody box\n  C4 x\nend\n");
const std::string kStrayBar = with_header("track melody box\n  C4 q D4 q E4 q |\n  F4 h |\nend\n");
const std::string kNotWholeBars = with_header(
    "track melody box\n  C4 q D4 q E4 q\nend\n"
    "track bass box\n  C2 h. C2 h\nend\n");
const std::string kUnknownInstrument = with_header("\ntrack melody harp\n  C4 q\nend\n");
const std::string kUnclosedChord = with_header("track pad box\n  [C4 E4 G4 h.\nend\n");
const std::string kBadWave = "clip effect\ninstrument i\n  wave sine\n  wave organ\nend\n";
const std::string kNoEnd = with_header("track melody box\n  C4 h.\n");
const std::string kLoopTooLong =
    "clip music\nmeter 4/4\nbars 1\ninstrument i\nend\n"
    "track t i\n  C4 w\nend\ntrack u i\n  C4 w D4 q\nend\n";
const std::string kUnknownPhrase = with_header("track melody box\n  play chorus\nend\n");
const std::string kTieWithoutNote = with_header("track melody box\n  r q ~ h\nend\n");
const std::string kNoKind = "tempo 90\ninstrument i\nend\ntrack t i\n  C4 q\nend\n";

INSTANTIATE_TEST_SUITE_P(
    Synth, ParseErrors,
    testing::Values(
        BadDefinition{"an unknown note", kUnknownNote.c_str(), 9, "H4"},
        BadDefinition{"an unknown duration", kBadDuration.c_str(), 8, "'x'"},
        BadDefinition{"a bar line inside a bar", kStrayBar.c_str(), 9, "bar line"},
        BadDefinition{"a loop of part of a bar", kNotWholeBars.c_str(), 10, "whole number"},
        BadDefinition{"an undefined instrument", kUnknownInstrument.c_str(), 8, "harp"},
        BadDefinition{"an open chord", kUnclosedChord.c_str(), 8, "]"},
        BadDefinition{"an unknown wave", kBadWave.c_str(), 4, "organ"},
        BadDefinition{"a track with no end", kNoEnd.c_str(), 7, "end"},
        BadDefinition{"a track longer than its bars", kLoopTooLong.c_str(), 9, "longer"},
        BadDefinition{"an undefined phrase", kUnknownPhrase.c_str(), 8, "chorus"},
        BadDefinition{"a tie after a rest", kTieWithoutNote.c_str(), 8, "~"},
        BadDefinition{"a clip of no kind", kNoKind.c_str(), 1, "clip"}));

TEST(Synth, NoteNamesFollowEqualTemperament) {
    struct Case {
        const char* name;
        double hz;
    };
    // A4 is the reference, and each semitone multiplies by 2^(1/12): C4 lies nine below, so 440 *
    // 2^(-9/12) = 261.6256. A number followed by "hz" is taken as the frequency itself.
    for (const Case& c :
         {Case{"A4", 440.0}, Case{"A3", 220.0}, Case{"C4", 261.6256}, Case{"Bb3", 233.0819},
          Case{"F#5", 739.9888}, Case{"C-1", 8.1758}, Case{"330hz", 330.0}}) {
        auto hz = synth::pitch_frequency(c.name);
        // Stops the test here, because reading an empty optional below would be undefined.
        ASSERT_TRUE(hz.has_value()) << c.name;
        EXPECT_NEAR(*hz, c.hz, 1e-3) << c.name;
    }
    // Covers an unknown letter, a missing octave, a lower-case name, a stray character, an octave
    // too high and a negative frequency.
    for (const char* wrong : {"H4", "C", "a4", "C#", "Cx4", "C10", "-3hz"}) {
        EXPECT_FALSE(synth::pitch_frequency(wrong).has_value()) << wrong;
    }
}

struct Tone {
    const char* wave;
    const char* note;
    double hz;
};

class NotePeriod : public testing::TestWithParam<Tone> {};

TEST_P(NotePeriod, CrossesZeroTwicePerCycle) {
    const Tone& tone = GetParam();
    // Full sustain keeps the level constant once the 10 ms attack is over. The count from 0.1 s to
    // 0.9 s therefore stays clear of both the attack and the release.
    std::string text = std::string("clip effect\ninstrument i\n  wave ") + tone.wave +
                       "\n  adsr 0.01 0 1 0.05\nend\ntrack t i\n  " + tone.note + " 1000ms\nend\n";
    synth::Audio audio = synth::render(synth::parse(text));
    // Over 0.8 s of held note, a cycle of f Hz gives two crossings, so 1.6 f in all.
    int expected = static_cast<int>(std::lround(1.6 * tone.hz));
    // A3 gives 1.6 * 220 = 352 crossings. The tolerance of 2 covers cycles cut by the window's
    // edges and the rounding of the expected count.
    EXPECT_NEAR(zero_crossings(audio, 0.1, 0.9), expected, 2) << tone.wave << " " << tone.note;
}

INSTANTIATE_TEST_SUITE_P(Synth, NotePeriod,
                         testing::Values(Tone{"sine", "A4", 440.0}, Tone{"square", "A4", 440.0},
                                         Tone{"saw", "A4", 440.0}, Tone{"triangle", "A3", 220.0},
                                         Tone{"sine", "A5", 880.0}, Tone{"sine", "E2", 82.407}));

struct LoopCase {
    const char* what;
    const char* text;
    double bars;
    double beats_per_bar;
    double tempo;
};

class Loops : public testing::TestWithParam<LoopCase> {};

// Each case leaves something sounding across the loop point: a chord held to the last beat
// with a long release, or reverb. Cut at the end instead of folded round, the file would jump
// from mid-wave to silence where it wraps.
constexpr const char* kHeldChord =
    "clip music\ntempo 100\nmeter 4/4\ninstrument pad\n  wave saw\n  adsr 0.01 0.2 0.7 1.5\n"
    "  lowpass 1200\nend\ntrack chords pad\n  [C3 E3 G3] w | [F3 A3 C4] w |\nend\n";
constexpr const char* kWaltzWithReverb =
    "clip music\ntempo 84\nmeter 3/4\nreverb 0.8\ninstrument box\n  wave sine\n"
    "  adsr 0.002 3 0 0.3\nend\ntrack tune box reverb 1\n  E5 q D5 q C5 q | G4 h. |\n"
    "  A4 q B4 q C5 q | E5 h. |\nend\n";
constexpr const char* kSixEightWithBars =
    "clip music\ntempo 132\nmeter 6/8\nbars 3\ninstrument reed\n  wave square 0.3\n"
    "  adsr 0.02 0.1 0.8 0.8\nend\ntrack tune reed\n  C4 q. E4 q. | G4 h. | B4 q. ~ e\nend\n";

TEST_P(Loops, AreWholeBarsAndJoinWithoutAJump) {
    const LoopCase& c = GetParam();
    synth::Clip clip = synth::parse(c.text);
    ASSERT_TRUE(clip.loop);
    synth::Audio audio = synth::render(clip);
    // Beats are quarter notes, so a 6/8 bar counts as 3. The held chord gives 2 * 4 * 60 / 100 =
    // 4.8 s, or 211680 frames.
    auto expected =
        static_cast<std::size_t>(std::llround(c.bars * c.beats_per_bar * 60.0 / c.tempo * 44100));
    EXPECT_EQ(audio.frames(), expected) << c.what;
    EXPECT_EQ(synth::frame_count(clip), expected) << c.what;

    // The step from the last frame to the first must be no bigger than the steps the sound
    // takes anywhere else, on both sides.
    for (int side = 0; side < 2; ++side) {
        auto at = [&](std::size_t i) { return side == 0 ? audio.left(i) : audio.right(i); };
        float largest = 0.0f;
        for (std::size_t i = 1; i < audio.frames(); ++i) {
            largest = std::max(largest, std::abs(at(i) - at(i - 1)));
        }
        float seam = std::abs(at(0) - at(audio.frames() - 1));
        EXPECT_LE(seam, largest) << c.what << " side " << side;
        double sum = 0.0;
        // One fiftieth of a second is 882 frames. Their RMS must exceed 0.001, since a loop that
        // had already died away would pass the seam check without testing it.
        std::size_t window = synth::kSampleRate / 50;
        for (std::size_t i = audio.frames() - window; i < audio.frames(); ++i) sum += at(i) * at(i);
        EXPECT_GT(std::sqrt(sum / window), 1e-3)
            << c.what << ": nothing rings across the loop point, so the case proves nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Synth, Loops,
                         testing::Values(LoopCase{"held chord", kHeldChord, 2, 4, 100},
                                         LoopCase{"waltz with reverb", kWaltzWithReverb, 4, 3, 84},
                                         LoopCase{"6/8 with a set bar count", kSixEightWithBars, 3,
                                                  3, 132}));

TEST(Synth, LoopFoldsTheTailOfItsLastNoteOntoItsStart) {
    // One note, in the last bar only; what is heard in the first bar is its release.
    synth::Audio audio = synth::render(synth::parse(
        "clip music\ntempo 120\ninstrument pad\n  wave triangle\n  adsr 0.01 0 1 1.0\nend\n"
        "track t pad\n  r w | A3 w |\nend\n"));
    // At tempo 120 the note sounds from 2 s to 4 s, where the loop ends, so its one-second release
    // lands on the opening rest. Without folding, this first quarter second would be silent.
    float early = 0.0f;
    for (std::size_t i = 0; i < synth::kSampleRate / 4; ++i) {
        early = std::max(early, std::abs(audio.left(i)));
    }
    EXPECT_GT(early, 0.05f);
}

TEST(Synth, LoopCarriesItsReverbAcrossTheLoopPoint) {
    // A single pluck on beat 2; by the loop point only its reverb is left. The first
    // milliseconds of the file must carry that same tail on, not start from silence.
    synth::Audio audio = synth::render(synth::parse(
        "clip music\ntempo 120\nreverb 0.9\ninstrument pluck\n  wave triangle\n"
        "  adsr 0.002 0.3 0 0.1\nend\ntrack t pluck reverb 1\n  r q E5 q r h |\nend\n"));
    // Root mean square of the left channel over `count` frames, which must be nonzero because the
    // sum is divided by it.
    auto rms = [&](std::size_t from, std::size_t count) {
        double sum = 0.0;
        for (std::size_t i = from; i < from + count; ++i) sum += audio.left(i) * audio.left(i);
        return std::sqrt(sum / count);
    };
    // Reverb flickers from one millisecond to the next; 50 ms windows hear its level.
    std::size_t window = synth::kSampleRate / 20;
    double end = rms(audio.frames() - window, window);
    double start = rms(0, window);
    // This also keeps the division below away from a near-zero level.
    ASSERT_GT(end, 1e-4) << "the reverb has died before the loop point; the case proves nothing";
    // Within 3 dB means the start has between about 0.71 and 1.41 times the level of the end.
    EXPECT_NEAR(20.0 * std::log10(start / end), 0.0, 3.0);
}

TEST(Synth, PeakIsSetByTheClip) {
    for (double peak : {-3.0, -6.0, -1.0}) {
        std::string text = "clip effect\npeak " + std::to_string(peak) +
                           "\ninstrument i\n  wave square\nend\ntrack t i\n  C4 e E4 e\nend\n";
        synth::Audio audio = synth::render(synth::parse(text));
        float loudest = 0.0f;
        for (float s : audio.samples) loudest = std::max(loudest, std::abs(s));
        // The peak is in decibels relative to a full scale of 1.0, so -6 asks for a loudest sample
        // of about 0.501. Both channels count, as `samples` holds them together.
        EXPECT_NEAR(20.0 * std::log10(loudest), peak, 1e-3);
    }
}

// An effect ends with its envelope at rest: the last frame is silent (nothing for the mixer
// to click on when the clip stops) and the last 5 ms are at least 60 dB down on the peak.
void expect_ends_in_silence(const synth::Audio& audio, const std::string& what) {
    // Checked first because `frames() - tail` is unsigned and would wrap round for a clip shorter
    // than the tail. A failure leaves only this helper; the calling test goes on.
    ASSERT_GT(audio.frames(), 441u) << what;
    float peak = 0.0f;
    for (float s : audio.samples) peak = std::max(peak, std::abs(s));
    double sum = 0.0;
    // One two-hundredth of a second is 220 whole frames. Both channels are summed, hence the
    // division by twice the tail.
    std::size_t tail = synth::kSampleRate / 200;
    for (std::size_t i = audio.frames() - tail; i < audio.frames(); ++i) {
        sum += audio.left(i) * audio.left(i) + audio.right(i) * audio.right(i);
    }
    double rms = std::sqrt(sum / (2.0 * tail));
    // The comparison is strict, so a clip that is silent throughout also fails: 0 is not less than
    // 0.
    EXPECT_LT(rms, peak * 1e-3) << what;
    // Half of one 16-bit step: anything smaller is rounded to zero when the WAV is written.
    EXPECT_LT(std::abs(audio.left(audio.frames() - 1)), 0.5f / 32767) << what;
    EXPECT_LT(std::abs(audio.right(audio.frames() - 1)), 0.5f / 32767) << what;
}

// The bell case differs from the others in its reverb, which rings on after the envelope has
// ended. The renderer's fade over the clip's tail has to silence that too.
TEST(Synth, EffectEnvelopeReachesSilence) {
    // A long release, a sustained noise cut by its release, and a ringing partial.
    for (const char* text :
         {"clip effect\ninstrument i\n  wave saw\n  adsr 0.01 0.1 0.6 0.4\nend\n"
          "track t i\n  C3 200ms\nend\n",
          "clip effect\ninstrument n\n  wave noise\n  adsr 0 0 1 0.05\n  lowpass 3000\nend\n"
          "track t n\n  C4 300ms\nend\n",
          "clip effect\nreverb 0.7\ntail 0.4\ninstrument bell\n  wave sine\n"
          "  adsr 0.001 1.2 0 0.1\n  partial 2.76 0.5 decay 0.3\nend\ntrack t bell reverb 1\n"
          "  E6 q\nend\n"}) {
        expect_ends_in_silence(synth::render(synth::parse(text)), text);
    }
}

TEST(Synth, GameEffectsAreShortAndEndInSilence) {
    auto files = definitions("effects");
    // An empty list would skip the loop and pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        synth::Clip clip = synth::parse(read_file(file));
        EXPECT_EQ(clip.kind, synth::ClipKind::Effect) << file;
        EXPECT_FALSE(clip.loop) << file;
        synth::Audio audio = synth::render(clip);
        double seconds = static_cast<double>(audio.frames()) / synth::kSampleRate;
        EXPECT_GE(seconds, 0.05) << file;
        EXPECT_LE(seconds, 2.0) << file;
        expect_ends_in_silence(audio, file.string());
    }
}

TEST(Synth, GameMusicLoopsInWholeBars) {
    auto files = definitions("music");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        synth::Clip clip = synth::parse(read_file(file));
        EXPECT_EQ(clip.kind, synth::ClipKind::Music) << file;
        EXPECT_TRUE(clip.loop) << file;
        // In 3/4, 48 beats make 16 bars. The division may leave a tiny remainder, so the result is
        // compared with the nearest whole number within a tolerance.
        double bars = clip.length_beats() / clip.beats_per_bar();
        EXPECT_NEAR(bars, std::round(bars), 1e-9) << file;
        // frame_count works out the length without rendering, which spares this test from
        // synthesizing up to a minute of music per file.
        double seconds = static_cast<double>(synth::frame_count(clip)) / synth::kSampleRate;
        EXPECT_GE(seconds, 20.0) << file;
        EXPECT_LE(seconds, 60.0) << file;
    }
}

// Combines the features that draw random numbers: noise, the starting phases of unison voices, and
// humanized timing and loudness. Each must come from the clip's seed for two renders to match.
constexpr const char* kNoisy =
    "clip effect\nseed 7\ninstrument hiss\n  wave noise\n  adsr 0.005 0.1 0.3 0.1\n"
    "  lowpass 5000 to 400\nend\ninstrument tone\n  wave saw\n  unison 3 12\n  vibrato 5 20\n"
    "end\ntrack a hiss humanize 0.01\n  C4 q r e C4 e\nend\ntrack b tone pan 0.4\n  [C4 G4] "
    "h\nend\n";

TEST(Synth, SameDefinitionGivesTheSameBytes) {
    auto first = synth::encode_wav(synth::render(synth::parse(kNoisy)));
    auto second = synth::encode_wav(synth::render(synth::parse(kNoisy)));
    EXPECT_EQ(first, second);

    // ...and the seed is what decides the noise, so the comparison above is not trivially met.
    std::string reseeded = kNoisy;
    // The search text must match the definition exactly; if it were not found, replace would
    // throw.
    reseeded.replace(reseeded.find("seed 7"), 6, "seed 8");
    EXPECT_NE(first, synth::encode_wav(synth::render(synth::parse(reseeded))));
}

TEST(Synth, WavHeaderDescribesSixteenBitStereo) {
    synth::Audio audio = synth::render(synth::parse(kNoisy));
    auto bytes = synth::encode_wav(audio);
    // Reads little-endian values. The top byte is widened to unsigned before the shift, since a
    // value of 128 or more would not fit a signed int.
    auto u32 = [&](std::size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    auto u16 = [&](std::size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    // Each frame takes 4 bytes, two channels of two bytes, after a 44-byte header. A wrong size
    // stops the test before the fixed offsets are read.
    ASSERT_EQ(bytes.size(), 44 + audio.frames() * 4);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out its own four bytes and the tag before them.
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 2);
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(u32(40), audio.frames() * 4);
    // The first sample, little-endian and rounded.
    auto first = static_cast<std::int16_t>(u16(44));
    EXPECT_EQ(first, static_cast<std::int16_t>(std::lround(audio.left(0) * 32767.0)));
}

TEST(Synth, RepeatsPhrasesAndTiesLayOutBeats) {
    synth::Clip clip = synth::parse(
        "clip music\nmeter 3/4\ninstrument i\nend\nphrase turn\n  E4 e D4 e\nend\n"
        "track t i\n  repeat 2 { C4 q play turn 12 ~ q | }\n  [C4 E4] h. |\nend\n");
    const auto& notes = clip.tracks[0].notes;
    // Each round holds C4 and the two phrase notes, so two rounds give six, and the chord adds one
    // note per pitch. Two 3-beat rounds and the chord's 3 beats make the 9 beats below.
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_DOUBLE_EQ(clip.length_beats(), 9.0);
    // Second round: C4 at beat 3, E5 (the phrase an octave up) at 4, D5 held to the bar line.
    EXPECT_DOUBLE_EQ(notes[3].start, 3.0);
    EXPECT_DOUBLE_EQ(notes[4].start, 4.0);
    EXPECT_NEAR(notes[4].frequency, 659.255, 1e-2);
    EXPECT_DOUBLE_EQ(notes[5].start, 4.5);
    // The tie lengthens the phrase's last note instead of adding one: 0.5 + 1 = 1.5 beats.
    EXPECT_DOUBLE_EQ(notes[5].length, 1.5);
    EXPECT_DOUBLE_EQ(notes[6].start, 6.0);
    EXPECT_DOUBLE_EQ(notes[7].start, 6.0);
    EXPECT_DOUBLE_EQ(notes[7].length, 3.0);
}

}  // namespace

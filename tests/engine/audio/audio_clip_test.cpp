/*
 * Checks what is read from a WAV file and how a scene's clip field gets its data. BakedSounds
 * writes the files and points the content roots at its temporary folder, so it has to exist before
 * a path is asked for. Reading a file directly gives a false result when it is unusable, while a
 * scene that names a missing clip throws engine::LoadError.
 */
#include "engine/audio/audio_clip.hpp"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/reflect/data_loader.hpp"
#include "engine/reflect/types.hpp"
#include "support/world_fixture.hpp"
#include "tests/engine/audio/baked_sounds.hpp"

namespace testbed {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using namespace std::string_literals;

struct LengthCase {
    const char* what;
    WavLayout layout;
    float seconds;
};

// The length comes from the byte rate, so the layouts differ in everything that goes into it.
TEST(AudioClipTest, ReadsItsLengthFromTheWavHeader) {
    // Samples are 16-bit, so 8 kHz mono is 16000 bytes a second and 4000 frames are 8000 bytes, or
    // 0.5 s. Stereo at 44.1 kHz is 176400 bytes a second, and its 352800 bytes last 2 s. The 7 tag
    // bytes are followed by one pad byte, which a reader has to step over to find the samples.
    const LengthCase cases[] = {
        {"mono at 8 kHz", {8000, 1, 4000, 0}, 0.5f},
        {"stereo at 44.1 kHz", {44100, 2, 88200, 0}, 2.0f},
        {"a tags chunk of odd size before the samples", {8000, 1, 2000, 7}, 0.25f},
    };
    BakedSounds baked;
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.what);
        baked.Add("music/Theme", c.layout);
        auto clip = engine::ReadAudioClip("music/Theme", engine::AudioClipPath("music/Theme"));
        ASSERT_TRUE(clip);
        EXPECT_FLOAT_EQ(clip->length, c.seconds);
        EXPECT_EQ(clip->frequency, c.layout.frequency);
        EXPECT_EQ(clip->channels, c.layout.channels);
        EXPECT_EQ(clip->path, (baked.baked() / "sound/music/Theme.wav").string());
    }
}

TEST(AudioClipTest, RefusesFilesThatAreNotWav) {
    BakedSounds baked;
    const auto file = baked.baked() / "odd.wav";
    // BakedSounds creates only its data folder, and an ofstream does not create missing folders.
    // The s suffix on the strings below keeps their zero bytes, where a plain literal would be cut
    // at the first one.
    std::filesystem::create_directories(baked.baked());
    // Empty; another kind of RIFF file; a WAV cut off before its samples.
    for (std::string bytes : {""s, "RIFF\x04\0\0\0AVI "s, "RIFF\x14\0\0\0WAVEfmt \x10\0\0\0"s}) {
        std::ofstream(file, std::ios::binary) << bytes;
        EXPECT_FALSE(engine::ReadAudioClip("odd", file.string())) << bytes;
    }
    EXPECT_FALSE(engine::ReadAudioClip("gone", (baked.baked() / "gone.wav").string()));
}

class AudioClipLoadTest : public WorldTest {
protected:
    // Being a member of the derived class, this is built after the world fixture and destroyed
    // before it.
    BakedSounds baked;
};

TEST_F(AudioClipLoadTest, SceneFieldLoadsTheBakedClip) {
    baked.Add("music/Theme");
    baked.AddScene("AudioScene", R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "music/Theme", "loop": true, "volume": 0.4}]}]})");
    engine::reflect::DataLoader scenes(world, baked.data().string());
    // The loader has to be installed before the world is asked for the scene by name.
    scenes.Install();
    world.LoadScene("AudioScene");

    auto* source = world.Find("Music")->GetComponent<AudioSource>();
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip.name, "music/Theme");
    EXPECT_FLOAT_EQ(source->clip->length, 0.5f);
    // playOnAwake is on unless the data says otherwise.
    EXPECT_TRUE(source->isPlaying);
}

TEST_F(AudioClipLoadTest, MissingClipFailsTheLoadNamingTheField) {
    baked.AddScene("AudioScene", R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "clip": "music/Unbaked"}]}]})");
    engine::reflect::DataLoader scenes(world, baked.data().string());
    engine::Scene scene("AudioScene");
    try {
        // Built directly rather than through the world, so the error arrives here and its text can
        // be checked.
        scenes.BuildScene("AudioScene", scene);
        FAIL() << "a scene with an unbaked clip loaded";
    } catch (const engine::LoadError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("object 'Music': field 'clip': no such clip 'music/Unbaked'"),
                  std::string::npos)
            << message;
    }
}

}  // namespace
}  // namespace testbed

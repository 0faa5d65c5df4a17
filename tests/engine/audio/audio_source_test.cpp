#include "engine/audio/audio_source.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/world_fixture.hpp"
#include "tests/engine/audio/baked_sounds.hpp"

namespace testbed {
namespace {

using engine::Asset;
using engine::AudioClip;
using engine::AudioSource;

// Headless frames are 1/60 s: a 0.5-s theme lasts 30 frames, a 0.1-s tap 6.
class AudioSourceTest : public WorldTest {
protected:
    AudioSourceTest() {
        baked.Add("music/Theme", {8000, 1, 4000});
        baked.Add("music/Other", {8000, 1, 8000});
        baked.Add("effects/tap", {8000, 1, 800});
        source = Object("Speaker")->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = Clip("music/Theme");
    }

    // Through the registered loader, as a data field would load it.
    static Asset<AudioClip> Clip(const std::string& name) {
        auto data = (*engine::AssetLoaders::Find(typeid(AudioClip)))(name);
        return {name, std::static_pointer_cast<const AudioClip>(data)};
    }

    BakedSounds baked;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthThenStops) {
    source->Play();
    EXPECT_TRUE(source->isPlaying);
    EXPECT_EQ(source->time, 0.0f);

    Frames(27);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_NEAR(source->time, 0.45f, 1e-4f);

    Frames(6);
    EXPECT_FALSE(source->isPlaying);
    EXPECT_EQ(source->time, 0.0f);
    EXPECT_EQ(source->clip.name, "music/Theme");
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
    source->loop = true;
    source->Play();
    Frames(75);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_NEAR(source->time, 0.25f, 1e-4f);
}

// The loop flag counts as it was when Play started: the mixer was told then.
TEST_F(AudioSourceTest, LoopIsTakenWhenPlayStarts) {
    source->Play();
    source->loop = true;
    Frames(33);
    EXPECT_FALSE(source->isPlaying);
}

TEST_F(AudioSourceTest, PausedGameHoldsTheClip) {
    source->Play();
    Frames(10);
    world.time().timeScale = 0.0f;
    Frames(120);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_NEAR(source->time, 10.0f / 60.0f, 1e-4f);
}

TEST_F(AudioSourceTest, PauseHoldsAndUnPauseCarriesOn) {
    source->Play();
    Frames(10);
    source->Pause();
    Frames(60);
    EXPECT_FALSE(source->isPlaying);
    EXPECT_NEAR(source->time, 10.0f / 60.0f, 1e-4f);

    source->UnPause();
    Frames(15);
    EXPECT_TRUE(source->isPlaying);
    Frames(10);
    EXPECT_FALSE(source->isPlaying);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningEvenWithTheSameClip) {
    source->Play();
    Frames(20);
    source->Play();
    EXPECT_TRUE(source->isPlaying);
    EXPECT_EQ(source->time, 0.0f);
    // A full length again, not what was left of the first play.
    Frames(27);
    EXPECT_TRUE(source->isPlaying);

    source->clip = Clip("music/Other");
    source->Play();
    EXPECT_EQ(source->time, 0.0f);
    Frames(45);
    EXPECT_TRUE(source->isPlaying) << "the new clip's 1 s counts, not the old 0.5 s";
}

TEST_F(AudioSourceTest, PlayWithoutClipPlaysNothing) {
    source->clip = {};
    source->Play();
    EXPECT_FALSE(source->isPlaying);
}

TEST_F(AudioSourceTest, SwitchedOffSourceStopsAndRefusesToPlay) {
    struct Case {
        const char* what;
        void (*off)(AudioSource&);
    };
    const Case cases[] = {
        {"component disabled", [](AudioSource& s) { s.setEnabled(false); }},
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        source->Play();
        source->PlayOneShot(Clip("effects/tap"));
        c.off(*source);
        EXPECT_FALSE(source->isPlaying);

        source->Play();
        source->PlayOneShot(Clip("effects/tap"));
        EXPECT_FALSE(source->isPlaying);

        source->setEnabled(true);
        source->gameObject().SetActive(true);
        EXPECT_FALSE(source->isPlaying) << "coming back on plays only with playOnAwake";
    }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAgainWhenSwitchedBackOn) {
    source->playOnAwake = true;
    source->Play();
    Frames(20);
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_EQ(source->time, 0.0f);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipAndLeavesIt) {
    source->PlayOneShot(Clip("effects/tap"), 0.5f);
    EXPECT_TRUE(source->isPlaying) << "a one-shot sounding counts as playing";
    EXPECT_EQ(source->clip.name, "music/Theme");
    Frames(7);
    EXPECT_FALSE(source->isPlaying);

    source->loop = true;
    source->Play();
    Frames(10);
    source->PlayOneShot(Clip("effects/tap"));
    Frames(7);
    EXPECT_TRUE(source->isPlaying);
    EXPECT_NEAR(source->time, 17.0f / 60.0f, 1e-4f);

    source->PlayOneShot(Clip("effects/tap"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying) << "Stop ends the one-shots too";
}

TEST_F(AudioSourceTest, CopyTakesTheSettingsNotThePlayback) {
    source->loop = true;
    source->volume = 0.3f;
    source->Play();
    auto* copy = engine::Instantiate(source->gameObject())->GetComponent<AudioSource>();
    EXPECT_EQ(copy->clip.name, "music/Theme");
    EXPECT_TRUE(copy->loop);
    EXPECT_EQ(copy->volume, 0.3f);
    EXPECT_FALSE(copy->isPlaying);
    EXPECT_TRUE(source->isPlaying);
}

// SDL's dummy driver mixes into nothing, so the device path runs on machines with no sound
// card; the mixer itself says what sounds.
class AudioDeviceTest : public AudioSourceTest {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = engine::AudioSystem::OpenDevice();
    }
    ~AudioDeviceTest() override {
        engine::AudioSystem::CloseDevice();
        unsetenv("SDL_AUDIODRIVER");
    }
    bool opened = false;
};

TEST_F(AudioDeviceTest, SourcesPlayThroughTheMixer) {
    ASSERT_TRUE(opened);
    source->loop = true;
    source->Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
    source->Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// The mixer may end a clip a moment before the source's own clock does, and hand its channel
// to the next sound; the first source stopping then must not cut the newcomer off.
TEST_F(AudioDeviceTest, SourceLeavesItsReusedChannelAlone) {
    ASSERT_TRUE(opened);
    auto* other = Object("Other")->AddComponent<AudioSource>();
    other->playOnAwake = false;
    other->clip = Clip("music/Other");

    source->Play();
    Mix_HaltChannel(-1);  // the mixer is done with the first clip
    other->Play();
    source->Stop();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
}  // namespace testbed

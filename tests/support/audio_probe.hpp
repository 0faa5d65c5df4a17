#pragma once

// A test-build controller that reaches a sound source for the scenario scripts: scripts
// start paths at a single instance, and a source is none.
#include "engine/audio/audio_source.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/time.hpp"

namespace testbed {

class AudioProbe : public engine::Component, public engine::Singleton<AudioProbe> {
public:
    engine::Ref<engine::AudioSource> Source;

    // The pause menu's way of stopping the game, for scripts.
    void SetTimeScale(float scale) { engine::Time::setTimeScale(scale); }
};

}  // namespace testbed

#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset.hpp"

// What the dolls', minions' and house figures' controllers do before an action's animation:
// put the action's clip on the figure's own source and play it from the start. A figure
// without a source, or an action without a clip, stays silent.
inline void PlayClip(engine::AudioSource* source, const engine::Asset<engine::AudioClip>& clip,
                     bool loop = false) {
    if (!source || !clip) return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}

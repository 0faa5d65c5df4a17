/*
 * Registers AudioProbe's source and its time-scale operation under script-visible names.
 */
#include "support/audio_probe.hpp"

#include "engine/reflect/registry.hpp"

using namespace testbed;

VEYLA_COMPONENT(AudioProbe) {
    r.field("Source", &AudioProbe::Source);
    r.op("SetTimeScale", &AudioProbe::SetTimeScale);
}

#pragma once

#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton.hpp"

namespace engine {

// Poses `skeleton` as `animation` stands at `time` seconds: keyed bones move from where they
// stand now (the setup pose, when the caller reset them first), keyed slots take the key's
// attachment and colour. Before the first key a timeline holds that key's value, after the
// last key the last value.
void ApplyAnimation(const AnimationData& animation, float time, Skeleton& skeleton);

}  // namespace engine

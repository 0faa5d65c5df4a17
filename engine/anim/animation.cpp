#include "engine/anim/animation.hpp"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace engine {
namespace {

float Blend(float a, float b, float u) {
    return a + (b - a) * u;
}
Vector2 Blend(Vector2 a, Vector2 b, float u) {
    return Vector2::Lerp(a, b, u);
}
Color Blend(Color a, Color b, float u) {
    return {Blend(a.r, b.r, u), Blend(a.g, b.g, u), Blend(a.b, b.b, u), Blend(a.a, b.a, u)};
}

// The value of a timeline at `time`; keys are in time order and there is at least one.
template <class V>
V Sample(const std::vector<Keyframe<V>>& keys, float time) {
    // 1. The first key later than `time`, and the one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe<V>& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    auto key = std::prev(next);
    // 2. Past the last key, or on a stepped key, the key's own value holds.
    if (next == keys.end() || key->curve == Curve::Stepped) return key->value;
    // 3. Otherwise blend towards the next key. Attachments cannot blend: they always step.
    if constexpr (std::is_same_v<V, std::string>) {
        return key->value;
    } else {
        float u = (time - key->time) / (next->time - key->time);
        return Blend(key->value, next->value, u);
    }
}

}  // namespace

void ApplyAnimation(const AnimationData& animation, float time, Skeleton& skeleton) {
    for (const BoneTimeline& timeline : animation.bones) {
        Bone& bone = skeleton.bones()[static_cast<size_t>(timeline.bone)];
        if (!timeline.rotate.empty()) bone.rotation += Sample(timeline.rotate, time);
        if (!timeline.translate.empty()) {
            Vector2 offset = Sample(timeline.translate, time);
            bone.x += offset.x;
            bone.y += offset.y;
        }
        if (!timeline.scale.empty()) {
            Vector2 scale = Sample(timeline.scale, time);
            bone.scaleX *= scale.x;
            bone.scaleY *= scale.y;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        Slot& slot = skeleton.slots()[static_cast<size_t>(timeline.slot)];
        if (!timeline.attachment.empty())
            skeleton.SetAttachment(slot.data->name, Sample(timeline.attachment, time));
        if (!timeline.color.empty()) slot.color = Sample(timeline.color, time);
    }
}

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/vector.hpp"

namespace engine {

// A bone of the setup pose, relative to its parent: position, rotation in degrees, scale.
struct BoneData {
    std::string name;
    int parent = -1;  // index in RigData::bones; parents come before their children
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// A place where art hangs on a bone. The order of RigData::slots is the draw order: the
// first slot is drawn first, behind the others.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty shows nothing
    Color color = Color::white();
};

// A region of baked art placed in its bone's space: the image's centre sits at (x, y),
// turned by `rotation` degrees, `width` × `height` world units.
struct AttachmentData {
    std::string image;  // sprite name under the art folder, "figures/veyla/head"
    float width = 0.0f;
    float height = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
};

// Attachments by slot index, then by attachment name.
struct SkinData {
    using Attachments = std::map<std::string, AttachmentData, std::less<>>;
    std::string name;
    std::vector<Attachments> slots;
};

// A stepped key holds its value until the next key; a linear one blends towards it.
enum class Curve { Linear, Stepped };

template <class V>
struct Keyframe {
    float time = 0.0f;
    V value{};
    Curve curve = Curve::Linear;
};

// Bone keys are relative to the setup pose: rotation and translation add to it, scale
// multiplies it, so one walk cycle fits figures whose arms hang at different angles.
struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe<float>> rotate;
    std::vector<Keyframe<Vector2>> translate;
    std::vector<Keyframe<Vector2>> scale;
};

// Slot keys are absolute. An attachment key always steps; an empty name hides the slot.
struct SlotTimeline {
    int slot = 0;
    std::vector<Keyframe<std::string>> attachment;
    std::vector<Keyframe<Color>> color;
};

struct AnimationData {
    std::string name;
    float duration = 0.0f;  // the time of its last key
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

// A figure's rig, loaded from data/rigs/<name>.json (docs/rig-format.md). Fields of type
// Asset<RigData> name it as "veyla" for data/rigs/veyla.json.
struct RigData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;  // the first one is "default"
    std::vector<AnimationData> animations;

    int FindBone(std::string_view bone) const;
    int FindSlot(std::string_view slot) const;
    const SkinData* FindSkin(std::string_view skin) const;
    const AnimationData* FindAnimation(std::string_view animation) const;
    const SkinData& defaultSkin() const { return skins.front(); }
};

// Reads a rig file; throws LoadError naming the file and the part that is wrong.
std::shared_ptr<const RigData> ReadRig(const std::string& name, const std::string& path);

// Where the rig `name` lives: <data>/rigs/<name>.json.
std::string RigPath(const std::string& name);

}  // namespace engine

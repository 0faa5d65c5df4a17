#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/affine.hpp"
#include "engine/anim/rig_data.hpp"
#include "engine/core/color.hpp"

namespace engine {

// A bone as posed now: local values, then its map into skeleton space.
struct Bone {
    const BoneData* data = nullptr;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    Affine2 world;  // bone space to skeleton space, before the skeleton's flip
};

// A slot as shown now: which attachment it holds and its colour.
struct Slot {
    const SlotData* data = nullptr;
    std::string attachmentName;                  // empty shows nothing
    const AttachmentData* attachment = nullptr;  // the art that name resolves to in the skin
    Color color = Color::white();
};

// One piece of art as the renderer draws it: corners in the order top left, top right,
// bottom right, bottom left of the image, and its colour (slot colour × skeleton tint).
// `image` points into the rig, which outlives the frame.
struct SkeletonQuad {
    std::string_view image;
    std::array<Vector2, 4> corners;
    Color color;
};

// One figure built from a rig: bones, slots in draw order and the current skin.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const RigData> rig);

    const RigData& data() const { return *rig_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Multiplies every slot's colour: a hit flash tints the whole figure red.
    Color color = Color::white();
    // Figures are turned by scaleX = -1, never by rotating their object: the art mirrors
    // about the object's position and stays upright.
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Switches the skin and puts every slot back in its setup pose, so attachments of the old
    // skin do not linger. An unknown name changes nothing and returns false.
    bool SetSkin(std::string_view name);
    const SkinData& skin() const { return *skin_; }
    // Puts the attachment named `attachment` (looked up in the skin, then the default skin)
    // into `slot`; an empty name hides the slot. False, and no change, if either is unknown.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    const AttachmentData* FindAttachment(int slot, std::string_view name) const;

    // Recomputes every bone's world map from its local values, parents first.
    void UpdateWorldTransform();
    // Skeleton space to world: the flip, then the object's placement.
    Affine2 SkeletonToWorld(const Affine2& objectToWorld) const;
    // The art of every slot that shows some, in draw order, appended to `out`.
    void CollectQuads(const Affine2& objectToWorld, std::vector<SkeletonQuad>& out) const;

private:
    void ShowAttachment(Slot& slot, std::string_view name);

    std::shared_ptr<const RigData> rig_;
    const SkinData* skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine

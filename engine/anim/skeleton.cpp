/*
 * Turns a rig's shared data into one posable figure and flattens its pose into image quads. Bones
 * and slots are built in rig order, so an index in the rig is also an index here. Callers change
 * local bone values, then run UpdateWorldTransform, and only then CollectQuads, which reads the
 * stored world maps without refreshing them.
 */
#include "engine/anim/skeleton.hpp"

#include <algorithm>

namespace engine {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Linear search by the rig's name for the element. The result points into the list itself, or is
// null when nothing matches.
template <class List>
auto* FindNamed(List& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& e) { return e.data->name == name; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

// rig_ is declared before skin_, so it is already set when skin_ reads it. The rig needs at least
// one skin, because defaultSkin takes the front of the list.
Skeleton::Skeleton(std::shared_ptr<const RigData> rig)
    : rig_(std::move(rig)), skin_(&rig_->defaultSkin()) {
    for (const BoneData& bone : rig_->bones) bones_.push_back({&bone});
    for (const SlotData& slot : rig_->slots) slots_.push_back({&slot});
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    return FindNamed(bones_, name);
}

Slot* Skeleton::FindSlot(std::string_view name) {
    return FindNamed(slots_, name);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Touches local values only; the world maps keep the old pose until UpdateWorldTransform runs.
void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& setup = *bone.data;
        bone.x = setup.x;
        bone.y = setup.y;
        bone.rotation = setup.rotation;
        bone.scaleX = setup.scaleX;
        bone.scaleY = setup.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.color = slot.data->color;
        ShowAttachment(slot, slot.data->attachment);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const SkinData* skin = rig_->FindSkin(name);
    if (!skin) return false;
    // Must precede the slot reset, which looks its art up through skin_.
    skin_ = skin;
    SetSlotsToSetupPose();
    return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachment) {
    Slot* slot = FindSlot(slotName);
    if (!slot) return false;
    // The pointer's offset in slots_ is the rig's slot index, which is how skins key their
    // attachments.
    int index = static_cast<int>(slot - slots_.data());
    // Checked before anything is written, so a failed call leaves the slot as it was.
    if (!attachment.empty() && !FindAttachment(index, attachment)) return false;
    ShowAttachment(*slot, attachment);
    return true;
}

// A skin need only hold what differs: a name it lacks for this slot falls through to the default
// skin.
const AttachmentData* Skeleton::FindAttachment(int slot, std::string_view name) const {
    for (const SkinData* skin : {skin_, &rig_->defaultSkin()}) {
        const auto& attachments = skin->slots[static_cast<size_t>(slot)];
        if (auto it = attachments.find(name); it != attachments.end()) return &it->second;
    }
    return nullptr;
}

// A name that resolves to nothing is still stored, but with null art, so CollectQuads skips the
// slot.
void Skeleton::ShowAttachment(Slot& slot, std::string_view name) {
    slot.attachmentName = name;
    slot.attachment =
        name.empty() ? nullptr : FindAttachment(static_cast<int>(&slot - slots_.data()), name);
}

void Skeleton::UpdateWorldTransform() {
    for (Bone& bone : bones_) {
        Affine2 local = Affine2::Place({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
        int parent = bone.data->parent;
        // Parents precede children, so the parent's map already belongs to this pass. Unrotated
        // and unscaled, a child at x 5 under a root at x 10 has its origin at 15.
        bone.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

Affine2 Skeleton::SkeletonToWorld(const Affine2& objectToWorld) const {
    return objectToWorld * Affine2::Scale({scaleX, scaleY});
}

void Skeleton::CollectQuads(const Affine2& objectToWorld, std::vector<SkeletonQuad>& out) const {
    const Affine2 toWorld = SkeletonToWorld(objectToWorld);
    for (const Slot& slot : slots_) {
        const AttachmentData* art = slot.attachment;
        if (!art) continue;
        // The image's own corners, placed in its bone, then the bone in the world.
        const Affine2 imageToWorld = toWorld * bones_[static_cast<size_t>(slot.data->bone)].world *
                                     Affine2::Place({art->x, art->y}, art->rotation, {1, 1});
        // Corners are measured from the image's centre: a 4 × 2 image gives w 2 and h 1, so its
        // top left is (-2, 1).
        const float w = art->width / 2, h = art->height / 2;
        out.push_back({art->image,
                       {imageToWorld.Apply({-w, h}), imageToWorld.Apply({w, h}),
                        imageToWorld.Apply({w, -h}), imageToWorld.Apply({-w, -h})},
                       Multiply(slot.color, color)});
    }
}

}  // namespace engine

/*
 * Runs a figure's animation clock every update but works out its pose only when quads or a bone
 * position are asked for. Initialize builds the skeleton and the state from the same rig, so
 * afterwards both exist or neither does; Pose relies on this and tests only the skeleton. The
 * frame number and the state's change count decide whether a stored pose can be reused.
 */
#include "engine/anim/skeleton_animation.hpp"

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(SkeletonAnimation) {
    r.field("skeletonData", &SkeletonAnimation::skeletonData);
    r.field("AnimationName", &SkeletonAnimation::AnimationName);
    r.field("loop", &SkeletonAnimation::loop);
    r.field("initialSkinName", &SkeletonAnimation::initialSkinName);
    r.field("timeScale", &SkeletonAnimation::timeScale);
    r.op("SetAnimationName", &SkeletonAnimation::SetAnimationName);
}

void SkeletonAnimation::Awake() {
    Initialize();
}

void SkeletonAnimation::Update() {
    // A frame of 0.02 s at timeScale 0.5 advances the state by 0.01 s.
    if (runtime_.state) runtime_.state->Update(Time::deltaTime() * timeScale);
}

void SkeletonAnimation::Initialize() {
    runtime_.skeleton.reset();
    runtime_.state.reset();
    // Forgets the last pose; otherwise a rebuild within an already posed frame could match the
    // stored frame and count, leaving the new skeleton unposed.
    runtime_.poseFrame = -1;
    if (!skeletonData) return;
    // 1. A skeleton in its setup pose, wearing the initial skin.
    runtime_.skeleton = std::make_unique<Skeleton>(skeletonData.data);
    if (!initialSkinName.empty()) runtime_.skeleton->SetSkin(initialSkinName);
    // 2. An empty state, then the initial animation on track 0.
    runtime_.state = std::make_unique<AnimationState>(skeletonData.data);
    if (!AnimationName.empty()) runtime_.state->SetAnimation(0, AnimationName, loop);
    // 3. Subscribers see the fresh skeleton.
    for (auto& subscriber : onRebuild) subscriber(*this);
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    TrackEntry* entry = runtime_.state ? runtime_.state->GetCurrent(track) : nullptr;
    return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    // An empty name on an empty track also compares equal, so it starts nothing.
    if (!runtime_.state || CurrentAnimationName(0) == name) return;
    runtime_.state->SetAnimation(0, name, loop);
}

void SkeletonAnimation::Pose() {
    if (!runtime_.skeleton) return;
    const int frame = Time::frameCount(), changes = runtime_.state->changes();
    // Posed at frame 7 with count 3, a second call at 7 and 3 returns here, while 7 and 4 poses
    // again, so a change made after the first query still shows in that frame.
    if (runtime_.poseFrame == frame && runtime_.poseChanges == changes) return;
    runtime_.poseFrame = frame;
    runtime_.poseChanges = changes;
    // Bones the animations do not key stand in the setup pose; slots keep what they show.
    runtime_.skeleton->SetBonesToSetupPose();
    runtime_.state->Apply(*runtime_.skeleton);
    // World maps derive from the local values, so this comes after the animations have written
    // them.
    runtime_.skeleton->UpdateWorldTransform();
}

// The returned list is a reused buffer: the next call clears it, so callers must not hold on to
// its contents. Without a skeleton it is empty.
const std::vector<SkeletonQuad>& SkeletonAnimation::Quads() {
    runtime_.quads.clear();
    Pose();
    if (runtime_.skeleton) runtime_.skeleton->CollectQuads(ObjectToWorld(), runtime_.quads);
    return runtime_.quads;
}

std::optional<Vector2> SkeletonAnimation::BonePosition(std::string_view bone) {
    Pose();
    const Bone* found = runtime_.skeleton ? runtime_.skeleton->FindBone(bone) : nullptr;
    if (!found) return std::nullopt;
    // Goes through the same map as the quads, flip included, so the point stays on the drawn art.
    return runtime_.skeleton->SkeletonToWorld(ObjectToWorld()).Apply(found->world.origin());
}

// Flattens the object's transform to 2D: depth and any turn about x or y are dropped.
Affine2 SkeletonAnimation::ObjectToWorld() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    return Affine2::Place(t.position().xy(), t.eulerAngles().z, {scale.x, scale.y});
}

}  // namespace engine

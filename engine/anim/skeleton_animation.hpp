#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/rig_data.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/core/asset.hpp"
#include "engine/core/component.hpp"

namespace engine {

// A figure on an object: its skeleton, the animations it plays and its pose.
//
// The state advances every frame; the pose is computed lazily, the first time in a frame
// that something asks for it (the renderer drawing the figure, a query for a bone's place),
// so figures off screen and never asked cost only their clocks.
class SkeletonAnimation final : public Component {
public:
    Asset<RigData> skeletonData;
    std::string AnimationName;    // started on track 0 when the skeleton is built
    bool loop = false;            // how SetAnimationName starts animations
    std::string initialSkinName;  // empty keeps the default skin
    float timeScale = 1.0f;       // speed of this figure, times the state's and each entry's

    // Called after every build of the skeleton, when a subscriber may set attachments or
    // start routines that belong to that skeleton (a boss's blinking).
    std::vector<std::function<void(SkeletonAnimation&)>> onRebuild;

    void Awake() override;
    void Update() override;

    // Builds the skeleton and state from skeletonData anew: setup pose, the initial skin and
    // the initial animation. Without rig data there is no skeleton.
    void Initialize();
    Skeleton* skeleton() const { return runtime_.skeleton.get(); }
    AnimationState* state() const { return runtime_.state.get(); }

    // The name of the animation now on `track`; empty when the track is empty.
    std::string CurrentAnimationName(int track = 0) const;
    // Starts `name` on track 0 with the default `loop`, unless it already plays there: a
    // selection that names the current animation every frame never restarts it.
    void SetAnimationName(const std::string& name);

    // Poses the skeleton for this frame; a second call in the same frame does nothing.
    void Pose();
    // The art to draw this frame, in draw order (poses first).
    const std::vector<SkeletonQuad>& Quads();
    // Where a bone's origin stands in the world (poses first); nothing for an unknown bone.
    std::optional<Vector2> BonePosition(std::string_view bone);

private:
    Affine2 ObjectToWorld() const;

    // What the component builds at run time; a copy (Instantiate) starts without it.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) = delete;

        std::unique_ptr<Skeleton> skeleton;
        std::unique_ptr<AnimationState> state;
        int poseFrame = -1;
        int poseChanges = -1;
        std::vector<SkeletonQuad> quads;
    };
    Runtime runtime_;
};

}  // namespace engine

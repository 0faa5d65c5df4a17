#pragma once

#include <string>
#include <vector>

#include "game/battle/ani_control.hpp"
#include "game/battle/object.hpp"

// Shows a map object's state on its figure: a cannon loading, a container swelling twice
// before it bursts, a tentacle rising and striking. Each frame it names the animation of the
// object's state; naming the one that plays already changes nothing.
class ObjAniControl : public AniControl {
public:
    engine::Ref<::Object> MyObj;
    // Named sets of animation names, as the dolls' controller has; nothing selects one here.
    std::vector<RigSet> rigset;
    std::string RigSetName;
    std::string idleAnimation, PrepareAnimation, PrepareAnimationTwo, ActiveAnimation;

    void Start() override;
    void Update() override;

    void AnimationIdle() { Select(idleAnimation); }
    void AnimationPrePare() { Select(PrepareAnimation); }
    void AnimationPrePareTwo() { Select(PrepareAnimationTwo); }
    void AnimationActive() { Select(ActiveAnimation); }

private:
    void Select(const std::string& animation);
};

#pragma once

#include <string>
#include <vector>

#include "game/battle/ani_control.hpp"

// A house figure's animation controller: standing from its start, and whatever the scripted
// scenes and the dialogue box ask for. A speaking toy doll hops on its second standing
// animation (idleAnimation2) while the other two stand. Nothing here turns the figure or
// changes its playback speed.
class LittleAniControl : public AniControl {
public:
    // Named sets of animation names, as the dolls' controller has; nothing selects one here.
    std::vector<RigSet> rigset;
    std::string RigSetName;
    std::string idleAnimation, idleAnimation2;
    std::string MoveAnimation, MoveAnimation2;
    std::string TurnAnimation, Broken;

    void Start() override;

    void AnimationIdle();
    void AnimationIdleTwo();
    void AnimationMove();
    void AnimationMoveTwo();
    void AnimationTurn();
    void AnimationBroken();
};

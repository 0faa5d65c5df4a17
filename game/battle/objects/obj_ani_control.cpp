/*
 * Polls the state of the Object found on the same game object and passes the matching animation
 * name to the skeleton each frame. Without that Object, or without a skeleton, nothing is shown
 * and nothing fails.
 */
#include "game/battle/objects/obj_ani_control.hpp"

#include "engine/reflect/registry.hpp"

void ObjAniControl::Start() {
    // Replaces whatever the registered field held before.
    MyObj = GetComponent<::Object>();
}

void ObjAniControl::Update() {
    if (!MyObj) return;
    switch (MyObj->objstate) {
        case OBJ_IDLE:
            AnimationIdle();
            break;
        case OBJ_PREPARE:
            AnimationPrePare();
            break;
        case OBJ_PREPARETWO:
            AnimationPrePareTwo();
            break;
        // Every state other than idle and the two preparations shows the active animation.
        default:
            AnimationActive();
            break;
    }
}

void ObjAniControl::Select(const std::string& animation) {
    if (skeletonAnimation) skeletonAnimation->SetAnimationName(animation);
}

VEYLA_COMPONENT(ObjAniControl) {
    r.inherits<AniControl>();
    r.field("MyObj", &ObjAniControl::MyObj);
    r.field("rigset", &ObjAniControl::rigset);
    r.field("RigSetName", &ObjAniControl::RigSetName);
    r.field("idleAnimation", &ObjAniControl::idleAnimation);
    r.field("PrepareAnimation", &ObjAniControl::PrepareAnimation);
    r.field("PrepareAnimationTwo", &ObjAniControl::PrepareAnimationTwo);
    r.field("ActiveAnimation", &ObjAniControl::ActiveAnimation);
}

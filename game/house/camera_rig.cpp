/*
 * Gives the cameras a common way to read and set their zoom and map bounds, and registers each
 * camera type with the shared fields. Start has to run before the size calls reach a real camera,
 * unless mycamera was already filled in.
 */
#include "game/house/camera_rig.hpp"

#include "engine/reflect/registry.hpp"

void CameraRig::Start() {
    // Both speeds are registered fields, but whatever they held before Start is replaced here.
    MoveSpeed = 0.5f;
    SizeChangeSpeed = 0.5f;
    mycamera = GetComponent<engine::Camera>();
}

void CameraRig::SetBounds(float minX, float maxX, float minY, float maxY) {
    MinX = minX;
    MaxX = maxX;
    MinY = minY;
    MaxY = maxY;
}

float CameraRig::orthographicSize() const {
    // Without a camera the answer is MySize, while the setter does nothing and leaves MySize as it
    // was.
    return mycamera ? mycamera->orthographicSize : MySize;
}

void CameraRig::setOrthographicSize(float size) {
    if (mycamera) mycamera->orthographicSize = size;
}

VEYLA_COMPONENT(CameraRig) {
    r.field("mycamera", &CameraRig::mycamera);
    r.field("MySize", &CameraRig::MySize);
    r.field("MoveSpeed", &CameraRig::MoveSpeed);
    r.field("SizeChangeSpeed", &CameraRig::SizeChangeSpeed);
    r.field("MinX", &CameraRig::MinX);
    r.field("MaxX", &CameraRig::MaxX);
    r.field("MinY", &CameraRig::MinY);
    r.field("MaxY", &CameraRig::MaxY);
    r.field("cam1", &CameraRig::cam1);
    r.field("cam2", &CameraRig::cam2);
    r.field("cam3", &CameraRig::cam3);
}
VEYLA_COMPONENT(PlayerCamera) {
    r.inherits<CameraRig>();
}
VEYLA_COMPONENT(EnermyCamera) {
    r.inherits<CameraRig>();
}
VEYLA_COMPONENT(UiCamera) {
    r.inherits<CameraRig>();
}

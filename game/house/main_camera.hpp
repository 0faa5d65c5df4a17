#pragma once

#include "engine/core/singleton.hpp"
#include "game/house/camera_rig.hpp"

// The main camera: follows the heroine inside the map's bounds, glides toward the point the
// story names, zooms smoothly, and places the other three cameras where it looks.
class MainCamera : public CameraRig, public engine::Singleton<MainCamera> {
public:
    bool MainCameraUpView = false;  // during a glide, aim 4 units above the point

    void FixedUpdate() override;

    void SetLoby();
    void SetBattleCamera();
    void FastMove();
    void SetSpeed(float speed);
    void SetSize(float size);
    void SetSizeSpeed(float speed);

private:
    template <class Fn>
    void ForOthers(Fn fn);
    void SetAllBounds(float minX, float maxX, float minY, float maxY);
    engine::Vector3 GlideTarget(bool lifted) const;
};

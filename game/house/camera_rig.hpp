#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/camera.hpp"

// What the four cameras share: a requested size, glide and zoom speeds, the bounds of the
// map and the view's corners. The main camera drives the other three.
class CameraRig : public engine::Component {
public:
    engine::Ref<engine::Camera> mycamera;
    float MySize = 20.0f;
    float MoveSpeed = 0.5f;
    float SizeChangeSpeed = 0.5f;
    float MinX = 0.0f, MaxX = 0.0f, MinY = 0.0f, MaxY = 0.0f;
    engine::Vector2 cam1, cam2, cam3;

    void Start() override;
    void SetBounds(float minX, float maxX, float minY, float maxY);
    float orthographicSize() const;
    void setOrthographicSize(float size);
    engine::Vector3 position() const { return transform().position(); }
    void setPosition(engine::Vector3 p) { transform().setPosition(p); }
};

// The heroine's, the enemies' and the interface's cameras: each draws its own layers.
class PlayerCamera : public CameraRig, public engine::Singleton<PlayerCamera> {};
class EnermyCamera : public CameraRig, public engine::Singleton<EnermyCamera> {};
class UiCamera : public CameraRig, public engine::Singleton<UiCamera> {};

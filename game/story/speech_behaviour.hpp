#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// One speech bubble: a short line (or a number picture) that stays beside a figure or at a
// point, faces the camera, and fades out over its last second. Bubbles are pooled by
// SpeechControler, so a bubble is shown and hidden, never destroyed.
//
// The lifetime counts unscaled time: a boss's taunt runs out while the game is paused.
class SpeechBehaviour : public engine::Component {
public:
    float _timeToLive = 1.0f;  // seconds left
    engine::Ref<engine::GameObject> _objectToFollow;
    engine::Vector3 _offset;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::ui::Image> _image;  // the background; may be empty
    int _iteration = 0;                     // clears so far
    engine::Ref<engine::Camera> _cam;

    // Beside `objectToFollow`, at `offset` from it, staying with it as it moves.
    void Setup(engine::GameObject& objectToFollow, engine::Vector3 offset, const std::string& text,
               float timeToLive, engine::Color color, engine::Camera* cam);
    // At a fixed point of the world, depth 0.
    void Setup(engine::Vector2 position, const std::string& text, float timeToLive,
               engine::Color color, engine::Camera* cam);
    void UpdateText(const std::string& text, float newTimeToLive);
    // Hides the bubble and counts the clear.
    void Clear();

    int Iteration() const { return _iteration; }
    engine::Camera* Cam() const { return _cam.get(); }
    void SetCam(engine::Camera* cam) { _cam = cam; }
    bool showing() const { return gameObject().activeSelf(); }

    void Update() override;
    void LateUpdate() override;

private:
    void Setup(const std::string& text, float timeToLive, engine::Color color, engine::Camera* cam);
    void ShowIfAlive();
    void MoveTo(engine::Vector3 world);
    void FaceCamera();
};

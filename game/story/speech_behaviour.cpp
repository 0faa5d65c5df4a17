#include "game/story/speech_behaviour.hpp"

#include "engine/core/time.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

void SpeechBehaviour::Setup(const std::string& text, float timeToLive, engine::Color color,
                            engine::Camera* cam) {
    _cam = cam ? cam : engine::Camera::main();
    _timeToLive = timeToLive;
    if (_text) {
        _text->text = text;
        _text->color = color;
    }
    if (_image) _image->color = engine::Color::white();
}

void SpeechBehaviour::Setup(engine::GameObject& objectToFollow, engine::Vector3 offset,
                            const std::string& text, float timeToLive, engine::Color color,
                            engine::Camera* cam) {
    Setup(text, timeToLive, color, cam);
    _objectToFollow = &objectToFollow;
    _offset = offset;
    MoveTo(objectToFollow.transform().position() + offset);
    FaceCamera();
    ShowIfAlive();
}

void SpeechBehaviour::Setup(engine::Vector2 position, const std::string& text, float timeToLive,
                            engine::Color color, engine::Camera* cam) {
    Setup(text, timeToLive, color, cam);
    _objectToFollow = nullptr;
    _offset = {};
    MoveTo(engine::Vector3(position));
    FaceCamera();
    ShowIfAlive();
}

void SpeechBehaviour::ShowIfAlive() {
    if (_timeToLive > 0.0f) gameObject().SetActive(true);
}

void SpeechBehaviour::UpdateText(const std::string& text, float newTimeToLive) {
    if (_text) _text->text = text;
    _timeToLive = newTimeToLive;
}

void SpeechBehaviour::Clear() {
    gameObject().SetActive(false);
    _iteration += 1;
}

void SpeechBehaviour::Update() {
    _timeToLive -= engine::Time::unscaledDeltaTime();
    // The last second fades background and text together: at 0.25 s left both are a
    // quarter opaque.
    if (_timeToLive > 0.0f && _timeToLive < 1.0f) {
        if (_image) _image->color.a = _timeToLive;
        if (_text) _text->color.a = _timeToLive;
    }
    if (_timeToLive <= 0.0f) Clear();
}

void SpeechBehaviour::LateUpdate() {
    // After every per-frame update, so a figure that walked this frame has its bubble with
    // it before anything is drawn.
    if (_objectToFollow) MoveTo(_objectToFollow->transform().position() + _offset);
    FaceCamera();
}

void SpeechBehaviour::MoveTo(engine::Vector3 world) {
    transform().setPosition(world);
    // A bubble with its own world-space canvas is placed by its Transform; one drawn inside
    // the controller's shared canvas is placed by its rectangle, in that canvas's units.
    if (GetComponent<engine::ui::Canvas>()) return;
    auto* rect = GetComponent<engine::ui::RectTransform>();
    auto* shared =
        transform().parent()
            ? transform().parent()->gameObject().GetComponentInParent<engine::ui::Canvas>()
            : nullptr;
    if (rect && shared) rect->setPosition(shared->transform().InverseTransformPoint(world).xy());
}

void SpeechBehaviour::FaceCamera() {
    if (_cam) transform().setEulerAngles(_cam->transform().eulerAngles());
}

VEYLA_COMPONENT(SpeechBehaviour) {
    r.field("_timeToLive", &SpeechBehaviour::_timeToLive);
    r.field("_objectToFollow", &SpeechBehaviour::_objectToFollow);
    r.field("_offset", &SpeechBehaviour::_offset);
    r.field("_text", &SpeechBehaviour::_text);
    r.field("_image", &SpeechBehaviour::_image);
    r.field("_iteration", &SpeechBehaviour::_iteration);
    r.field("_cam", &SpeechBehaviour::_cam);
    r.op("UpdateText", &SpeechBehaviour::UpdateText);
    r.op("Clear", &SpeechBehaviour::Clear);
}

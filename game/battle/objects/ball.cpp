/*
 * A touch by something tagged Player or Enemy starts a roll, a routine that moves the body and
 * turns the ball a little each frame. Direction and sense of turn are chosen at the touch and stay
 * fixed until the roll ends or another touch replaces it.
 */
#include "game/battle/objects/ball.hpp"

#include <numbers>

#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/reflect/registry.hpp"
#include "game/house/joystick.hpp"

namespace {

constexpr int kRollFrames = 250;
constexpr int kRollFramesAgainstWall = 50;
constexpr float kRollSpeed = 10.0f;
constexpr float kTurnPerFrame = 2.0f;

}  // namespace

void ball::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    sphere3D = &transform();
    c = 2.0f * std::numbers::pi_v<float> * ballRadius;
    rollingpos = {0.0f, -1.0f, 0.0f};
}

void ball::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& toucher = other.gameObject();
    if (!toucher.CompareTag("Player") && !toucher.CompareTag("Enemy")) return;
    // The roll in progress ends here; left running, it would go on moving and turning the ball
    // alongside the new one.
    StopAllRoutines();
    const engine::Vector3 front = toucher.transform().position().x > transform().position().x
                                      ? engine::Vector3{0.0f, 0.0f, 1.0f}
                                      : engine::Vector3{0.0f, 0.0f, -1.0f};
    // Whoever touched it, it goes the way the stick was last pushed.
    const Joystick* stick = Joystick::FindInstance();
    // With no joystick the direction is zero, so the ball turns without travelling.
    StartRoutine(rollingball(stick ? stick->MoveArea : engine::Vector2{}, front, false));
}

engine::Routine ball::rollingball(engine::Vector2 vec, engine::Vector3 Front, bool wall) {
    const int frames = wall ? kRollFramesAgainstWall : kRollFrames;
    for (int i = 0; i < frames; ++i) {
        // The move is scaled by frame time, the turn below is not: at 50 frames a second a push of
        // length 1 moves 0.2 units a frame, 50 units over 250 frames, while the turn adds up to
        // 500 degrees.
        if (rb)
            rb->MovePosition(transform().position().xy() +
                             vec * kRollSpeed * engine::Time::deltaTime());
        engine::Vector3 turned = transform().eulerAngles();
        turned.z += kTurnPerFrame * Front.z;
        transform().setEulerAngles(turned);
        co_await engine::EndOfFrame{};
    }
    co_await engine::NextFrame{};
}

VEYLA_COMPONENT(ball) {
    r.field("sphere3D", &ball::sphere3D);
    r.field("ballRadius", &ball::ballRadius);
    r.field("c", &ball::c);
    r.field("rb", &ball::rb);
    r.field("axis", &ball::axis);
    r.field("angle", &ball::angle);
    r.field("rollingpos", &ball::rollingpos);
}

#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody_2d.hpp"

// A ball that rolls away when the heroine or the boss touches it, the way the heroine last
// pushed the stick, turning as it goes, for 250 frames.
class ball : public engine::Component {
public:
    engine::Ref<engine::Transform> sphere3D;
    float ballRadius = 1.0f;
    float c = 0.0f;  // its circumference
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector3 axis;
    float angle = 0.0f;
    engine::Vector3 rollingpos;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // `wall` shortens the roll to 50 frames; nothing rolls it so.
    engine::Routine rollingball(engine::Vector2 vec, engine::Vector3 Front, bool wall);
};

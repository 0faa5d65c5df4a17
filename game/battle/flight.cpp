/*
 * Gives shooters the angle to aim at, and missiles the step that follows that angle.
 */
#include "game/battle/flight.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/time.hpp"

float DegreesToward(engine::Vector3 from, engine::Vector3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}

void FlyAlong(engine::Transform& flying, engine::Vector3 local, float speed) {
    const float radians = flying.eulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // At 90 degrees a local (1, 0, 0) becomes (0, 1, 0), straight up; z stays unturned.
    const engine::Vector3 along{local.x * c - local.y * s, local.x * s + local.y * c, local.z};
    flying.Translate(along * (speed * engine::Time::fixedDeltaTime()));
}

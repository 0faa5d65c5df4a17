#include "game/battle/objects/lying_item.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"

namespace {
constexpr float kSpinDegreesPerSecond = 100.0f;
}

void SpinItem(engine::Transform& item, float dt) {
    engine::Vector3 angles = item.localEulerAngles();
    angles.z += kSpinDegreesPerSecond * dt;
    item.setLocalEulerAngles(angles);
}

void LyingItem::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime();
    // 1.
    if (Rotate) SpinItem(transform(), dt);
    // 2. and 3.
    if (CountBeats(dt)) engine::Destroy(&gameObject());
}

VEYLA_RECORD(LyingItem) {
    r.inherits<ItemLife>();
    r.field("Rotate", &LyingItem::Rotate);
    r.op("StopAllCorutine", &LyingItem::StopAllCorutine);
}

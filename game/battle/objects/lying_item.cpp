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
    // Spinning, when set, at 100 degrees a second.
    if (Rotate) SpinItem(transform(), dt);
    // One more beat counted; the item goes once its beats have run out.
    if (CountBeats(dt)) engine::Destroy(&gameObject());
}

VEYLA_RECORD(LyingItem) {
    r.inherits<ItemLife>();
    r.field("Rotate", &LyingItem::Rotate);
    r.op("StopAllCorutine", &LyingItem::StopAllCorutine);
}

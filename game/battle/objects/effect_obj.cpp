/*
 * Creates effects from templates, and gives those that carry EffectObj a timed end through a
 * routine begun in Start.
 */
#include "game/battle/objects/effect_obj.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"

namespace {
constexpr float kEffectLife = 1.0f;
}

void EffectObj::Start() {
    StartRoutine(StartDestry());
}

engine::Routine EffectObj::StartDestry() {
    co_await engine::Wait{kEffectLife};
    engine::Destroy(&gameObject());
}

engine::GameObject* ShowEffect(const engine::TemplateRef& kind, engine::Vector3 at,
                               engine::Transform* parent) {
    if (!kind) return nullptr;
    engine::GameObject* effect = engine::Instantiate(*kind, parent);
    // Placed before it is activated, so the effect does not show elsewhere first.
    effect->transform().setPosition(at);
    effect->SetActive(true);
    return effect;
}

VEYLA_COMPONENT(EffectObj) {}

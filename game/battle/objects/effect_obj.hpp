#pragma once

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/template_ref.hpp"
#include "engine/core/vector.hpp"

// A short-lived effect (a muzzle flash, a burst, a heal sparkle) that removes its own object
// one second after it starts.
class EffectObj : public engine::Component {
public:
    void Start() override;
    engine::Routine StartDestry();
};

// Creates the effect `kind` at `at` under `parent` (none: at the top of the scene) and shows
// it; effect templates are stored hidden. Returns the effect, or none for an empty template.
engine::GameObject* ShowEffect(const engine::TemplateRef& kind, engine::Vector3 at,
                               engine::Transform* parent = nullptr);

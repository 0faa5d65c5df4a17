#pragma once

#include "engine/core/component.hpp"
#include "engine/render/sprite_renderer.hpp"

// A statue's laser beam. Its texture flows along it, and each time it is armed it hurts the
// heroine once (50) and the boss once (500) as they step into it.
class UW : public engine::Component {
public:
    float ScrollX = 0.5f, ScrollY = 0.5f;
    bool use_for_Player = false, use_for_Enermy = false;  // one hit left on each
    engine::Ref<engine::SpriteRenderer> renderer;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SettingUse();
};

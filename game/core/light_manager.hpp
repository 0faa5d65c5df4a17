#pragma once

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/render/sprite_renderer.hpp"

// Switches the scene's light between its bright and its dark colour. The light is drawn as
// a full-screen wash over the world (`LightWash`) in the light's hue, as opaque as the light
// is dim: a white light leaves the scene as drawn, a deep blue one sinks it into night.
class LightManager : public engine::Component, public engine::Singleton<LightManager> {
public:
    engine::Color Lightcolor;
    engine::Color Darkcolor;
    engine::Ref<engine::SpriteRenderer> LightWash;
    engine::Color color;  // the light's current colour

    void Light();
    void Dark();
    // Any colour between the two, as the house's fade toward the battle question sets.
    void SetColor(engine::Color c) { Apply(c); }

private:
    void Apply(engine::Color c);
};

/*
 * Turns a light colour into the tint and opacity of a full-screen wash, with both presets and
 * SetColor going through Apply.
 */
#include "game/core/light_manager.hpp"

#include <algorithm>

#include "engine/reflect/registry.hpp"

void LightManager::Light() {
    Apply(Lightcolor);
}
void LightManager::Dark() {
    Apply(Darkcolor);
}

void LightManager::Apply(engine::Color c) {
    color = c;
    // The brightest channel sets the opacity: (0.2, 0.3, 0.8) gives alpha 0.2, black gives 1.
    if (LightWash) LightWash->color = {c.r, c.g, c.b, 1.0f - std::max({c.r, c.g, c.b})};
}

VEYLA_COMPONENT(LightManager) {
    r.field("Lightcolor", &LightManager::Lightcolor);
    r.field("Darkcolor", &LightManager::Darkcolor);
    r.field("LightWash", &LightManager::LightWash);
    r.field("color", &LightManager::color);
    r.op("Light", &LightManager::Light);
    r.op("Dark", &LightManager::Dark);
}

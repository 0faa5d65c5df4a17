/*
 * Switches one picture of the house between its day and night look, changing the sprite only where
 * a painting is set and the tint every time.
 */
#include "game/house/house_picture.hpp"

#include "engine/reflect/registry.hpp"
#include "engine/render/sprite_renderer.hpp"

void HousePicture::ShowTime(bool night) {
    auto* picture = GetComponent<engine::SpriteRenderer>();
    if (!picture) return;
    const engine::Asset<engine::Sprite>& painting = night ? NightSprite : DaySprite;
    if (painting) picture->sprite = painting;
    // Day resets the tint to plain white, so a colour set by other code does not survive.
    picture->color = night ? NightColor : engine::Color::white();
}

VEYLA_COMPONENT(HousePicture) {
    r.field("DaySprite", &HousePicture::DaySprite);
    r.field("NightSprite", &HousePicture::NightSprite);
    r.field("NightColor", &HousePicture::NightColor);
    r.op("ShowTime", &HousePicture::ShowTime);
}

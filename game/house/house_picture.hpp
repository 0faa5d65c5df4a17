#pragma once

#include "engine/core/asset.hpp"
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/render/sprite.hpp"

// A picture of the house that looks different at night: a room's background swaps to its
// night painting, and a piece laid over it (a door, a bed, a flowerpot) takes the night's
// tint, so a rose door does not glow against a moonlit wall. The house controller switches
// every picture when the house turns to night or back.
class HousePicture : public engine::Component {
public:
    // Empty on pieces whose picture other code changes (a door opening, Veyla's bed): those
    // keep their sprite and only take the tint.
    engine::Asset<engine::Sprite> DaySprite, NightSprite;
    engine::Color NightColor = engine::Color::white();

    void ShowTime(bool night);
};

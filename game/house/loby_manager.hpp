#pragma once

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

// The house: whether Veyla may go to bed, whether it is midnight, and the house objects the
// story points the camera at. The rooms, the shelf and the day cycle arrive with the house.
class LobyManager : public engine::Component, public engine::Singleton<LobyManager> {
public:
    bool CanSleep = false;
    bool MidNight = false;  // set when Veyla wakes in the house after the night's battle
    engine::Ref<engine::GameObject> VeylaBed;  // carries the bed's picture
    engine::Asset<engine::Sprite> VeylaWakeupSprite;
    engine::Ref<engine::GameObject> LittlePierrot, LittleQueen;  // figures on the shelf
    engine::Ref<engine::GameObject> MomBed;
    // The three toy dolls in Veyla's room; the one speaking in a conversation stands out.
    engine::Ref<engine::GameObject> LittleBear, LittleRabbit, LittleFox;
    engine::Ref<engine::SpriteRenderer> Gradation;  // its material's "_Slide" fades the house
};

#include "game/house/loby_manager.hpp"

#include "engine/reflect/registry.hpp"

VEYLA_COMPONENT(LobyManager) {
    r.field("CanSleep", &LobyManager::CanSleep);
    r.field("MidNight", &LobyManager::MidNight);
    r.field("VeylaBed", &LobyManager::VeylaBed);
    r.field("VeylaWakeupSprite", &LobyManager::VeylaWakeupSprite);
    r.field("LittlePierrot", &LobyManager::LittlePierrot);
    r.field("LittleQueen", &LobyManager::LittleQueen);
    r.field("MomBed", &LobyManager::MomBed);
    r.field("LittleBear", &LobyManager::LittleBear);
    r.field("LittleRabbit", &LobyManager::LittleRabbit);
    r.field("LittleFox", &LobyManager::LittleFox);
    r.field("Gradation", &LobyManager::Gradation);
}

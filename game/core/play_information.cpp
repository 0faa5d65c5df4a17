/*
 * Clears the game-over flag at start and keeps the record's object alive across scene changes,
 * then binds the fields by name for the engine.
 */
#include "game/core/play_information.hpp"

#include "engine/core/world.hpp"
#include "engine/reflect/registry.hpp"

void PlayInformation::Start() {
    // The save file has no key for this flag, so loading a save does not reset it.
    GameOver = false;
    engine::DontDestroyOnLoad(gameObject());
}

VEYLA_COMPONENT(PlayInformation) {
    r.field("SaveLevel", &PlayInformation::SaveLevel);
    r.field("Heart", &PlayInformation::Heart);
    r.field("GameOver", &PlayInformation::GameOver);
    r.field("GameActive", &PlayInformation::GameActive);
    r.field("midnight", &PlayInformation::midnight);
    r.field("Language", &PlayInformation::Language);
    r.field("PlayerHpUp", &PlayInformation::PlayerHpUp);
    r.field("NpcHpUp", &PlayInformation::NpcHpUp);
    r.field("PlayerAdsTime", &PlayInformation::PlayerAdsTime);
    r.field("DollAdsTime", &PlayInformation::DollAdsTime);
    r.field("PlayTime", &PlayInformation::PlayTime);
}

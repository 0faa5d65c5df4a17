/*
 * Picks one of three strings by the current country each time its object is enabled, so a language
 * change made while it is shown appears at the next enabling.
 */
#include "game/story/localized_text.hpp"

#include "engine/reflect/registry.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_manager.hpp"

void LocalizedText::OnEnable() {
    auto* element = gameObject().GetComponent<engine::ui::Text>();
    const std::string* chosen =
        ByCountry(GameManager::Instance()->country, Korean, English, Japanese);
    if (element && chosen) element->text = *chosen;
}

VEYLA_COMPONENT(LocalizedText) {
    r.field("Korean", &LocalizedText::Korean);
    r.field("English", &LocalizedText::English);
    r.field("Japanese", &LocalizedText::Japanese);
}

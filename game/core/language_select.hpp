#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/game_types.hpp"

// The language window, on the title screen and from the pause menu. Its three buttons are
// bound to SetKorean, SetEnglish and SetJapnese.
class LanguageSelect : public engine::Component {
public:
    // The window's title; the pause menu writes it when it opens the window.
    engine::Ref<engine::ui::Text> Name;

    void SetKorean();
    void SetEnglish();
    void SetJapnese();

private:
    void Choose(int code, Country country);
};

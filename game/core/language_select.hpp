#pragma once

#include "engine/core/component.hpp"
#include "game/core/game_types.hpp"

// The language window, on the title screen and from the pause menu. Its three buttons are
// bound to SetKorean, SetEnglish and SetJapnese.
class LanguageSelect : public engine::Component {
public:
    void SetKorean();
    void SetEnglish();
    void SetJapnese();

private:
    void Choose(int code, Country country);
};

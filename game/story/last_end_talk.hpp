#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"

// The question whether to end the game, opened from the pause menu. Its confirming button
// saves and quits (UiControl::EXIT).
class LastEndTalk : public engine::Component {
public:
    engine::Ref<engine::ui::Text> Text;

    void SetText();
    void CloseLastEndTalk();
};

#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/text.hpp"

// A one-line message that fades away by itself, shown by buttons bound in the scene (the
// language buttons of the pause menu confirm the change with it).
class MessageBox : public engine::Component {
public:
    engine::Ref<engine::ui::Text> MyText;  // the own text element, taken at start
    // Alpha lost per frame: the fade counts frames, not seconds, so from full alpha a
    // message lasts 129 frames, a little over 2 s at 60 frames a second.
    float fadingRate = 0.007f;
    engine::Color MyOrignalColor;

    void Start() override;

    // In red, fading.
    void ShowMessage(std::string MessageToShow);
    // In the text's own colour, fading.
    void ShowMessageForTitle(std::string MessageToShow);
    // In the text's own colour, staying.
    void ShowMessageLong(std::string MessageToShow);

private:
    void Show(std::string text, engine::Color color, bool fades);
    engine::Routine Fading();

    engine::RoutineHandle fading_;
};

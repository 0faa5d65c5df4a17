#pragma once

#include <initializer_list>

#include "engine/core/component.hpp"
#include "engine/core/singleton.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The end of the game: the credits roll scrolls up over the white screen, then the panel on
// this object asks for a store review, thanks the player if they went, and sends the game
// back to the first night on the title screen.
class EnddingCredit : public engine::Component, public engine::Singleton<EnddingCredit> {
public:
    // The roll rises at this many interface pixels a second and has passed once its height
    // inside its canvas is above kRollEnd: about a minute for the authored roll.
    static constexpr float kRollSpeed = 100.0f;
    static constexpr float kRollEnd = 5500.0f;

    engine::Ref<engine::ui::Button> Yes, No, Continue;
    engine::Asset<engine::Sprite> Reviewone;  // the question's panel
    engine::Asset<engine::Sprite> ReviewTwo;  // the thanks' panel
    engine::Ref<engine::GameObject> EnddingRoll;
    engine::Ref<engine::ui::Text> MainText, NoText, YesText, ContinueText;

    void Update() override;

    void StartSetReview();
    // Yes: the store page, then the thanks. (The name is the one the buttons were bound to.)
    void SetReivew();
    // No and Continue: one more play-through counted, progress back to the first night.
    void GoTitle();

private:
    engine::ui::Image* Panel();
    static void Show(bool shown, std::initializer_list<engine::Component*> elements);
};

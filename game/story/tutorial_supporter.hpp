#pragma once

#include "engine/core/component.hpp"

// The tutorial window's three buttons, bound to these in the window's data. They only hand
// the press on to the battle interface, which hands it on to the pop-up controller.
class TutorialSupporter : public engine::Component {
public:
    void NextTutorial();
    void prevTutorial();
    void Endtutorial();
};

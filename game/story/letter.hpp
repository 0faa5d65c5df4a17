#pragma once

#include "engine/core/component.hpp"

// Sits on a document page and closes it at the next press anywhere on the screen. A page
// read again from the bag just goes; tonight's document, read in the house, goes through
// the pop-up controller, which lets Veyla sleep.
class Letter : public engine::Component {
public:
    void Update() override;
};

#pragma once

#include <string>

#include "engine/core/component.hpp"

// A fixed interface text written in the three languages (a role in the credits, a button's
// label): fills the text element on its object whenever it is shown.
class LocalizedText : public engine::Component {
public:
    std::string Korean, English, Japanese;

    void OnEnable() override;
};

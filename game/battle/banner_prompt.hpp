#pragma once

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

// The result banner's prompt to touch the screen. It shows only while a touch leads on:
// once the banner has settled (the battle controller no longer holds the way out) and
// before a question or the reward panel is up.
class BannerPrompt : public engine::Component {
public:
    engine::Ref<engine::GameObject> Prompt;

    void Update() override;
};

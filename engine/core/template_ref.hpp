#pragma once

#include <string>

#include "engine/core/game_object.hpp"

namespace engine {

// A reference to a template (an object tree from data/templates/), set in the data and
// copied with Instantiate: `Instantiate(*Missile, position, angles)`.
struct TemplateRef {
    Ref<GameObject> prototype;
    std::string name;

    GameObject* get() const { return prototype.get(); }
    GameObject& operator*() const { return *prototype.get(); }
    GameObject* operator->() const { return prototype.get(); }
    explicit operator bool() const { return prototype.get() != nullptr; }
};

}  // namespace engine

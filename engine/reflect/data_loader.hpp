#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace engine::reflect {

// Builds scenes and templates from the JSON files under the content root:
// scenes/<Name>.json holds {"objects": [...]}; templates/<Name>.json holds one object.
// An object is
//   {"name": "Boss", "tag": "Enemy", "layer": 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//    "components": [{"type": "Enermy", "Hp": 800, "Target": "Player/Body"}],
//    "children": [...]}
// or {"template": "Name", ...} to place a copy of a template, overriding any of the above
// (components of a kind the template has are updated, others added). A component's
// "enabled": false switches it off (a panel's picture waiting to be shown). A reference is the
// slash path of an object in the same file; a template reference is a template's name.
class DataLoader {
public:
    DataLoader(World& world, std::string root);

    // The scene's objects, inactive until the world activates them. Throws LoadError with
    // one message naming the file, the object and the field; nothing built stays.
    std::vector<GameObject*> BuildScene(const std::string& name, Scene& scene);
    // The prototype of a template, loaded on first use.
    GameObject* Template(const std::string& name);
    // Loads every scene and template file once, reporting each failure.
    std::vector<std::string> CheckAll();

    const std::string& root() const { return root_; }
    // Installs this loader as the world's scene builder.
    void Install();

private:
    World& world_;
    std::string root_;
    std::map<std::string, GameObject*> templates_;
};

}  // namespace engine::reflect

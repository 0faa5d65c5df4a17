#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/component.hpp"

namespace engine {

// What the world needs to know of a kind of component to create and copy it. Filled in by
// the reflection registry when a kind registers.
struct ComponentKind {
    std::string name;
    std::type_index type = typeid(void);
    ComponentPhases phases;
    std::function<std::unique_ptr<Component>()> create;
    std::function<std::unique_ptr<Component>(const Component&)> clone;
    // Rewrites each reference the component holds through `map` (Instantiate points the
    // copy's references into the copied tree).
    std::function<void(Component&, const std::function<Object*(Object*)>& map)> remapReferences;
};

class ComponentKinds {
public:
    static void Add(ComponentKind kind);
    static const ComponentKind* Find(std::type_index type);
    static const ComponentKind* Find(const std::string& name);
};

}  // namespace engine

/*
 * Registers component kinds in two maps. A lookup by name first yields the type, then goes through
 * the type map, which holds the one full record.
 */
#include "engine/core/component_kind.hpp"

#include <unordered_map>

namespace engine {
namespace {

struct Kinds {
    std::unordered_map<std::type_index, ComponentKind> byType;
    std::unordered_map<std::string, std::type_index> byName;
};

Kinds& All() {
    static Kinds kinds;  // filled during static initialisation, by each kind's registration
    return kinds;
}

}  // namespace

void ComponentKinds::Add(ComponentKind kind) {
    // The name goes in first because the next line moves `kind` away. Adding the same type again
    // replaces its record.
    All().byName.insert_or_assign(kind.name, kind.type);
    All().byType.insert_or_assign(kind.type, std::move(kind));
}

const ComponentKind* ComponentKinds::Find(std::type_index type) {
    auto it = All().byType.find(type);
    return it == All().byType.end() ? nullptr : &it->second;
}

const ComponentKind* ComponentKinds::Find(const std::string& name) {
    auto it = All().byName.find(name);
    return it == All().byName.end() ? nullptr : Find(it->second);
}

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/reflect/type.hpp"

namespace engine {
class World;
class GameObject;
class Component;
}  // namespace engine

namespace engine::script {

// Where a path led: a typed value in memory, an object, a component, a value computed on
// the way (a list's length, an object's name), or nothing (a missing object on the way).
struct Place {
    enum class Kind { Null, Value, Object, Component, Computed } kind = Kind::Null;
    const reflect::Type* type = nullptr;
    void* address = nullptr;
    GameObject* object = nullptr;
    Component* component = nullptr;
    nlohmann::json computed;
    // Set when the place is a pseudo-member that can be written: enabled, activeSelf.
    std::string pseudo;
};

// A member that does not exist on what the path reached.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Follows "Class.member.member[index]" from the class's single instance, without ever
// creating one. `stopBeforeLast` leaves the last member unresolved (for operations) and
// returns it in `last`.
Place Resolve(const std::string& path, bool stopBeforeLast = false, std::string* last = nullptr);

// The value of a place as JSON, as print shows it.
nlohmann::json ToJson(const Place& place);

}  // namespace engine::script

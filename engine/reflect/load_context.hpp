#pragma once

#include <functional>
#include <string>

#include "engine/reflect/type.hpp"

namespace engine::reflect {

// What a value being read needs from the file it is read from.
struct LoadContext {
    // Queues a reference by its object path, resolved once the whole file is built.
    std::function<void(const Type& type, void* value, const std::string& path)> deferReference;
    // The prototype of a template by name (loading it on first use); throws on bad data.
    std::function<GameObject*(const std::string& name)> loadTemplate;
};

}  // namespace engine::reflect

/*
 * Reads the top level of a JSON object into a map of texts, returning an error text on failure and
 * nothing on success.
 */
#include "engine/core/json_object.hpp"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<std::string> JsonObject::Parse(const std::string& text) {
    // Cleared first, so a failed parse leaves no old values behind.
    values_.clear();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return std::string(e.what());
    }
    if (!j.is_object()) return std::string("not a JSON object");
    for (auto& [key, value] : j.items())
        values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return std::nullopt;
}

std::optional<std::string> JsonObject::TextOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine

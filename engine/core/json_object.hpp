#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// A flat JSON object read by key: what a small save file needs without game code seeing
// the JSON library.
class JsonObject {
public:
    // Reads `text`; returns the problem if it is not one JSON object.
    std::optional<std::string> Parse(const std::string& text);
    // A key's value as text: a string's characters, a number or literal as written; nothing
    // when the key is absent.
    std::optional<std::string> TextOf(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine

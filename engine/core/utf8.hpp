#pragma once

#include <string>

namespace engine {

// Counts and cuts text by characters rather than bytes, so typing "안녕" shows "안" first
// and never half a character.
size_t Utf8Length(const std::string& text);
std::string Utf8Prefix(const std::string& text, size_t characters);

}  // namespace engine

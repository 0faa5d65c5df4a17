#include "engine/core/utf8.hpp"

namespace engine {
namespace {

// A continuation byte is 10xxxxxx; every other byte starts a character.
bool StartsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

size_t Utf8Length(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text) count += StartsCharacter(byte);
    return count;
}

std::string Utf8Prefix(const std::string& text, size_t characters) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (StartsCharacter(static_cast<unsigned char>(text[i])) && seen++ == characters)
            return text.substr(0, i);
    return text;
}

}  // namespace engine

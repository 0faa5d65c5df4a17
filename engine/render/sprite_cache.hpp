#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/sprite.hpp"

namespace engine {

// Sprites by name for a drawable that names its art afresh every frame (a skeleton's slots,
// a mesh's quads): the first draw of a name loads it, later ones find it by a view of the
// name, building no string. A missing sprite is remembered as missing.
class SpriteCache {
public:
    const Sprite* Find(std::string_view name) {
        auto it = sprites_.find(name);
        if (it == sprites_.end()) it = sprites_.emplace(name, LoadSprite(std::string(name))).first;
        return it->second.get();
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Asset<Sprite>, Hash, std::equal_to<>> sprites_;
};

}  // namespace engine

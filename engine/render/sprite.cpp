#include "engine/render/sprite.hpp"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/asset.hpp"

namespace engine {

Rect Sprite::uv() const {
    if (imageSize.x <= 0 || imageSize.y <= 0) return {0, 0, 1, 1};
    return {region.x / imageSize.x, region.y / imageSize.y, region.w / imageSize.x,
            region.h / imageSize.y};
}

namespace {

// The width and height from a PNG's header chunk, which every PNG starts with right after
// its 8-byte signature; reading 24 bytes spares decoding a whole picture at scene load.
std::optional<Vector2> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header)) return std::nullopt;
    auto big = [&](int at) {
        return static_cast<float>(
            std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
            std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]});
    };
    return Vector2{big(16), big(20)};
}

// "ui/icons[64,0,64,64]" → "ui/icons" and the region; a plain name has none.
std::string SplitRegion(const std::string& name, std::optional<Rect>& region) {
    size_t open = name.find('[');
    if (open == std::string::npos || name.back() != ']') return name;
    Rect r;
    if (std::sscanf(name.c_str() + open, "[%f,%f,%f,%f]", &r.x, &r.y, &r.w, &r.h) == 4) region = r;
    return name.substr(0, open);
}

std::shared_ptr<const Sprite> LoadSpriteFile(const std::string& name) {
    std::optional<Rect> region;
    std::string path = SplitRegion(name, region);
    std::string file = ContentRoots::baked() + "/art/" + path + ".png";
    std::optional<Vector2> size = PngSize(file);
    if (!size) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->file = file;
    sprite->imageSize = *size;
    sprite->region = region.value_or(Rect{0, 0, size->x, size->y});
    return sprite;
}

// Loaded sprites by name and content root, so a scene reload or LoadSprite of a sprite the
// scene already uses reads no file.
std::shared_ptr<const Sprite> CachedSprite(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Sprite>> cache;
    std::lock_guard lock(mutex);
    std::string key = ContentRoots::baked() + '|' + name;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto sprite = LoadSpriteFile(name);
    if (sprite) cache.emplace(key, sprite);
    return sprite;
}

[[maybe_unused]] const bool registered = [] {
    AssetLoaders::Register(typeid(Sprite), "sprite", [](const std::string& name) {
        return std::static_pointer_cast<const void>(CachedSprite(name));
    });
    return true;
}();

}  // namespace

Asset<Sprite> LoadSprite(const std::string& name) {
    return {name, CachedSprite(name)};
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/core/asset.hpp"
#include "engine/core/vector.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// An image region: a baked PNG and the part of it to show. Scenes name sprites by their art
// path without extension, "figures/veyla/head" for data/art/figures/veyla/head.svg, baked to
// <baked>/art/figures/veyla/head.png; a region of a sheet adds texels in brackets,
// "ui/icons[64,0,64,64]" (x, y, width, height).
struct Sprite {
    std::string name;
    std::string file;   // the PNG
    Vector2 imageSize;  // of the whole PNG, texels
    Rect region;        // texels, origin top left
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f};  // 0..1 of the region, origin bottom left, like the rigs

    // Size in world units at scale 1.
    Vector2 worldSize() const { return {region.w / pixelsPerUnit, region.h / pixelsPerUnit}; }
    // The region as texture coordinates 0..1.
    Rect uv() const;
};

// A sprite by name through the registered loader (cached); empty when the PNG is missing.
Asset<Sprite> LoadSprite(const std::string& name);

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/render/world_drawing.hpp"

namespace engine {

// Draws a list of textured quads already in world corners, tinted by the material: art
// that code lays out itself. A skeleton figure draws through SkeletonRenderer instead.
class MeshRenderer final : public Drawable {
public:
    Material material;
    std::vector<MeshQuad> quads;

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    SpriteCache sprites_;
};

}  // namespace engine

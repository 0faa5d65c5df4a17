#pragma once

#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_cache.hpp"

namespace engine {

// Draws the SkeletonAnimation on its own object. Each frame a camera draws it, it asks the
// figure for its quads, which poses the skeleton then; a figure no camera draws (a layer
// culled by all, a headless run without a screenshot) is never posed. The game moves the
// figure between drawing layers ("Level7" on the Vengers map) and tints it through the
// material; the art itself comes from the rig's slots. A disabled SkeletonAnimation
// still shows, frozen in its pose.
class SkeletonRenderer final : public Drawable {
public:
    Material material;

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    SpriteCache sprites_;
};

}  // namespace engine

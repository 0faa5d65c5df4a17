#pragma once

#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/world_drawing.hpp"

namespace engine {

// Draws a skeleton figure's posed quads. The animation runtime refills `quads` each frame
// after posing (already in world corners); the game only moves the figure between drawing
// layers ("Level7" on the Vengers map) and tints it through the material.
class MeshRenderer final : public Drawable {
public:
    Material material;
    std::vector<MeshQuad> quads;

    void Draw(Renderer& renderer, const CameraView& view) override;
};

}  // namespace engine

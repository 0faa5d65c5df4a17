#pragma once

#include <vector>

#include "engine/render/render_system.hpp"
#include "engine/render/world_drawing.hpp"

namespace engine {

// Draws the live particles of an emitter; the emitter refills `particles` each frame.
class ParticleRenderer final : public Drawable {
public:
    std::vector<Particle> particles;

    void Draw(Renderer& renderer, const CameraView& view) override;
};

}  // namespace engine

#include "engine/render/particle_renderer.hpp"

#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(ParticleRenderer) {
    r.inherits<Drawable>();
}

void ParticleRenderer::Draw(Renderer& renderer, const CameraView& view) {
    DrawParticles(renderer, view, particles);
}

}  // namespace engine

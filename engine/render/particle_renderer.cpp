#include "engine/render/particle_renderer.hpp"

#include "engine/particles/particle_emitter.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/render/world_drawing.hpp"

namespace engine {

VEYLA_COMPONENT(ParticleRenderer) {
    r.inherits<Drawable>();
    r.field("image", &ParticleRenderer::image);
    r.field("blendMode", &ParticleRenderer::blendMode);
}

void ParticleRenderer::Draw(Renderer& renderer, const CameraView& view) {
    // 1. Nothing to draw without an emitter or with no particle out.
    auto* emitter = GetComponent<ParticleEmitter>();
    if (!emitter || emitter->particles().empty()) return;
    if (sprite_.name != image) sprite_ = LoadSprite(image);

    // 2. Every particle a square about its centre, in the renderer's blend for this effect.
    renderer.SetBlendMode(blendMode);
    for (const ParticleState& p : emitter->particles()) {
        const float h = p.size / 2.0f;
        const std::array<Vector2, 4> corners = {Vector2{p.position.x - h, p.position.y + h},
                                                Vector2{p.position.x + h, p.position.y + h},
                                                Vector2{p.position.x + h, p.position.y - h},
                                                Vector2{p.position.x - h, p.position.y - h}};
        DrawWorldQuad(renderer, view, sprite_.get(), corners, kWholeImage, p.color);
    }
    renderer.SetBlendMode(BlendMode::Alpha);
}

}  // namespace engine

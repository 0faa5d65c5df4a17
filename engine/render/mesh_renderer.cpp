/*
 * Draws the quads in list order, so later ones cover earlier ones, skipping a quad whose image
 * yields no sprite and multiplying its colour by the material's.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(MeshRenderer) {
    r.inherits<Drawable>();
    r.field("material", &MeshRenderer::material);
}

void MeshRenderer::Draw(Renderer& renderer, const CameraView& view) {
    for (const MeshQuad& quad : quads)
        if (const Sprite* sprite = sprites_.Find(quad.image))
            DrawWorldQuad(renderer, view, sprite, quad.corners, kWholeImage,
                          Multiply(quad.color, material.color));
}

}  // namespace engine

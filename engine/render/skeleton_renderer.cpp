/*
 * Draws a figure by turning each quad of the SkeletonAnimation beside it into one DrawWorldQuad
 * call, in the order Quads() gives them, so later quads paint over earlier ones.
 */
#include "engine/render/skeleton_renderer.hpp"

#include "engine/anim/skeleton_animation.hpp"
#include "engine/reflect/registry.hpp"
#include "engine/render/world_drawing.hpp"

namespace engine {

VEYLA_COMPONENT(SkeletonRenderer) {
    r.inherits<Drawable>();
    r.field("material", &SkeletonRenderer::material);
}

void SkeletonRenderer::Draw(Renderer& renderer, const CameraView& view) {
    auto* figure = GetComponent<SkeletonAnimation>();
    if (!figure) return;
    // A quad without a sprite is skipped here, because DrawWorldQuad would fill it with flat
    // colour.
    for (const SkeletonQuad& quad : figure->Quads())
        if (const Sprite* sprite = sprites_.Find(quad.image))
            DrawWorldQuad(renderer, view, sprite, quad.corners, kWholeImage,
                          Multiply(quad.color, material.color));
}

}  // namespace engine

/*
 * Turns world-space quads and the gradation overlay into renderer calls. DrawWorldQuad narrows the
 * sprite's region to the requested part, maps the corners through the camera view and ends in
 * DrawQuad. DrawGradation takes a rectangle already in screen pixels and sends its own triangles.
 */
#include "engine/render/world_drawing.hpp"

#include <algorithm>

namespace engine {

namespace {

// A sub-rectangle `part` (0..1) of the rectangle `whole`.
Rect SubRect(Rect whole, Rect part) {
    // Whole {0.5, 0, 0.25, 1} with part {0.5, 0, 0.5, 1} gives {0.625, 0, 0.125, 1}. A negative
    // part.w, as a flipped sprite passes, stays negative and mirrors the image.
    return {whole.x + part.x * whole.w, whole.y + part.y * whole.h, part.w * whole.w,
            part.h * whole.h};
}

}  // namespace

void DrawWorldQuad(Renderer& renderer, const CameraView& view, const Sprite* sprite,
                   const std::array<Vector2, 4>& corners, Rect uv, Color color) {
    TextureId texture = sprite ? renderer.LoadTexture(sprite->file) : 0;
    Rect textureUv = sprite ? SubRect(sprite->uv(), uv) : uv;
    const Vector2 screen[4] = {view.WorldToScreen(corners[0]), view.WorldToScreen(corners[1]),
                               view.WorldToScreen(corners[2]), view.WorldToScreen(corners[3])};
    renderer.DrawQuad(texture, screen, textureUv, color);
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void DrawGradation(Renderer& renderer, Rect screenRect, const Material& material, Color tint) {
    // A slide of 0.25 gives reach 0.5, so the fade ends halfway down; from 0.5 upwards reach stays
    // 1.
    float reach = std::clamp(material.GetFloat("_Slide") * 2.0f, 0.0f, 1.0f);
    if (reach <= 0.0f) return;
    Color dark{0, 0, 0, material.color.a * tint.a * reach};
    Color clear{0, 0, 0, 0};
    float bottom = screenRect.y + screenRect.h * reach;
    const Vertex vertices[4] = {
        {{screenRect.x, screenRect.y}, dark, {}},
        {{screenRect.x + screenRect.w, screenRect.y}, dark, {}},
        {{screenRect.x + screenRect.w, bottom}, clear, {}},
        {{screenRect.x, bottom}, clear, {}},
    };
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    renderer.DrawTriangles(0, vertices, kIndices);
}

}  // namespace engine

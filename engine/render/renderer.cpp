/*
 * Reduces quads, images and solid fills to the one virtual DrawTriangles: FillRect calls
 * DrawImage, which calls DrawQuad, so a backend needs no quad code of its own.
 */
#include "engine/render/renderer.hpp"

#include "engine/reflect/registry.hpp"

using engine::BlendMode;

VEYLA_ENUM(BlendMode, BlendMode::Alpha, BlendMode::Additive);

namespace engine {

void Renderer::DrawQuad(TextureId texture, const Vector2 (&corners)[4], Rect uv, Color color) {
    const Vertex vertices[4] = {
        {corners[0], color, {uv.x, uv.y}},
        {corners[1], color, {uv.x + uv.w, uv.y}},
        {corners[2], color, {uv.x + uv.w, uv.y + uv.h}},
        {corners[3], color, {uv.x, uv.y + uv.h}},
    };
    // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the outline; swapping two neighbours would fold the quad over itself.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawTriangles(texture, vertices, kIndices);
}

void Renderer::DrawImage(TextureId texture, Rect destination, Rect uv, Color color) {
    const Vector2 corners[4] = {{destination.x, destination.y},
                                {destination.x + destination.w, destination.y},
                                {destination.x + destination.w, destination.y + destination.h},
                                {destination.x, destination.y + destination.h}};
    DrawQuad(texture, corners, uv, color);
}

void Renderer::FillRect(Rect rect, Color color) {
    DrawImage(0, rect, {0, 0, 1, 1}, color);
}

}  // namespace engine

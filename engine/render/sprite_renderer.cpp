#include "engine/render/sprite_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/registry.hpp"
#include "engine/render/world_drawing.hpp"

namespace engine {

VEYLA_COMPONENT(SpriteRenderer) {
    r.inherits<Drawable>();
    r.field("sprite", &SpriteRenderer::sprite);
    r.field("color", &SpriteRenderer::color);
    r.field("material", &SpriteRenderer::material);
    r.field("textureOffset", &SpriteRenderer::textureOffset);
    r.field("flipX", &SpriteRenderer::flipX);
    r.field("flipY", &SpriteRenderer::flipY);
}

namespace {

// The point at (s across, t down) of a quad given top left, top right, bottom right, bottom
// left; sprites are parallelograms, so this is exact.
Vector2 QuadPoint(const std::array<Vector2, 4>& q, float s, float t) {
    Vector2 top = Vector2::Lerp(q[0], q[1], s);
    Vector2 bottom = Vector2::Lerp(q[3], q[2], s);
    return Vector2::Lerp(top, bottom, t);
}

std::array<Vector2, 4> SubQuad(const std::array<Vector2, 4>& q, float s0, float s1, float t0,
                               float t1) {
    return {QuadPoint(q, s0, t0), QuadPoint(q, s1, t0), QuadPoint(q, s1, t1), QuadPoint(q, s0, t1)};
}

// One span of a wrapped texture axis: the quad from `from` to `to` shows texture `uv`..+size.
struct Span {
    float from, to, uv;
};

// Offset 0.25 on one axis: the first three quarters of the quad show texture 0.25..1 and
// the last quarter shows 0..0.25. SDL's renderer does not repeat textures, so the wrap is
// two draws.
int WrappedSpans(float offset, Span (&spans)[2]) {
    float o = offset - std::floor(offset);
    if (o <= 0.0f) {
        spans[0] = {0.0f, 1.0f, 0.0f};
        return 1;
    }
    spans[0] = {0.0f, 1.0f - o, o};
    spans[1] = {1.0f - o, 1.0f, 0.0f};
    return 2;
}

Rect ScreenBounds(const CameraView& view, const std::array<Vector2, 4>& corners) {
    Vector2 lo = view.WorldToScreen(corners[0]);
    Vector2 hi = lo;
    for (Vector2 c : corners) {
        Vector2 p = view.WorldToScreen(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

std::array<Vector2, 4> SpriteRenderer::WorldCorners() const {
    Vector2 size = sprite ? sprite->worldSize() : Vector2{};
    Vector2 pivot = sprite ? sprite->pivot : Vector2{0.5f, 0.5f};
    Vector3 scale = transform().lossyScale();
    float left = -pivot.x * size.x * scale.x;
    float right = (1.0f - pivot.x) * size.x * scale.x;
    float bottom = -pivot.y * size.y * scale.y;
    float top = (1.0f - pivot.y) * size.y * scale.y;
    float angle = transform().eulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(angle);
    float s = std::sin(angle);
    Vector2 at = transform().position().xy();
    auto place = [&](float x, float y) { return at + Vector2{x * c - y * s, x * s + y * c}; };
    return {place(left, top), place(right, top), place(right, bottom), place(left, bottom)};
}

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view) {
    // 1. Nothing to show without art.
    if (!sprite) return;
    std::array<Vector2, 4> corners = WorldCorners();
    Color tint = Multiply(color, material.color);

    // 2. The gradation overlay darkens instead of showing its image.
    if (material.shader == ShaderKind::Gradation) {
        DrawGradation(renderer, ScreenBounds(view, corners), material, color);
        return;
    }

    // 3. The image, wrapped by the texture offset and mirrored by the flips; each span is
    //    mirrored in place so a flipped scrolling image scrolls the mirrored way.
    Span across[2], down[2];
    int nx = WrappedSpans(textureOffset.x, across);
    int ny = WrappedSpans(-textureOffset.y, down);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < ny; ++j) {
            const Span& a = across[i];
            const Span& d = down[j];
            Rect uv{a.uv, d.uv, a.to - a.from, d.to - d.from};
            float s0 = flipX ? 1.0f - a.to : a.from, s1 = flipX ? 1.0f - a.from : a.to;
            float t0 = flipY ? 1.0f - d.to : d.from, t1 = flipY ? 1.0f - d.from : d.to;
            if (flipX) uv = {uv.x + uv.w, uv.y, -uv.w, uv.h};
            if (flipY) uv = {uv.x, uv.y + uv.h, uv.w, -uv.h};
            DrawWorldQuad(renderer, view, sprite.get(), SubQuad(corners, s0, s1, t0, t1), uv, tint);
        }
    }
}

}  // namespace engine

#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/registry.hpp"
#include "engine/ui/rect_transform.hpp"

using engine::ui::FillMethod;
using engine::ui::Image;

VEYLA_ENUM(FillMethod, FillMethod::None, FillMethod::Horizontal, FillMethod::Vertical,
           FillMethod::Radial360);

VEYLA_COMPONENT(Image) {
    r.inherits<engine::ui::Graphic>();
    r.field("sprite", &Image::sprite);
    r.field("fillMethod", &Image::fillMethod);
    r.field("fillOrigin", &Image::fillOrigin);
    r.field("fillClockwise", &Image::fillClockwise);
    r.field("fillAmount", &Image::fillAmount);
}

namespace engine::ui {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;

// The four corners, counter-clockwise from the bottom left.
std::vector<Vector2> Corners(const Rect& r) {
    return {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
}

// Where a ray from the centre at `angle` (radians, 0 = right, counter-clockwise) leaves the
// rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    Vector2 half = r.size() * 0.5f;
    float c = std::cos(angle), s = std::sin(angle);
    float t = std::min(std::abs(c) > 1e-6f ? half.x / std::abs(c) : INFINITY,
                       std::abs(s) > 1e-6f ? half.y / std::abs(s) : INFINITY);
    return r.center() + Vector2{c, s} * t;
}

// The hand starts pointing at the origin edge and turns `amount` of a full turn; the fan
// passes through every corner it sweeps over so the cover keeps its square edges.
std::vector<Vector2> RadialShape(const Rect& r, int origin, bool clockwise, float amount) {
    const float start = -0.25f * kTurn + 0.25f * kTurn * static_cast<float>(origin % 4);
    const float direction = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * kTurn;
    std::vector<float> steps = {0.0f, sweep};
    for (Vector2 corner : Corners(r)) {
        Vector2 d = corner - r.center();
        float along = std::fmod(direction * (std::atan2(d.y, d.x) - start) + 2.0f * kTurn, kTurn);
        if (along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    std::vector<Vector2> fan = {r.center()};
    for (float along : steps) fan.push_back(EdgePoint(r, start + direction * along));
    return fan;
}

}  // namespace

std::vector<Vector2> Image::FilledShape(const Rect& area) const {
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::None) return Corners(area);
    if (amount <= 0.0f) return {};
    Rect cut = area;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            cut.width = area.width * amount;
            if (fillOrigin == 1) cut.x = area.x + area.width - cut.width;
            return Corners(cut);
        case FillMethod::Vertical:
            cut.height = area.height * amount;
            if (fillOrigin == 1) cut.y = area.y + area.height - cut.height;
            return Corners(cut);
        case FillMethod::Radial360:
            return amount >= 1.0f ? Corners(area)
                                  : RadialShape(area, fillOrigin, fillClockwise, amount);
        case FillMethod::None:
            break;
    }
    return Corners(area);
}

void Image::Draw(Renderer& renderer, const RectTransform& element, const CanvasToScreen& toScreen) {
    // 1. The shape in canvas space, over the element's rectangle.
    const Rect area = element.canvasRect();
    std::vector<Vector2> shape = FilledShape(area);
    if (shape.size() < 3 || area.width == 0.0f || area.height == 0.0f) return;
    // 2. The texture region the shape covers: canvas y runs up, texture v runs down.
    TextureId texture = sprite ? renderer.LoadTexture(sprite->file) : 0;
    engine::Rect uv = sprite ? sprite->uv() : engine::Rect{0, 0, 1, 1};
    const Color colour = drawColor();
    std::vector<Vertex> vertices;
    for (Vector2 p : shape) {
        Vector2 along{(p.x - area.x) / area.width, (p.y - area.y) / area.height};
        vertices.push_back(
            {toScreen(p), colour, {uv.x + along.x * uv.w, uv.y + (1.0f - along.y) * uv.h}});
    }
    // 3. A fan of triangles from the first point.
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    renderer.DrawTriangles(texture, vertices, indices);
}

}  // namespace engine::ui

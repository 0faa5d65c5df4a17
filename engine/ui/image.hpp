#pragma once

#include <vector>

#include "engine/core/asset.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

// How much of an image shows. Horizontal and Vertical cut it along one axis; Radial360
// sweeps a hand around the centre, as the cool-down covers over the summon buttons do.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// A sprite (or a flat colour when it has none) stretched over its rectangle.
//
// fillOrigin is the edge the fill starts from, numbered as our screens were authored:
// Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top,
// 3 left. A radial fill turns clockwise from there unless fillClockwise is false.
class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // 0..1; values outside are clamped when drawn

    void Draw(Renderer& renderer, const RectTransform& element,
              const CanvasToScreen& toScreen) override;

    // The part of `area` that shows, as a fan of points: every triangle (0, i, i + 1) is
    // covered. Empty when nothing shows.
    std::vector<Vector2> FilledShape(const Rect& area) const;
};

}  // namespace engine::ui

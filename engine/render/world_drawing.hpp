#pragma once

#include <array>
#include <string>

#include "engine/render/camera_view.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// One textured quad of a mesh: four world corners in the order the image's top left, top
// right, bottom right, bottom left, the sprite name of its art ("figures/veyla/arm") and
// its colour — the same shape as a posed skeleton's SkeletonQuad.
struct MeshQuad {
    std::array<Vector2, 4> corners;
    std::string image;
    Color color = Color::white();
};

// A sprite's region on four world corners (top left, top right, bottom right, bottom left).
// `uv` is a part of the region's texture coordinates, the whole region for {0, 0, 1, 1}.
void DrawWorldQuad(Renderer& renderer, const CameraView& view, const Sprite* sprite,
                   const std::array<Vector2, 4>& corners, Rect uv, Color color);

// The whole region of a sprite, as DrawWorldQuad's `uv`.
constexpr Rect kWholeImage{0, 0, 1, 1};

// Channel by channel: a tint over a colour.
Color Multiply(Color a, Color b);

// The Gradation shader over a screen rectangle (see Material). Darkness falls from the top
// edge: at "_Slide" v the gradient reaches 2v of the height, so the house's run from 0 to
// 0.5 ends with the whole picture covered, darkest at the top; 0 draws nothing at all.
void DrawGradation(Renderer& renderer, Rect screenRect, const Material& material, Color tint);

}  // namespace engine

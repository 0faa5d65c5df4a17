#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/render/camera_view.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// One textured quad of a skeleton mesh, as the animation runtime poses it: four world
// corners in the order the image's top left, top right, bottom right, bottom left, the
// sprite name of the slot's art ("figures/veyla/arm") and the slot's colour.
struct MeshQuad {
    std::array<Vector2, 4> corners;
    std::string image;
    Color color = Color::white();
};

// One particle: centre in world units, edge length in world units, colour and sprite name
// (an empty name draws a flat square).
struct Particle {
    Vector2 position;
    float size = 0.1f;
    Color color = Color::white();
    std::string image;
};

// A sprite's region on four world corners (top left, top right, bottom right, bottom left).
// `uv` is a part of the region's texture coordinates, the whole region for {0, 0, 1, 1}.
void DrawWorldQuad(Renderer& renderer, const CameraView& view, const Sprite* sprite,
                   const std::array<Vector2, 4>& corners, Rect uv, Color color);
void DrawMeshQuads(Renderer& renderer, const CameraView& view, std::span<const MeshQuad> quads,
                   Color tint);
void DrawParticles(Renderer& renderer, const CameraView& view, std::span<const Particle> particles);

// The Gradation shader over a screen rectangle (see Material). Darkness falls from the top
// edge: at "_Slide" v the gradient reaches 2v of the height, so the house's run from 0 to
// 0.5 ends with the whole picture covered, darkest at the top; 0 draws nothing at all.
void DrawGradation(Renderer& renderer, Rect screenRect, const Material& material, Color tint);

}  // namespace engine

#pragma once

#include "engine/core/asset.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Draws a sprite at its object's placement: pivot on the position, turned by the z angle,
// sized by the sprite's pixels per unit and the object's scale.
class SpriteRenderer final : public Drawable {
public:
    Asset<Sprite> sprite;
    Color color = Color::white();
    Material material;
    // Added to the texture coordinates and wrapped, so a scrolling sky moves by raising it a
    // little each frame; 0.25 shows the image shifted a quarter of its width to the left.
    Vector2 textureOffset;
    bool flipX = false;
    bool flipY = false;

    void Draw(Renderer& renderer, const CameraView& view) override;
    // The sprite's four world corners: top left, top right, bottom right, bottom left.
    std::array<Vector2, 4> WorldCorners() const;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/render/render_system.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

// Draws the live particles of the ParticleEmitter on its own object, each a square of the
// particle's size and colour showing `image` ("fx/dot", a soft round dot, unless the effect
// names other art; a name with no art draws flat squares). Additive blending suits sparks
// and glows, which brighten what they cross.
class ParticleRenderer final : public Drawable {
public:
    std::string image = "fx/dot";
    BlendMode blendMode = BlendMode::Alpha;

    void Draw(Renderer& renderer, const CameraView& view) override;

private:
    Asset<Sprite> sprite_;  // `image` as last loaded; a changed name loads again
};

}  // namespace engine

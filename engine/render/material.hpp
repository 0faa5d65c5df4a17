#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

// How a drawn thing is shaded beyond its texture and tint.
enum class ShaderKind {
    Sprite,     // texture times colour
    Gradation,  // the house's slide overlay: a soft dark gradient (see Material)
};

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};

// A small value: a colour multiplied into the drawing, a shader kind and named float
// properties. The Gradation shader reads "_Slide": 0 draws nothing, 1 darkens the whole
// sprite, in between a gradient reaching that share of the way in from its left edge.
struct Material {
    Color color = Color::white();
    ShaderKind shader = ShaderKind::Sprite;
    std::vector<MaterialFloat> floats;

    void SetFloat(const std::string& name, float value);
    // 0 for a property never set.
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const;
};

}  // namespace engine

/*
 * Registers materials for reflection and keeps their named floats in a plain list searched from
 * the front, so the first of two equal names wins.
 */
#include "engine/render/material.hpp"

#include <algorithm>

#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_ENUM(ShaderKind, ShaderKind::Sprite, ShaderKind::Gradation);

VEYLA_RECORD(MaterialFloat) {
    r.field("name", &MaterialFloat::name);
    r.field("value", &MaterialFloat::value);
}

VEYLA_RECORD(Material) {
    r.field("color", &Material::color);
    r.field("shader", &Material::shader);
    r.field("floats", &Material::floats);
}

namespace {

// A template so that a const list yields a const iterator and a mutable one lets SetFloat write
// through it.
template <class Floats>
auto FindFloat(Floats& floats, const std::string& name) {
    return std::find_if(floats.begin(), floats.end(),
                        [&](const MaterialFloat& f) { return f.name == name; });
}

}  // namespace

void Material::SetFloat(const std::string& name, float value) {
    if (auto it = FindFloat(floats, name); it != floats.end())
        it->value = value;
    else
        floats.push_back({name, value});
}

// A missing property and one set to 0 look alike here; HasProperty tells them apart.
float Material::GetFloat(const std::string& name) const {
    auto it = FindFloat(floats, name);
    return it != floats.end() ? it->value : 0.0f;
}

bool Material::HasProperty(const std::string& name) const {
    return FindFloat(floats, name) != floats.end();
}

}  // namespace engine

#include "engine/render/mesh_renderer.hpp"

#include "engine/reflect/registry.hpp"

namespace engine {

VEYLA_COMPONENT(MeshRenderer) {
    r.inherits<Drawable>();
    r.field("material", &MeshRenderer::material);
}

void MeshRenderer::Draw(Renderer& renderer, const CameraView& view) {
    DrawMeshQuads(renderer, view, quads, material.color);
}

}  // namespace engine

#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/reflect/registry.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/debug_overlay.hpp"
#include "engine/render/drawing_layers.hpp"

namespace engine {

VEYLA_COMPONENT(Drawable) {
    r.field("sortingLayerName", &Drawable::sortingLayerName);
    r.field("sortingOrder", &Drawable::sortingOrder);
}

namespace {

struct DrawItem {
    Drawable* drawable;
    int layer;
    int order;
    size_t sequence;  // creation order of the object, the last tie-break
};

// Everything that will draw this frame, back to front.
std::vector<DrawItem> SortedDrawables(const World& world) {
    std::vector<DrawItem> items;
    for (Drawable* d : world.FindObjectsOfType<Drawable>())
        if (d->enabled())
            items.push_back(
                {d, DrawingLayerIndex(d->sortingLayerName), d->sortingOrder, items.size()});
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    return items;
}

std::vector<Camera*> CamerasByDepth(const World& world) {
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindObjectsOfType<Camera>())
        if (c->enabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace

void RenderSystem::Render() {
    if (target_) DrawFrame(world_, *target_);
}

void RenderSystem::DrawFrame(World& world, Renderer& renderer) {
    // 1. The cameras in depth order and every drawable in drawing order.
    std::vector<Camera*> cameras = CamerasByDepth(world);
    std::vector<DrawItem> items = SortedDrawables(world);

    // 2. The lowest camera clears the frame.
    renderer.SetClip(std::nullopt);
    renderer.SetBlendMode(BlendMode::Alpha);
    renderer.Clear(cameras.empty() ? Color::black() : cameras.front()->backgroundColor);

    // 3. Each camera draws the world drawables of the layers it culls in.
    for (Camera* camera : cameras) {
        CameraView view = camera->view();
        for (const DrawItem& item : items)
            if (!item.drawable->screenSpace() && camera->Draws(item.drawable->sortingLayerName))
                item.drawable->Draw(renderer, view);
    }

    // 4. Screen-space drawables, then the debug text on top of all.
    for (const DrawItem& item : items)
        if (item.drawable->screenSpace()) item.drawable->Draw(renderer, CameraView{});
    renderer.SetClip(std::nullopt);
    DebugOverlay::Draw(renderer);
    renderer.Flush();
}

}  // namespace engine

/*
 * Keeps one page of text stamped with its frame number; Print replaces a page from another frame,
 * and Text hides it.
 */
#include "engine/render/debug_overlay.hpp"

#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

namespace {

struct Page {
    // Matches no counted frame, so the first Print starts a page.
    long frame = -1;
    std::string text;
};

Page& ThePage() {
    static Page page;
    return page;
}

long CurrentFrame() {
    // Without a world the frame stays 0, so lines pile up on one page.
    return World::exists() ? static_cast<long>(World::current().time().frameCount) : 0;
}

}  // namespace

void DebugOverlay::Print(const std::string& text) {
    Page& page = ThePage();
    if (page.frame != CurrentFrame()) page = {CurrentFrame(), {}};
    page.text += text;
    page.text += '\n';
}

std::string DebugOverlay::Text() {
    const Page& page = ThePage();
    return page.frame == CurrentFrame() ? page.text : std::string();
}

void DebugOverlay::Draw(Renderer& renderer) {
    std::string text = Text();
    if (text.empty()) return;
    TextStyle style;
    style.size = 32.0f;
    style.color = {1.0f, 1.0f, 0.6f, 1.0f};
    // The box leaves 16 pixels free at either side and 12 above and below.
    renderer.DrawText(text, {16, 12, kDesignWidth - 32.0f, kDesignHeight - 24.0f}, style);
}

}  // namespace engine

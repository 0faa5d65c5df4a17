#include "engine/platform/sdl/sdl_renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace engine {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), text_(std::make_unique<TextRenderer>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int w = kDesignWidth, h = kDesignHeight;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_ = FitDesign(w, h);
}

SdlRenderer::~SdlRenderer() {
    text_.reset();
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
}

void SdlRenderer::Clear(Color color) {
    int w = kDesignWidth, h = kDesignHeight;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_ = FitDesign(w, h);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // With no bars one clear does it; a blended full-screen fill on top would cost a whole
    // screen of fill rate, which is most of a frame on a software GL driver.
    bool bars = letterbox_.viewport.w < static_cast<float>(w) ||
                letterbox_.viewport.h < static_cast<float>(h);
    Color fill = bars ? Color::black() : color;
    SDL_SetRenderDrawColor(renderer_, Channel(fill.r), Channel(fill.g), Channel(fill.b), 255);
    SDL_RenderClear(renderer_);
    if (bars) FillRect({0, 0, kDesignWidth, kDesignHeight}, {color.r, color.g, color.b, 1.0f});
}

TextureId SdlRenderer::LoadTexture(const std::string& pngFile) {
    if (auto it = byFile_.find(pngFile); it != byFile_.end()) return it->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, pngFile.c_str());
    TextureId id = 0;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        textures_.push_back(texture);
        id = static_cast<TextureId>(textures_.size());
    } else {
        std::cerr << "render: cannot load " << pngFile << ": " << IMG_GetError() << '\n';
    }
    byFile_.emplace(pngFile, id);
    return id;
}

Vector2 SdlRenderer::TextureSize(TextureId texture) const {
    if (texture <= 0 || texture > static_cast<TextureId>(textures_.size())) return {};
    int w = 0, h = 0;
    SDL_QueryTexture(textures_[static_cast<size_t>(texture - 1)], nullptr, nullptr, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    bool known = texture > 0 && texture <= static_cast<TextureId>(textures_.size());
    DrawTexture(known ? textures_[static_cast<size_t>(texture - 1)] : nullptr, vertices, indices);
}

void SdlRenderer::DrawTexture(SDL_Texture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    scratch_.clear();
    for (const Vertex& v : vertices) {
        Vector2 p = DesignToWindow(letterbox_, v.position);
        scratch_.push_back(
            {{p.x, p.y},
             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
             {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::DrawText(std::string_view text, Rect box, const TextStyle& style) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (const TextRenderer::Line& line : text_->Layout(text, box, style)) {
        const Rect& r = line.box;
        const Vertex quad[4] = {{{r.x, r.y}, style.color, {0, 0}},
                                {{r.x + r.w, r.y}, style.color, {1, 0}},
                                {{r.x + r.w, r.y + r.h}, style.color, {1, 1}},
                                {{r.x, r.y + r.h}, style.color, {0, 1}}};
        DrawTexture(line.texture, quad, kIndices);
    }
}

Vector2 SdlRenderer::MeasureText(std::string_view text, float size, float maxWidth) {
    return text_->Measure(text, size, maxWidth);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Vector2 a = DesignToWindow(letterbox_, {clip->x, clip->y});
    Vector2 b = DesignToWindow(letterbox_, {clip->x + clip->w, clip->y + clip->h});
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
               static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
               static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace engine

/*
 * Collects triangles in output pixels and hands them to SDL in batches. Shapes, images and text
 * lines all pass through Append, which maps positions through the letterbox and texture
 * coordinates onto a page. A batch has one texture, blend mode and clip, so a change of any of
 * these calls Flush first, while the old state still holds. Triangles wait in memory until then,
 * so Flush must also run before the output is presented or read.
 */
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

SDL_BlendMode SdlBlend(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

// The text renderer gets Flush as its callback, because waiting triangles may still refer to text
// pages it is about to change.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      atlas_(renderer, 0),
      text_(std::make_unique<TextRenderer>(renderer, [this] { Flush(); })) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // The design size stands in if SDL cannot report an output size. Fitting here gives draws and
    // clips made before the first Clear a letterbox.
    int w = kDesignWidth, h = kDesignHeight;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    letterbox_ = FitDesign(w, h);
}

SdlRenderer::~SdlRenderer() {
    // The callback inside uses the batch and the SDL renderer, so the text renderer goes while
    // both still exist.
    text_.reset();
}

void SdlRenderer::Clear(Color color) {
    Flush();
    blend_ = BlendMode::Alpha;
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
    // Alpha is forced to 1 so the blended fill fully covers the black inside the design area.
    if (bars) FillRect({0, 0, kDesignWidth, kDesignHeight}, {color.r, color.g, color.b, 1.0f});
}

TextureId SdlRenderer::LoadTexture(const std::string& pngFile) {
    // Failures are remembered too, as id 0, so a missing file is tried and reported once.
    if (auto it = byFile_.find(pngFile); it != byFile_.end()) return it->second;
    TextureId id = 0;
    SDL_Surface* loaded = IMG_Load(pngFile.c_str());
    if (std::optional<TextureAtlas::Region> packed = loaded ? atlas_.Add(loaded) : std::nullopt) {
        images_.push_back(*packed);
        // The id is taken after the push, so the first image is 1 at index 0, and 0 stays free to
        // mean no image.
        id = static_cast<TextureId>(images_.size());
    } else {
        std::cerr << "render: cannot load " << pngFile << ": " << SDL_GetError() << '\n';
    }
    SDL_FreeSurface(loaded);
    byFile_.emplace(pngFile, id);
    return id;
}

Vector2 SdlRenderer::TextureSize(TextureId texture) const {
    if (texture <= 0 || texture > static_cast<TextureId>(images_.size())) return {};
    const TextureAtlas::Region& image = images_[static_cast<size_t>(texture - 1)];
    return {static_cast<float>(image.width), static_cast<float>(image.height)};
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    // An id that names no image draws in the plain vertex colours.
    if (texture <= 0 || texture > static_cast<TextureId>(images_.size())) {
        Append(nullptr, {1, 1}, {0, 0}, vertices, indices);
        return;
    }
    const TextureAtlas::Region& image = images_[static_cast<size_t>(texture - 1)];
    Append(image.texture, image.scale, image.offset, vertices, indices);
}

void SdlRenderer::Append(SDL_Texture* texture, Vector2 uvScale, Vector2 uvOffset,
                         std::span<const Vertex> vertices, std::span<const int> indices) {
    if (texture != batch_.texture) {
        Flush();
        int w = 0, h = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        batch_.texels = {static_cast<float>(w), static_cast<float>(h)};
    }
    batch_.texture = texture;
    // Callers number their vertices from 0. With four already waiting, a quad's 0, 2, 3 become 4,
    // 6, 7.
    const int base = static_cast<int>(batch_.vertices.size());
    for (const Vertex& v : vertices) {
        Vector2 p = DesignToWindow(letterbox_, v.position);
        batch_.vertices.push_back(
            {{p.x, p.y},
             {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
             {v.uv.x * uvScale.x + uvOffset.x, v.uv.y * uvScale.y + uvOffset.y}});
    }
    if (maxTriangleExtent_ <= 0.0f) {
        for (int i : indices) batch_.indices.push_back(base + i);
        return;
    }
    // Splitting needs whole triangles, so one or two leftover indices are dropped.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(base + indices[i], base + indices[i + 1], base + indices[i + 2]);
}

// Works on indices, since adding midpoints can move the vertex storage. An edge's length is its
// largest span along either axis, in pixels or texels. With a limit of 1000 and no texture, (0,0),
// (1600,0), (0,800) is cut at (800,0), then its right half at (800,400), giving three triangles.
// Edges over the limit are cut at their middle and shorter ones left whole, so neighbours sharing
// an edge get the same cuts and no gap opens.
void SdlRenderer::AddTriangle(int a, int b, int c) {
    auto& v = batch_.vertices;
    const Vector2 texels = batch_.texels;
    auto length = [&](int p, int q) {
        return std::max({std::fabs(v[p].position.x - v[q].position.x),
                         std::fabs(v[p].position.y - v[q].position.y),
                         std::fabs(v[p].tex_coord.x - v[q].tex_coord.x) * texels.x,
                         std::fabs(v[p].tex_coord.y - v[q].tex_coord.y) * texels.y});
    };
    const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
    if (std::max({ab, bc, ca}) <= maxTriangleExtent_) {
        batch_.indices.insert(batch_.indices.end(), {a, b, c});
        return;
    }
    // Split the longest edge at its middle; both halves keep the winding.
    auto middle = [&](int p, int q) {
        const SDL_Vertex &from = v[p], &to = v[q];
        auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
        v.push_back(
            {{(from.position.x + to.position.x) / 2, (from.position.y + to.position.y) / 2},
             {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g),
              mix(from.color.b, to.color.b), mix(from.color.a, to.color.a)},
             {(from.tex_coord.x + to.tex_coord.x) / 2, (from.tex_coord.y + to.tex_coord.y) / 2}});
        return static_cast<int>(v.size()) - 1;
    };
    if (ab >= bc && ab >= ca) {
        const int m = middle(a, b);
        AddTriangle(a, m, c);
        AddTriangle(m, b, c);
    } else if (bc >= ca) {
        const int m = middle(b, c);
        AddTriangle(a, b, m);
        AddTriangle(a, m, c);
    } else {
        const int m = middle(c, a);
        AddTriangle(a, b, m);
        AddTriangle(m, b, c);
    }
}

void SdlRenderer::Flush() {
    if (batch_.indices.empty()) return;
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
    if (batch_.texture)
        SDL_SetTextureBlendMode(batch_.texture, SdlBlend(blend_));
    else
        SDL_SetRenderDrawBlendMode(renderer_, SdlBlend(blend_));
    SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(),
                       static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                       static_cast<int>(batch_.indices.size()));
    // The texture and its size stay set, so further triangles on the same page need no new query.
    batch_.vertices.clear();
    batch_.indices.clear();
}

void SdlRenderer::DrawText(std::string_view text, Rect box, const TextStyle& style) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    text_->Layout(text, box, style, lines_);
    for (const TextRenderer::Line& line : lines_) {
        const Rect& r = line.box;
        const Vertex quad[4] = {{{r.x, r.y}, style.color, {0, 0}},
                                {{r.x + r.w, r.y}, style.color, {1, 0}},
                                {{r.x + r.w, r.y + r.h}, style.color, {1, 1}},
                                {{r.x, r.y + r.h}, style.color, {0, 1}}};
        // The corners' 0..1 coordinates span the line's own image; its region moves them onto the
        // page.
        Append(line.region.texture, line.region.scale, line.region.offset, quad, kIndices);
    }
}

Vector2 SdlRenderer::MeasureText(std::string_view text, float size, float maxWidth) {
    return text_->Measure(text, size, maxWidth);
}

void SdlRenderer::SetClip(std::optional<Rect> clip) {
    // SDL applies the clip when the draw is issued, so waiting triangles must go out under the old
    // one.
    Flush();
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    Vector2 a = DesignToWindow(letterbox_, {clip->x, clip->y});
    Vector2 b = DesignToWindow(letterbox_, {clip->x + clip->w, clip->y + clip->h});
    // Rounds outwards so partly covered pixels stay visible: edges at 10.4 and 20.2 give x 10 and
    // width 11.
    SDL_Rect r{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
               static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
               static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::SetBlendMode(BlendMode mode) {
    // Setting the same mode again must not break up the batch.
    if (mode == blend_) return;
    Flush();
    blend_ = mode;
}

}  // namespace engine

#include "engine/platform/sdl/text_renderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/render/text_layout.hpp"

namespace engine {

namespace {

std::string& FontOverride() {
    static std::string path;
    return path;
}

// Where Debian's fonts-noto-cjk puts the font, before asking fontconfig.
std::string FindFont() {
    static constexpr std::array<const char*, 3> kKnown = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    };
    for (const char* path : kKnown)
        if (std::filesystem::exists(path)) return path;
    std::string found;
    if (FILE* pipe = popen("fc-match -f '%{file}' 'Noto Sans CJK JP' 2>/dev/null", "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) found.append(buffer, n);
        pclose(pipe);
    }
    return found;
}

// A label changes every frame (a timer, a score) would grow the cache without end; past this
// many texts it starts over, which costs one frame of rasterising.
constexpr size_t kCacheLimit = 1024;

std::string CacheKey(std::string_view text, int size, float maxWidth) {
    return std::to_string(size) + '|' + std::to_string(static_cast<int>(maxWidth)) + '|' +
           std::string(text);
}

}  // namespace

void TextRenderer::SetFontPath(std::string file) {
    FontOverride() = std::move(file);
}

std::string TextRenderer::FontPath() {
    if (!FontOverride().empty()) return FontOverride();
    static const std::string found = FindFont();
    return found;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        std::cerr << "text: cannot start SDL_ttf: " << TTF_GetError() << '\n';
}

TextRenderer::~TextRenderer() {
    Forget();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

void TextRenderer::Forget() {
    for (auto& [key, laid] : cache_)
        for (SDL_Texture* t : laid.textures) SDL_DestroyTexture(t);
    cache_.clear();
}

TTF_Font* TextRenderer::Font(int size) {
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    std::string path = FontPath();
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), size, 0);
    if (!font && fonts_.empty())
        std::cerr << "text: no font (" << (path.empty() ? "none found" : path)
                  << "); texts draw as nothing\n";
    fonts_.emplace(size, font);
    return font;
}

const TextRenderer::Laid& TextRenderer::LaidOut(std::string_view text, int size, float maxWidth) {
    std::string key = CacheKey(text, size, maxWidth);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (cache_.size() >= kCacheLimit) Forget();

    Laid laid;
    TTF_Font* font = Font(size);
    if (font) {
        auto measure = [font](std::string_view run) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, std::string(run).c_str(), &w, &h);
            return static_cast<float>(w);
        };
        float lineHeight = static_cast<float>(TTF_FontLineSkip(font));
        for (const std::string& line : WrapLines(text, maxWidth, measure)) {
            SDL_Texture* texture = nullptr;
            Vector2 lineSize;
            if (!line.empty()) {
                if (SDL_Surface* s =
                        TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})) {
                    texture = SDL_CreateTextureFromSurface(renderer_, s);
                    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                    lineSize = {static_cast<float>(s->w), static_cast<float>(s->h)};
                    SDL_FreeSurface(s);
                }
            }
            laid.textures.push_back(texture);
            laid.sizes.push_back(lineSize);
            laid.extent = {std::max(laid.extent.x, lineSize.x), laid.extent.y + lineHeight};
            laid.lineHeight = lineHeight;
        }
    }
    return cache_.emplace(std::move(key), std::move(laid)).first->second;
}

std::vector<TextRenderer::Line> TextRenderer::Layout(std::string_view text, Rect box,
                                                     const TextStyle& style) {
    const Laid& laid =
        LaidOut(text, static_cast<int>(std::lround(style.size)), style.wrap ? box.w : 0.0f);
    // 1. The block's top from the vertical alignment.
    float y = box.y;
    if (style.vertical == VerticalAlign::Middle) y += (box.h - laid.extent.y) / 2.0f;
    if (style.vertical == VerticalAlign::Bottom) y += box.h - laid.extent.y;
    // 2. Each line placed across by the horizontal alignment.
    std::vector<Line> lines;
    for (size_t i = 0; i < laid.textures.size(); ++i) {
        Vector2 size = laid.sizes[i];
        float x = box.x;
        if (style.horizontal == HorizontalAlign::Center) x += (box.w - size.x) / 2.0f;
        if (style.horizontal == HorizontalAlign::Right) x += box.w - size.x;
        if (laid.textures[i]) lines.push_back({laid.textures[i], {x, y, size.x, size.y}});
        y += laid.lineHeight;
    }
    return lines;
}

Vector2 TextRenderer::Measure(std::string_view text, float size, float maxWidth) {
    return LaidOut(text, static_cast<int>(std::lround(size)), maxWidth).extent;
}

}  // namespace engine

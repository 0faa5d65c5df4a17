/*
 * Turns texts into white line images held in atlas pages and works out where each line goes.
 * Layout and Measure both go through LaidOut, which returns a cached result or has Font open the
 * font and Rasterise wrap, render and pack the lines. Cached entries hold regions of those pages,
 * so Forget drops the two together. The beforePagesChange_ callback has to run before the pages
 * are written or destroyed.
 */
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
    // The format prints the path without a newline, so the bytes read are the file name as they
    // stand. If the command prints nothing, the result is empty.
    if (FILE* pipe = popen("fc-match -f '%{file}' 'Noto Sans CJK JP' 2>/dev/null", "r")) {
        char buffer[512];
        while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) found.append(buffer, n);
        pclose(pipe);
    }
    return found;
}

// Two pages of 2048 x 2048 hold a few hundred labels or several screens of dialogue.
constexpr int kPageLimit = 2;

// A label changes every frame (a timer, a score) would grow the cache without end; past this
// many texts it starts over, which costs one frame of rasterising.
constexpr size_t kCacheLimit = 1024;

}  // namespace

size_t TextRenderer::KeyHash::operator()(const KeyView& k) const {
    // Key converts to KeyView, so a stored key and a view of the same text hash alike, as lookup
    // by view requires.
    size_t h = std::hash<std::string_view>{}(k.text);
    return h ^ (static_cast<size_t>(k.size) * 0x9e3779b97f4a7c15u) ^
           (static_cast<size_t>(k.maxWidth) << 20);
}

void TextRenderer::SetFontPath(std::string file) {
    FontOverride() = std::move(file);
}

std::string TextRenderer::FontPath() {
    if (!FontOverride().empty()) return FontOverride();
    static const std::string found = FindFont();
    return found;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::function<void()> beforePagesChange)
    : beforePagesChange_(std::move(beforePagesChange)), pages_(renderer, kPageLimit) {
    if (!TTF_WasInit() && TTF_Init() != 0)
        std::cerr << "text: cannot start SDL_ttf: " << TTF_GetError() << '\n';
}

TextRenderer::~TextRenderer() {
    // Forget calls beforePagesChange_, so whatever the callback uses must still be alive here.
    Forget();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

void TextRenderer::Forget() {
    beforePagesChange_();
    cache_.clear();
    pages_.Clear();
}

TTF_Font* TextRenderer::Font(int size) {
    if (auto it = fonts_.find(size); it != fonts_.end()) return it->second;
    std::string path = FontPath();
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFontIndex(path.c_str(), size, 0);
    if (!font && fonts_.empty())
        std::cerr << "text: no font (" << (path.empty() ? "none found" : path)
                  << "); texts draw as nothing\n";
    // A failed open is stored as null too, so the same size is not tried again.
    fonts_.emplace(size, font);
    return font;
}

// The reference holds until the next Forget, which a later LaidOut call can trigger, so finish
// with it before asking for another text.
const TextRenderer::Laid& TextRenderer::LaidOut(std::string_view text, int size, float maxWidth) {
    const KeyView key{size, static_cast<int>(maxWidth), text};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (cache_.size() >= kCacheLimit) Forget();

    // A text that finds the pages full starts them over, and itself with them.
    Laid laid;
    if (TTF_Font* font = Font(size)) {
        beforePagesChange_();
        if (!Rasterise(font, text, maxWidth, laid)) {
            Forget();
            // Lines added before the room ran out lost their regions with the pages, so the layout
            // starts from empty. If the second try falls short as well, the unplaced lines keep
            // their height but have no texture.
            laid = {};
            Rasterise(font, text, maxWidth, laid);
        }
    }
    return cache_.emplace(Key{key.size, key.maxWidth, std::string(text)}, std::move(laid))
        .first->second;
}

bool TextRenderer::Rasterise(TTF_Font* font, std::string_view text, float maxWidth, Laid& laid) {
    auto measure = [font](std::string_view run) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, std::string(run).c_str(), &w, &h);
        return static_cast<float>(w);
    };
    laid.lineHeight = static_cast<float>(TTF_FontLineSkip(font));
    bool room = true;
    for (const std::string& line : WrapLines(text, maxWidth, measure)) {
        TextureAtlas::Region region;
        if (SDL_Surface* s =
                line.empty() ? nullptr
                             : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})) {
            std::optional<TextureAtlas::Region> added = pages_.Add(s);
            room = room && added;
            if (added) region = *added;
            SDL_FreeSurface(s);
        }
        // Pushed even without an image, so a blank line keeps its place and height.
        laid.lines.push_back(region);
        laid.extent = {std::max(laid.extent.x, static_cast<float>(region.width)),
                       laid.extent.y + laid.lineHeight};
    }
    return room;
}

void TextRenderer::Layout(std::string_view text, Rect box, const TextStyle& style,
                          std::vector<Line>& lines) {
    const Laid& laid =
        LaidOut(text, static_cast<int>(std::lround(style.size)), style.wrap ? box.w : 0.0f);
    // 1. The block's top from the vertical alignment.
    float y = box.y;
    // With y 100, height 60 and a block 40 high, Middle starts at 110 and Bottom at 120. A block
    // taller than the box gets a negative offset and starts above it.
    if (style.vertical == VerticalAlign::Middle) y += (box.h - laid.extent.y) / 2.0f;
    if (style.vertical == VerticalAlign::Bottom) y += box.h - laid.extent.y;
    // 2. Each line placed across by the horizontal alignment.
    lines.clear();
    for (const TextureAtlas::Region& line : laid.lines) {
        const float w = static_cast<float>(line.width), h = static_cast<float>(line.height);
        float x = box.x;
        if (style.horizontal == HorizontalAlign::Center) x += (box.w - w) / 2.0f;
        if (style.horizontal == HorizontalAlign::Right) x += box.w - w;
        if (line.texture) lines.push_back({line, {x, y, w, h}});
        y += laid.lineHeight;
    }
}

Vector2 TextRenderer::Measure(std::string_view text, float size, float maxWidth) {
    // Shares LaidOut's cache, so measuring a text and then drawing it at the same size and wrap
    // width rasterises it once.
    return LaidOut(text, static_cast<int>(std::lround(size)), maxWidth).extent;
}

}  // namespace engine

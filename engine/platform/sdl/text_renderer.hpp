#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/texture_atlas.hpp"
#include "engine/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text through SDL2_ttf with one font that covers Korean, Japanese and Latin (Noto Sans CJK).
// Each laid-out text is rasterised once per (text, size, box width) into white line
// lines packed into a couple of atlas pages, so a screen of labels draws from one texture;
// colour and alpha come from the vertices, so a label that fades costs nothing new. Belongs
// to one SDL renderer, whose textures it makes.
class TextRenderer {
public:
    // `beforePagesChange` runs before new lines are written into the pages or the pages are
    // dropped, so drawings held back for batching go out while the pages are as they saw them.
    TextRenderer(SDL_Renderer* renderer, std::function<void()> beforePagesChange);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The font file for every renderer made afterwards (the app's --font). Unset, the font is
    // found among Debian's fonts-noto-cjk paths, then through fontconfig's fc-match.
    static void SetFontPath(std::string file);
    // The font that will be used; empty when none is found.
    static std::string FontPath();

    // The line images of the laid-out text and where each goes, in design pixels.
    struct Line {
        TextureAtlas::Region region;
        Rect box;
    };
    // Replaces the contents of `lines`; a caller that keeps the vector draws labels every
    // frame without allocating.
    void Layout(std::string_view text, Rect box, const TextStyle& style, std::vector<Line>& lines);
    Vector2 Measure(std::string_view text, float size, float maxWidth);

private:
    struct Laid {
        std::vector<TextureAtlas::Region> lines;  // an empty line has no texture
        Vector2 extent;
        float lineHeight = 0.0f;
    };
    // The cache's key: a text at a font size in a box width (0: unwrapped). Lookups pass a
    // view of the text, so a label drawn every frame builds no string to find its lines.
    struct KeyView {
        int size;
        int maxWidth;
        std::string_view text;
        bool operator==(const KeyView&) const = default;
    };
    struct Key {
        int size;
        int maxWidth;
        std::string text;
        operator KeyView() const { return {size, maxWidth, text}; }
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
    };

    TTF_Font* Font(int size);
    const Laid& LaidOut(std::string_view text, int size, float maxWidth);
    // False when the pages ran out of room part way.
    bool Rasterise(TTF_Font* font, std::string_view text, float maxWidth, Laid& laid);
    void Forget();

    std::function<void()> beforePagesChange_;
    TextureAtlas pages_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<Key, Laid, KeyHash, KeyEqual> cache_;
};

}  // namespace engine

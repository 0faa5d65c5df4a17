#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text through SDL2_ttf with one font that covers Korean, Japanese and Latin (Noto Sans CJK).
// Each laid-out text is rasterised once per (text, size, box width) into white line
// textures; colour and alpha come from the vertices, so a label that fades costs nothing
// new. Belongs to one SDL renderer, whose textures it makes.
class TextRenderer {
public:
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The font file for every renderer made afterwards (the app's --font). Unset, the font is
    // found among Debian's fonts-noto-cjk paths, then through fontconfig's fc-match.
    static void SetFontPath(std::string file);
    // The font that will be used; empty when none is found.
    static std::string FontPath();

    // The line textures of the laid-out text and where each goes, in design pixels.
    struct Line {
        SDL_Texture* texture;
        Rect box;
    };
    std::vector<Line> Layout(std::string_view text, Rect box, const TextStyle& style);
    Vector2 Measure(std::string_view text, float size, float maxWidth);

private:
    struct Laid {
        std::vector<SDL_Texture*> textures;
        std::vector<Vector2> sizes;  // of each line's texture
        Vector2 extent;
        float lineHeight = 0.0f;
    };
    TTF_Font* Font(int size);
    const Laid& LaidOut(std::string_view text, int size, float maxWidth);
    void Forget();

    SDL_Renderer* renderer_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Laid> cache_;
};

}  // namespace engine

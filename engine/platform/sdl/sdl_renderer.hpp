#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/text_renderer.hpp"
#include "engine/platform/sdl/texture_atlas.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/renderer.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

// The renderer over an SDL_Renderer: the window's GPU one or a software one into a surface.
// Design pixels are scaled into whatever the SDL renderer's output is, letterboxed; each
// Clear fits the design to the current output size, so a resized window needs no call.
// Does not own the SDL renderer; textures it loaded die with it.
//
// Images share a few atlas pages (and texts pages of their own), and consecutive triangles
// on the same page, blend and clip go to SDL as one draw: a battle frame of 300 sprites and 200
// limbs is a handful of draws instead of 500. That matters most where the "GPU" is a software GL
// driver (Mesa's llvmpipe under a bare X server), which pays about 50 µs for every switch
// of texture between draws.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Clear(Color color) override;
    TextureId LoadTexture(const std::string& pngFile) override;
    Vector2 TextureSize(TextureId texture) const override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void DrawText(std::string_view text, Rect box, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view text, float size, float maxWidth) override;
    void SetClip(std::optional<Rect> clip) override;
    void SetBlendMode(BlendMode mode) override;
    void Flush() override;

    // Where the design screen sits in the output; the window backend maps pointers with it.
    const Letterbox& letterbox() const { return letterbox_; }
    SDL_Renderer* sdl() const { return renderer_; }

protected:
    // SDL's software rasteriser works in 16.16 fixed point and overflows on triangles much
    // over a thousand pixels: a full-screen background would come out sheared along its
    // diagonal and a full-screen black square not at all. Its triangles are kept smaller, on
    // the screen and in the texture both (a 3000-texel arena drawn at a quarter of its size
    // crashed it).
    float maxTriangleExtent_ = 0.0f;  // 0: no limit

private:
    // Triangles waiting to go to SDL as one draw.
    struct Batch {
        SDL_Texture* texture = nullptr;
        Vector2 texels;  // the texture's size; (0, 0) without one
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // Appends triangles with texture coordinates mapped by uv * scale + offset.
    void Append(SDL_Texture* texture, Vector2 uvScale, Vector2 uvOffset,
                std::span<const Vertex> vertices, std::span<const int> indices);
    // Adds one triangle of batch vertices, halved along its longest edge until it fits the
    // rasteriser's limit.
    void AddTriangle(int a, int b, int c);

    SDL_Renderer* renderer_;
    Letterbox letterbox_;
    TextureAtlas atlas_;
    std::unordered_map<std::string, TextureId> byFile_;
    std::vector<TextureAtlas::Region> images_;  // TextureId - 1
    BlendMode blend_ = BlendMode::Alpha;
    Batch batch_;
    std::vector<TextRenderer::Line> lines_;  // kept between texts, so drawing one allocates nothing
    std::unique_ptr<TextRenderer> text_;
};

}  // namespace engine

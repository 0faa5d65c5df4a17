#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.hpp"
#include "engine/core/vector.hpp"

namespace engine {

// The design screen every drawing call is written against; the backend scales it into the
// real window or surface (see letterbox.hpp).
constexpr int kDesignWidth = 2160;
constexpr int kDesignHeight = 1080;

// A rectangle in design pixels, origin top left, y down.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
};

// One corner of drawn geometry: design pixels, a colour multiplied into the texture, and a
// texture coordinate 0..1 (ignored when nothing is textured).
struct Vertex {
    Vector2 position;
    Color color;
    Vector2 uv;
};

// A texture the renderer loaded; 0 is "no texture", which draws flat colour.
using TextureId = int;

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text is laid out in its box. With `wrap` off the text keeps its own line breaks
// only and may run past the box; with it on, lines break to fit the box width: at spaces
// for Latin, between any two characters for Korean and Japanese.
struct TextStyle {
    float size = 40.0f;  // pixel height of the font, design pixels
    Color color = Color::white();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
};

// How a drawing mixes with what is beneath it. Additive suits light: sparks and glows
// brighten what they cross, and a pile of them burns towards white.
enum class BlendMode { Alpha, Additive };

// The one drawing interface, in design pixels. Two backends implement it over SDL's
// renderer: the window's GPU renderer and a software renderer into a surface (screenshots,
// headless). Everything is alpha-blended unless SetBlendMode says otherwise.
//
// A backend may hold drawings back to send many at once; calls still paint in the order
// they were made, and Flush hands over whatever is held (RenderSystem::DrawFrame ends with it).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame: fills the whole design screen.
    virtual void Clear(Color color) = 0;

    // A PNG file, loaded on first use and kept; 0 when the file cannot be read (the
    // problem is reported once on stderr, and the sprite draws as nothing).
    virtual TextureId LoadTexture(const std::string& pngFile) = 0;
    // Width and height in texels; zero for 0 or an unknown id.
    virtual Vector2 TextureSize(TextureId texture) const = 0;

    // Triangles, three indices each, into `vertices`. texture 0 fills with vertex colour.
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    // Text laid out in `box` (see TextStyle). Glyph images are cached by the backend, so
    // drawing the same label every frame costs no new rasterising.
    virtual void DrawText(std::string_view text, Rect box, const TextStyle& style) = 0;
    // The size the text takes when laid out in a box `maxWidth` wide (0: no wrapping).
    virtual Vector2 MeasureText(std::string_view text, float size, float maxWidth) = 0;

    // Limits drawing to `clip` until the next call; nullopt draws everywhere again.
    virtual void SetClip(std::optional<Rect> clip) = 0;
    // Applies to everything drawn until the next call; a drawable that changes it puts
    // Alpha back when it is done.
    virtual void SetBlendMode(BlendMode mode) = 0;
    virtual void Flush() {}

    // Helpers over DrawTriangles.
    // A quad by its four corners in order top left, top right, bottom right, bottom left,
    // with the texture region `uv` (x, y, w, h in 0..1).
    void DrawQuad(TextureId texture, const Vector2 (&corners)[4], Rect uv, Color color);
    void DrawImage(TextureId texture, Rect destination, Rect uv, Color color);
    void FillRect(Rect rect, Color color);
};

}  // namespace engine

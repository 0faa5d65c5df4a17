#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Renderer;

// Lays text out exactly as the screens do (the renderer's font, size and wrapping) without
// a window, for checks that every line of the game fits the box that will show it.
class TextMeasurer {
public:
    TextMeasurer();
    ~TextMeasurer();
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;

    // The rows `text` takes at `size` in a box `width` wide; width 0: only its own newlines
    // break it.
    int Rows(std::string_view text, float size, float width);
    // The width of its widest row.
    float Width(std::string_view text, float size, float width = 0.0f);
    // The height of one row at `size`: a box shows as many rows as fit in its height.
    float RowHeight(float size);

private:
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine

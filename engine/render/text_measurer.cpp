#include "engine/render/text_measurer.hpp"

#include <cmath>

#include "engine/platform/sdl/software_renderer.hpp"

namespace engine {

// The measurer draws nothing: a small target holds no more than the renderer needs.
TextMeasurer::TextMeasurer() : renderer_(std::make_unique<SoftwareRenderer>(16, 16)) {}

TextMeasurer::~TextMeasurer() = default;

int TextMeasurer::Rows(std::string_view text, float size, float width) {
    const float row = RowHeight(size);
    if (text.empty() || row <= 0.0f) return 0;
    return static_cast<int>(std::lround(renderer_->MeasureText(text, size, width).y / row));
}

float TextMeasurer::Width(std::string_view text, float size, float width) {
    return renderer_->MeasureText(text, size, width).x;
}

float TextMeasurer::RowHeight(float size) {
    return renderer_->MeasureText("Ag", size, 0.0f).y;
}

}  // namespace engine

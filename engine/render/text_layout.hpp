#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The width of a run of UTF-8 text in design pixels, as the font measures it.
using TextMeasure = std::function<float(std::string_view)>;

// Breaks text into the lines that fit `maxWidth`. The text's own newlines always break.
// Latin and Korean break at spaces, and the spaces at a break vanish; Japanese breaks
// between any two characters, keeping its closing marks with the character before. A word
// wider than the whole box breaks between its characters.
// maxWidth 0 or less: only the text's own newlines break.
std::vector<std::string> WrapLines(std::string_view text, float maxWidth,
                                   const TextMeasure& measure);

}  // namespace engine

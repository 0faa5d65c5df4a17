#include "game/story/letter_text.hpp"

namespace {

// What is written before paragraph `i` of the document.
const char* Separator(int number, bool second, size_t i) {
    switch (number) {
        case 3:  // the order's signature stands apart
            if (i == 0) return "";
            return i == 8 ? "\n\n\n" : "\n\n";
        case 4:  // the report's heading, then a wide gap before its findings
            return i == 1 ? "\n\n\n" : "\n\n";
        case 6:  // a form: its blocks start at 1, 2, 5, 8 and 10, their lines close together
            if (i == 0) return "";
            return (i == 1 || i == 2 || i == 5 || i == 8 || i == 10) ? "\n\n" : "\n";
        case 7:
            if (second) return (i == 0 || i == 7) ? "\n" : "\n\n";
            if (i == 0) return "";
            return (i == 2 || i == 5) ? "\n" : "\n\n";
        default:  // the scorched letter and the appraisal: plain paragraphs
            return i == 0 ? "" : "\n\n";
    }
}

}  // namespace

std::string LetterText(int number, bool second, const std::vector<std::string>& paragraphs) {
    std::string text;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        text += Separator(number, second, i);
        text += paragraphs[i];
    }
    return text;
}

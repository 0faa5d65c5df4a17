#include "engine/render/text_layout.hpp"

namespace engine {

namespace {

// Bytes of the UTF-8 character starting with `lead`.
size_t CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    return 1;  // a stray continuation byte stands alone rather than eating its neighbours
}

char32_t CodePoint(std::string_view s) {
    auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
    switch (s.size()) {
        case 2:
            return (b(0) & 0x1f) << 6 | (b(1) & 0x3f);
        case 3:
            return (b(0) & 0x0f) << 12 | (b(1) & 0x3f) << 6 | (b(2) & 0x3f);
        case 4:
            return (b(0) & 0x07) << 18 | (b(1) & 0x3f) << 12 | (b(2) & 0x3f) << 6 | (b(3) & 0x3f);
        default:
            return b(0);
    }
}

// Kana, CJK ideographs and their punctuation: a line may end after any of them. Korean is
// printed with spaces between its words and breaks there, as Latin does ("오늘 밤은 | 조용하다",
// never "오늘 밤은 조 | 용하다"); only a word wider than the box breaks inside.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2e80 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) ||
           (c >= 0xff00 && c <= 0xffef);
}

// Closing marks that Japanese and Korean never put at the start of a line: 。、」』）！？ and
// their full-width kin stay with the character before them.
bool ClosesLine(char32_t c) {
    return c == 0x3001 || c == 0x3002 || c == 0x300d || c == 0x300f || c == 0xff09 || c == 0xff01 ||
           c == 0xff1f || c == 0xff0c || c == 0xff0e || c == 0x30fc;
}

// The pieces a line is built from: a word, a run of spaces, or one CJK character.
std::vector<std::string_view> Pieces(std::string_view paragraph) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    auto flush = [&](size_t end) {
        if (end > start) pieces.push_back(paragraph.substr(start, end - start));
        start = end;
    };
    for (size_t i = 0; i < paragraph.size();) {
        size_t n =
            std::min(CharLength(static_cast<unsigned char>(paragraph[i])), paragraph.size() - i);
        bool space = paragraph[i] == ' ';
        bool wasSpace = i > start && paragraph[i - 1] == ' ';
        char32_t c = CodePoint(paragraph.substr(i, n));
        if (ClosesLine(c) && start == i && !pieces.empty()) {
            std::string_view last = pieces.back();
            pieces.back() = std::string_view(last.data(), last.size() + n);
            start = i + n;
        } else if (BreaksAnywhere(c)) {
            flush(i);
            flush(i + n);
        } else if (i > start && space != wasSpace) {
            flush(i);
        }
        i += n;
    }
    flush(paragraph.size());
    return pieces;
}

std::string_view TrimTrailingSpaces(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

void WrapParagraph(std::string_view paragraph, float maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    auto fits = [&](std::string_view more) {
        return measure(std::string(TrimTrailingSpaces(line + std::string(more)))) <= maxWidth;
    };
    auto endLine = [&] {
        lines.emplace_back(TrimTrailingSpaces(line));
        line.clear();
    };
    for (std::string_view piece : Pieces(paragraph)) {
        // 1. Spaces that start a line vanish; a piece that fits joins the line.
        if (piece.front() == ' ' && line.empty() && !lines.empty()) continue;
        if (fits(piece)) {
            line += piece;
            continue;
        }
        // 2. Otherwise the line ends before it (the spaces of a break go with the break).
        if (!TrimTrailingSpaces(line).empty()) endLine();
        if (piece.front() == ' ') continue;
        // 3. A word wider than the box breaks between characters.
        for (size_t i = 0; i < piece.size();) {
            size_t n = std::min(CharLength(static_cast<unsigned char>(piece[i])), piece.size() - i);
            if (!line.empty() && !fits(piece.substr(i, n))) endLine();
            line += piece.substr(i, n);
            i += n;
        }
    }
    lines.emplace_back(TrimTrailingSpaces(line));
}

}  // namespace

std::vector<std::string> WrapLines(std::string_view text, float maxWidth,
                                   const TextMeasure& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? end : end - start);
        if (maxWidth > 0.0f)
            WrapParagraph(paragraph, maxWidth, measure, lines);
        else
            lines.emplace_back(paragraph);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine

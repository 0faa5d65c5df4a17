/*
 * Turns comma-separated text into typed rows. Load fetches a file's text, Read cuts it into lines
 * and then cells with the same Split, and Clean makes each cell an integer, a float or text. Lines
 * are cut before quotes are looked at, so a line break inside a quoted cell ends the row.
 */
#include "game/story/csv_reader.hpp"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/core/asset.hpp"

// In `a,"b,c",d` the first comma has two quotes after it and splits; the comma between b and c has
// one, so it stays in its cell.
const std::regex csvreader::SPLIT_RE(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
// The two-character breaks come first so that CR LF is one break; taken singly it would add an
// empty line and throw off the row numbers.
const std::regex csvreader::LINE_SPLIT_RE(R"(\r\n|\n\r|\n|\r)");
const char* const csvreader::TRIM_CHARS = "\"";

namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string WithoutSurroundingWhite(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && IsWhite(text[begin])) ++begin;
    while (end > begin && IsWhite(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// An optional sign, decimal digits and surrounding white space; out of range is no integer.
bool ReadsAsInt(const std::string& text, int& value) {
    std::string s = WithoutSurroundingWhite(text);
    const bool plus = !s.empty() && s[0] == '+';
    if (plus) s.erase(0, 1);
    // from_chars accepts no leading plus, hence the removal above; without the second test "+-5"
    // would then read as -5.
    if (s.empty() || (plus && s[0] == '-')) return false;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size();
}

// Decimal notation with a point and an optional exponent ("1.5", "-.5", "2e3"); never the
// words "inf" or "nan" and never hexadecimal, so such dialogue stays text.
bool ReadsAsFloat(const std::string& text, float& value) {
    static const std::regex decimal(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    std::string s = WithoutSurroundingWhite(text);
    if (!std::regex_match(s, decimal)) return false;
    if (s[0] == '+') s.erase(0, 1);
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    return error == std::errc{} && end == s.data() + s.size();
}

}  // namespace

std::vector<std::string> csvreader::Split(const std::string& text, const std::regex& separator) {
    std::vector<std::string> pieces;
    auto begin = text.cbegin();
    for (std::sregex_iterator match(text.cbegin(), text.cend(), separator), end; match != end;
         ++match) {
        pieces.emplace_back(begin, (*match)[0].first);
        begin = (*match)[0].second;
    }
    pieces.emplace_back(begin, text.cend());
    return pieces;
}

CsvValue csvreader::Clean(const std::string& cell) {
    std::string text = cell;
    // In a cell of nothing but quotes both searches find nothing: this erase clears the text, and
    // for the next one npos + 1 wraps to 0, which is harmless on an empty string.
    text.erase(0, text.find_first_not_of(TRIM_CHARS));
    text.erase(text.find_last_not_of(TRIM_CHARS) + 1);
    std::erase(text, '\\');
    // The integer test goes first because the float pattern matches "12" too. A whole number too
    // large for an int, such as 3000000000, becomes a float.
    if (int i; ReadsAsInt(text, i)) return i;
    if (float f; ReadsAsFloat(text, f)) return f;
    return text;
}

std::vector<CsvRow> csvreader::Read(const TextAsset& t) {
    // 1. an empty list.
    std::vector<CsvRow> rows;
    // 2. lines; a header alone is no table.
    const std::vector<std::string> lines = Split(t.text, LINE_SPLIT_RE);
    if (lines.size() < 2) return rows;
    // 3. the header, untrimmed: `"EventNum"` with its quotes is not the column EventNum.
    const std::vector<std::string> header = Split(lines[0], SPLIT_RE);
    // 4. every line with a first cell.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Split(lines[i], SPLIT_RE);
        // Only a truly empty first cell skips the line; a quoted empty one is still two characters
        // long here and keeps its row.
        if (cells.empty() || cells[0].empty()) continue;
        CsvRow row;
        row.line = static_cast<int>(i) + 1;
        // A short line leaves its missing columns out of the map, and cells beyond the header are
        // dropped.
        for (size_t j = 0; j < header.size() && j < cells.size(); ++j)
            row.cells[header[j]] = Clean(cells[j]);
        rows.push_back(std::move(row));
    }
    // 5.
    return rows;
}

std::vector<CsvRow> csvreader::Read(const std::string& file) {
    std::optional<TextAsset> table = Load(file);
    return table ? Read(*table) : std::vector<CsvRow>{};
}

std::optional<TextAsset> csvreader::Load(const std::string& file) {
    std::ifstream in(engine::ContentRoots::data() + "/" + file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return TextAsset{file, text.str()};
}

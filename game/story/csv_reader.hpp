#pragma once

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <variant>
#include <vector>

// A cell after cleaning: an integer when it reads as one, else a number, else text. So a
// line of dialogue made only of digits ("12") arrives as the integer 12, not as text.
using CsvValue = std::variant<int, float, std::string>;

// One data row: cells by column name, and where the row stood in its file for reports.
struct CsvRow {
    int line = 0;  // 1-based; the header is line 1
    std::map<std::string, CsvValue> cells;
};

// A table's text together with the name it is known by in reports ("KoreanLobyText").
struct TextAsset {
    std::string name;
    std::string text;
};

// Reads comma-separated tables as the dialogue writers author them: the first line names
// the columns, every further line is a row. Deliberately plain: a quoted cell keeps its
// commas, but a doubled quote inside stays doubled and every backslash is dropped, so the
// writers never escape anything.
class csvreader {
public:
    // A comma outside double quotes: the rest of the line holds an even number of quotes.
    static const std::regex SPLIT_RE;
    // Line breaks, tried in this order at each position: CR LF, LF CR, LF, CR.
    static const std::regex LINE_SPLIT_RE;
    // Stripped from both ends of every cell.
    static const char* const TRIM_CHARS;

    // The rows of the table in file order; empty when there is no row after the header.
    static std::vector<CsvRow> Read(const TextAsset& t);
    // Reads the file `file` under the content root ("dialogue/KoreanLobyText.csv"); a file
    // that cannot be read gives no rows.
    static std::vector<CsvRow> Read(const std::string& file);
    // The text of the file `file` under the content root, named after it; nothing when it
    // cannot be read.
    static std::optional<TextAsset> Load(const std::string& file);

    // The pieces of `text` between the matches of `separator`, empty pieces included, as a
    // split that keeps "a,,b," as four cells.
    static std::vector<std::string> Split(const std::string& text, const std::regex& separator);
    // Removes the quotes at both ends and every backslash, then types what is left.
    static CsvValue Clean(const std::string& cell);
};

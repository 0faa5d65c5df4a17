#include "game/story/csv_reader.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SplitCase {
    const char* line;
    std::vector<std::string> cells;
};

// The comma pattern: a comma counts only when the rest of the line holds an even number of
// quotes, so commas inside a quoted cell stay in it and a stray quote swallows the commas
// before it.
TEST(CsvReaderSplit, CutsALineAtTheCommasOutsideQuotes) {
    const SplitCase cases[] = {
        {"1,0,Veyla,Hello", {"1", "0", "Veyla", "Hello"}},
        {"1,0,Veyla,\"Mom, where are you?\"", {"1", "0", "Veyla", "\"Mom, where are you?\""}},
        {"a,,b,", {"a", "", "b", ""}},
        {"", {""}},
        {"\"a,b\",\"c,d\"", {"\"a,b\"", "\"c,d\""}},
        {"x,\"say \"\"hi\"\", then go\"", {"x", "\"say \"\"hi\"\", then go\""}},
        {"a,b\",c", {"a,b\"", "c"}},  // an odd quote: the comma before it lies "inside"
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(csvreader::Split(c.line, csvreader::SPLIT_RE), c.cells) << c.line;
}

TEST(CsvReaderSplit, EveryKindOfLineBreakEndsALine) {
    EXPECT_EQ(csvreader::Split("a\r\nb\nc\rd\n\re", csvreader::LINE_SPLIT_RE),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    // CR LF is tried first, so a blank line between CR LF rows is one empty line.
    EXPECT_EQ(csvreader::Split("a\r\n\r\nb", csvreader::LINE_SPLIT_RE),
              (std::vector<std::string>{"a", "", "b"}));
}

struct CleanCase {
    const char* cell;
    CsvValue value;
};

TEST(CsvReaderClean, StripsEndQuotesAndBackslashesThenTypes) {
    const CleanCase cases[] = {
        {"12", 12},
        {" -7 ", -7},
        {"+3", 3},
        {"\"12\"", 12},
        {"1.5", 1.5f},
        {"-.25", -0.25f},
        {"3000000000", 3e9f},  // too big for an integer, still a number
        {"+-5", std::string("+-5")},
        {"inf", std::string("inf")},
        {"0x10", std::string("0x10")},
        {"\"Mom, where?\"", std::string("Mom, where?")},
        {"\"\"\"quoted\"\"\"", std::string("quoted")},
        {"say \"\"hi\"\" twice", std::string("say \"\"hi\"\" twice")},  // inner ones stay
        {"C:\\dolls\\bear", std::string("C:dollsbear")},
        {"\"", std::string("")},
    };
    for (const CleanCase& c : cases) EXPECT_EQ(csvreader::Clean(c.cell), c.value) << c.cell;
}

TEST(CsvReaderRead, GivesTypedRowsByColumnWithTheirLines) {
    const auto rows = csvreader::Read(
        TextAsset{"t",
                  "EventNum,SpeakNum,Speaker,Speak\r\n1,0,Veyla,\"Hi, Mom\"\r\n\r\n,9,skipped,x\n"
                  "2,1,Mom\rextra,1,a,b,c,d\r\n3,0,a,b,c\n"});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[0].cells.at("EventNum"), CsvValue(1));
    EXPECT_EQ(rows[0].cells.at("Speak"), CsvValue(std::string("Hi, Mom")));
    // A row shorter than the header lacks the rest; a longer one drops its extra cells.
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(rows[1].cells.size(), 3u);
    EXPECT_EQ(rows[2].cells.at("EventNum"), CsvValue(std::string("extra")));
    EXPECT_EQ(rows[3].cells.size(), 4u);
}

TEST(CsvReaderRead, AHeaderAloneOrNothingGivesNoRows) {
    EXPECT_TRUE(csvreader::Read(TextAsset{"t", "EventNum,SpeakNum,Speaker,Speak"}).empty());
    EXPECT_TRUE(csvreader::Read(TextAsset{"t", "EventNum,SpeakNum,Speaker,Speak\r\n"}).empty());
    EXPECT_TRUE(csvreader::Read(TextAsset{"t", ""}).empty());
}

TEST(CsvReaderRead, HeaderCellsAreNamesAsWrittenAndTheLaterTwinWins) {
    const auto rows = csvreader::Read(TextAsset{"t", "\"EventNum\",Speak,Speak\n1,first,second"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].cells.count("EventNum"), 0u);
    EXPECT_EQ(rows[0].cells.at("\"EventNum\""), CsvValue(1));
    EXPECT_EQ(rows[0].cells.at("Speak"), CsvValue(std::string("second")));
}

}  // namespace

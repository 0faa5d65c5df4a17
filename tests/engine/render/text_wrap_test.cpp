/*
 * Checks how WrapLines breaks text, using a measuring function with fixed character widths so that
 * each expected break can be counted by hand. One test compares exact lines for small texts; the
 * other runs a sentence of mixed scripts through several widths and checks only the upper bound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text_layout.hpp"

namespace {

using Lines = std::vector<std::string>;

// 10 pixels a Latin character, 20 a Korean or Japanese one (any multi-byte character), like a
// monospaced font with full-width CJK.
float Measure(std::string_view s) {
    float w = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and
        // count as Latin. Of a multi-byte UTF-8 character only the lead byte adds width, since
        // continuation bytes (10xxxxxx) match neither branch.
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80)
            w += 10;
        else if ((c & 0xc0) != 0x80)
            w += 20;
    }
    return w;
}

TEST(TextWrap, BreaksLinesToFitTheBox) {
    struct Case {
        const char* what;
        std::string text;
        float width;
        Lines lines;
    };
    // For example, "the doll" measures 80 and " sleeps" would make it 150, over the box of 100. In
    // the closing mark case four characters fill the 80 exactly, so the last of them moves down
    // with the mark.
    const Case cases[] = {
        {"English breaks at spaces, which vanish at the break",
         "the doll sleeps in the bed",
         100,
         {"the doll", "sleeps in", "the bed"}},
        {"a line that fits stays whole", "good night", 100, {"good night"}},
        {"a word wider than the box breaks between letters",
         "abcdefghijkl",
         50,
         {"abcde", "fghij", "kl"}},
        {"a Korean word wider than the box breaks between characters",
         "베일라는잠들었다",
         100,
         {"베일라는잠", "들었다"}},
        {"Korean breaks at the spaces between its words",
         "오늘 밤은 조용하다",
         110,
         {"오늘 밤은", "조용하다"}},
        {"Japanese breaks between characters",
         "おやすみなさいませ",
         80,
         {"おやすみ", "なさいま", "せ"}},
        {"a closing mark never starts a line", "おやすみ。", 80, {"おやす", "み。"}},
        {"the text's own newlines always break", "one\ntwo words", 1000, {"one", "two words"}},
        {"no width: only the text's own newlines",
         "a very long line\nb",
         0,
         {"a very long line", "b"}},
        {"an empty text is one empty line", "", 100, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::WrapLines(c.text, c.width, Measure), c.lines) << c.what;
}

TEST(TextWrap, NoLineIsWiderThanTheBox) {
    const std::string text =
        "Veyla counts the stars until morning, 베일라는 아침까지 별을 센다, "
        "ベイラは朝まで星を数える.";
    // Every width here holds at least one 20-pixel character; a narrower box could not keep the
    // bound. At 60, "morning," (80) has to break inside the word.
    for (float width : {60.0f, 130.0f, 290.0f})
        for (const std::string& line : engine::WrapLines(text, width, Measure))
            EXPECT_LE(Measure(line), width) << '"' << line << "\" at " << width;
}

}  // namespace

#include "engine/render/text_measurer.hpp"

#include <gtest/gtest.h>

namespace {

// The measurer lays text out with the screens' own font and wrapping, so its rows are the
// rows a player sees.
TEST(TextMeasurerTest, RowsFollowTheBoxWidthAndTheTextsOwnBreaks) {
    engine::TextMeasurer measure;
    const float row = measure.RowHeight(52.0f);
    ASSERT_GT(row, 52.0f * 0.9f);
    EXPECT_GT(measure.RowHeight(104.0f), row * 1.8f);

    EXPECT_EQ(measure.Rows("", 52.0f, 1250.0f), 0);
    EXPECT_EQ(measure.Rows("Good morning, Veyla.", 52.0f, 1250.0f), 1);
    EXPECT_EQ(measure.Rows("Good morning,\nVeyla.", 52.0f, 1250.0f), 2);
    // Latin breaks at spaces; Japanese between characters, so 48 full-width characters fill
    // two rows of a box 24 characters wide and a 49th starts a third.
    EXPECT_EQ(measure.Rows("one two three four five six", 52.0f, 200.0f), 4);
    const std::string ja48 = [] {
        std::string s;
        for (int i = 0; i < 48; ++i) s += "あ";
        return s;
    }();
    const float wide = measure.Width("あ", 52.0f) * 24.0f + 1.0f;
    EXPECT_EQ(measure.Rows(ja48, 52.0f, wide), 2);
    EXPECT_EQ(measure.Rows(ja48 + "あ", 52.0f, wide), 3);
    EXPECT_EQ(measure.Rows(ja48, 52.0f, 0.0f), 1);  // no width: only its own breaks
}

}  // namespace

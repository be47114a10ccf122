#include "dashboard/Keyboard.h"

#include <gtest/gtest.h>

TEST(KeyboardLayout, Shapes)
{
    const auto& ansi = KeyboardLayout::ansi();
    const auto& iso = KeyboardLayout::iso();
    ASSERT_EQ(ansi.size(), 78u);
    ASSERT_EQ(iso.size(), 79u);
    for (const auto* spots : {&ansi, &iso})
        for (std::size_t i = 0; i < spots->size(); ++i)
            EXPECT_EQ((*spots)[i].id, int(i));

    auto spotOf = [](const std::vector<KeySpot>& spots, int code) {
        return *std::find_if(spots.begin(), spots.end(), [code](const KeySpot& s) { return s.code == code; });
    };
    EXPECT_EQ(spotOf(iso, 36).bounds(), QRectF(13.5, 1.6, 1.5, 2.0));
    EXPECT_EQ(spotOf(iso, 36).rects.size(), 2);
    EXPECT_EQ(spotOf(ansi, 36).bounds(), QRectF(12.75, 2.6, 2.25, 1.0));
    EXPECT_EQ(spotOf(ansi, 50).bounds(), QRectF(0, 0.6, 1, 1));   // left of 1
    EXPECT_EQ(spotOf(iso, 10).bounds(), QRectF(0, 0.6, 1, 1));
    EXPECT_EQ(spotOf(iso, 50).bounds(), QRectF(1.25, 3.6, 1, 1));  // beside left shift
    EXPECT_EQ(spotOf(ansi, 126).bounds(), QRectF(13, 4.6, 1, 0.5));

    // Where each row ends.
    auto rowEnd = [](const std::vector<KeySpot>& spots, double y) {
        double end = 0;
        for (const auto& s : spots)
            for (const auto& r : s.rects)
                if (qFuzzyCompare(r.y() + 1, y + 1) && s.code != 36 && s.code < 123)  // not Return, not arrows
                    end = std::max(end, r.right());
        return end;
    };
    for (double y : {0.0, 0.6, 3.6}) {
        EXPECT_DOUBLE_EQ(rowEnd(ansi, y), 15) << y;
        EXPECT_DOUBLE_EQ(rowEnd(iso, y), 15) << y;
    }
    EXPECT_DOUBLE_EQ(rowEnd(ansi, 1.6), 15);
    EXPECT_DOUBLE_EQ(rowEnd(ansi, 2.6), 12.75);  // then Return, 2.25 wide
    EXPECT_DOUBLE_EQ(rowEnd(iso, 1.6), 13.5);
    EXPECT_DOUBLE_EQ(rowEnd(iso, 2.6), 13.75);
    EXPECT_DOUBLE_EQ(rowEnd(iso, 4.6), 12);
    EXPECT_FALSE(ansi[13].code.has_value());  // the blank end of the function row
}

#include "ThemeFixture.h"

#include "ui/MiniBars.h"

TEST(MiniBars, Columns)
{
    auto columns = MiniBars::columns({0, 5, 10}, 100, 20);
    ASSERT_EQ(columns.size(), 3);
    EXPECT_DOUBLE_EQ(columns[0].rect.height(), 3);
    EXPECT_TRUE(columns[0].empty);
    EXPECT_DOUBLE_EQ(columns[1].rect.height(), 10);
    EXPECT_DOUBLE_EQ(columns[1].opacity, 0.5);
    EXPECT_DOUBLE_EQ(columns[2].rect.height(), 20);
    EXPECT_DOUBLE_EQ(columns[2].opacity, 1.0);
    // Equal widths after the 3 px gaps, standing on the bottom.
    EXPECT_DOUBLE_EQ(columns[0].rect.width(), (100 - 6) / 3.0);
    EXPECT_DOUBLE_EQ(columns[2].rect.right(), 100);
    EXPECT_DOUBLE_EQ(columns[1].rect.bottom(), 20);

    columns = MiniBars::columns({1, 1, 1}, 30, 20);
    for (const auto& column : columns)
        EXPECT_DOUBLE_EQ(column.rect.height(), 20);  // the top is 1
    EXPECT_DOUBLE_EQ(columns[2].opacity, 1.0);

    columns = MiniBars::columns({1, 100}, 30, 20);
    EXPECT_DOUBLE_EQ(columns[0].rect.height(), 4);  // not 0.2
    EXPECT_TRUE(MiniBars::columns({}, 30, 20).isEmpty());
}

struct MiniBarsRender : RenderTest {};

TEST_P(MiniBarsRender, NoValuesStillTakeTheHeight)
{
    MiniBars empty(theme, {}, &Palette::accent, 20);
    const QImage image = render(empty, QSize(40, 20));
    EXPECT_EQ(empty.height(), 20);
    EXPECT_TRUE(inkBounds(image).isEmpty());

    MiniBars bars(theme, {0, 5, 10}, &Palette::accent, 20);
    const QImage drawn = render(bars, QSize(100, 20));
    const QColor last = pixelAt(drawn, {90, 10});
    EXPECT_TRUE(near(last, colorOf(&Palette::accent), 6));
    EXPECT_NEAR(pixelAt(drawn, {50, 15}).alphaF(), 0.5, 0.02);
}

VANTEL_RENDER_CASES(MiniBarsRender);

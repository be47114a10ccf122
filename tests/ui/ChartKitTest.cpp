#include "ui/ChartKit.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(ChartKit, NiceCeiling)
{
    const std::pair<double, double> cases[] = {{0, 10},    {7, 10},     {12, 20},    {20, 20},  {21, 25},
                                               {26, 50},   {51, 100},   {1234, 2000}, {2600, 5000}, {1, 1},
                                               {0.3, 0.5}, {-4, 10},    {1e6, 1e6}};
    for (const auto& [x, expected] : cases)
        EXPECT_DOUBLE_EQ(ChartKit::niceCeiling(x), expected) << x;
    EXPECT_EQ(ChartKit::niceCeiling(std::nan("")), 10);
    EXPECT_EQ(ChartKit::niceCeiling(std::numeric_limits<double>::infinity()), 10);
}

TEST(ChartKit, NiceMarksAreAboutFourRoundSteps)
{
    using Marks = QList<double>;
    EXPECT_EQ(ChartKit::niceMarks(11), (Marks{0, 5, 10}));
    EXPECT_EQ(ChartKit::niceMarks(12.1), (Marks{0, 5, 10}));
    EXPECT_EQ(ChartKit::niceMarks(100), (Marks{0, 25, 50, 75, 100}));
    EXPECT_EQ(ChartKit::niceMarks(2750.0), (Marks{0, 1000, 2000}));
    EXPECT_EQ(ChartKit::niceMarks(4400), (Marks{0, 2000, 4000}));
    EXPECT_TRUE(ChartKit::niceMarks(0).isEmpty());
    EXPECT_TRUE(ChartKit::niceMarks(std::nan("")).isEmpty());
    for (const double top : {11.0, 57.2, 880.0, 13'200.0, 1.1e6}) {
        const Marks marks = ChartKit::niceMarks(top);
        EXPECT_GE(marks.size(), 3) << top;
        EXPECT_LE(marks.size(), 5) << top;
        EXPECT_LE(marks.last(), top) << top;
    }
}

// Every hit test of the charts: columns, the card's side and grid cells.
TEST(ChartKit, HitTests)
{
    struct Column {
        double x, left, width;
        qsizetype count;
        std::optional<int> expected;
    };
    const Column columns[] = {
        {39, 40, 640, 24, std::nullopt},  // the axis column
        {40, 40, 640, 24, 0},
        {64.9, 40, 640, 24, 0},
        {65, 40, 640, 24, 1},
        {639.9, 40, 640, 24, 23},
        {900, 40, 640, 24, 23},           // past the last column: the last one
        {100, 40, 640, 0, std::nullopt},  // no columns: no slot, no division by zero
        {100, 40, 30, 24, std::nullopt},  // narrower than its axis column
        {std::nan(""), 40, 640, 24, std::nullopt},
    };
    for (const auto& c : columns)
        EXPECT_EQ(ChartKit::column(c.x, c.left, c.width, c.count), c.expected) << c.x << " " << c.count;
    EXPECT_EQ(ChartKit::slotWidth(640, 40, 0), 0);
    EXPECT_EQ(ChartKit::slotWidth(-5, 40, 24), 0);

    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(ChartKit::cardSide(i, 24), i < 12 ? ChartKit::Side::right : ChartKit::Side::left) << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(ChartKit::cardSide(i, 7), i < 3 ? ChartKit::Side::right : ChartKit::Side::left) << i;

    // Cells 20 wide and 18 high with 3 between them, from (44, 22).
    const QPointF origin(44, 22);
    using Cell = ChartKit::Cell;
    const std::pair<QPointF, std::optional<Cell>> cells[] = {
        {{44, 22}, Cell{0, 0}},
        {{65.5, 30}, Cell{0, 0}},           // in the gap right of the first cell
        {{50, 41.5}, Cell{0, 0}},           // in the gap below it
        {{67, 43}, Cell{1, 1}},
        {{43.9, 30}, std::nullopt},         // the label column
        {{50, 21.9}, std::nullopt},         // the hour strip
        {{44 + 24 * 23, 30}, std::nullopt}, // past the last column
        {{50, 22 + 7 * 21}, std::nullopt},  // past the last row
    };
    for (const auto& [p, expected] : cells)
        EXPECT_EQ(ChartKit::gridCell(p, origin, 20, 18, 3, 7, 24), expected) << p.x() << "," << p.y();
    EXPECT_FALSE(ChartKit::gridCell({50, 30}, origin, 0, 18, 0, 7, 24));
}

TEST(ChartKit, FittedKeepsThingsInside)
{
    EXPECT_DOUBLE_EQ(ChartKit::fitted(300, 100, 0, 600), 250);
    EXPECT_DOUBLE_EQ(ChartKit::fitted(580, 100, 0, 600), 500);  // near the right edge
    EXPECT_DOUBLE_EQ(ChartKit::fitted(10, 100, 0, 600), 0);
    EXPECT_DOUBLE_EQ(ChartKit::fitted(50, 800, 0, 600), 0);     // wider than the room
}

TEST(ChartKit, HatchStaysInsideItsPathAndLeavesThePainterAsItWas)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QPainterPath path;
    path.addRect(QRectF(10, 10, 20, 20));
    ChartKit::hatch(painter, path, QColor(0, 0, 0, 56), QColor(0, 0, 0, 191), 1.2, 4);
    EXPECT_FALSE(painter.hasClipping());
    painter.end();
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 10 && y < 30;
            if (!inside)
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            else if (qAlpha(image.pixel(x, y)) > 100)
                ++inked;
        }
    // The lines darken a good share of the square, the fill alone would not.
    EXPECT_GT(inked, 60);
    EXPECT_LT(inked, 400);
}

TEST(ChartKit, EmptyBarsDrawNothing)
{
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ChartKit::fillBar(painter, QRectF(5, 20, 8, 0), Qt::black, 3);
    ChartKit::fillBar(painter, QRectF(5, 5, -2, 10), Qt::black, 3);
    painter.end();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0);
}

#include "ThemeFixture.h"

#include "ui/RankedRow.h"

struct RankedRowRender : RenderTest {};

TEST_P(RankedRowRender, Columns)
{
    auto* middle = new QWidget;
    RankedRow row(theme, 3, QStringLiteral("999"), QStringLiteral("9%"), new QWidget, middle);
    auto* bare = new QWidget;
    RankedRow noShare(theme, 3, QStringLiteral("1.5k"), std::nullopt, new QWidget, bare);
    render(row, QSize(400, 24));
    render(noShare, QSize(400, 24));
    EXPECT_EQ(row.height(), 24);
    EXPECT_EQ(row.countText(), "999");
    EXPECT_EQ(noShare.countText(), "1.5k");
    // Rank 18 + label 100 + three gaps before the middle part.
    EXPECT_EQ(middle->x(), 18 + 8 + 100 + 8);
    EXPECT_EQ(middle->width(), 400 - (18 + 100 + 44 + 40) - 4 * 8);
    EXPECT_EQ(bare->width(), middle->width() + 40 + 8);  // no share column, no gap before it
}

TEST(FittingRows, Count)
{
    struct Row {
        qreal height;
        int rows;
    };
    const Row rows[] = {{0, 1}, {55.9, 1}, {56, 2}, {87.9, 2}, {88, 3}, {-10, 1}, {1000, 31}};
    for (const Row& row : rows)
        EXPECT_EQ(FittingRows::rowCount(row.height, 24, 8), row.rows) << row.height;
    EXPECT_EQ(FittingRows::rowCount(100, 0, 0), 1);
    EXPECT_EQ(FittingRows::rowCount(100, -4, 2), 1);
    EXPECT_EQ(FittingRows::rowCount(std::nan(""), 24, 8), 1);
    EXPECT_EQ(FittingRows::rowCount(std::numeric_limits<double>::infinity(), 24, 8), 1);
}

TEST(FittingRows, RebuildsItsContentWhenTheCountChanges)
{
    QList<int> asked;
    FittingRows rows(24, 8, [&](int count) {
        asked << count;
        return new QWidget;
    });
    rows.setAttribute(Qt::WA_DontShowOnScreen);
    rows.show();  // resizes reach a shown widget at once
    rows.resize(300, 100);
    rows.resize(300, 110);  // still 3 rows: nothing rebuilt
    rows.resize(300, 40);
    EXPECT_EQ(asked, (QList<int>{1, 3, 1}));
    EXPECT_EQ(rows.rows(), 1);
}

VANTEL_RENDER_CASES(RankedRowRender);

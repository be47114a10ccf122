#include "ThemeFixture.h"

#include "ui/Bar.h"

TEST(Bar, FilledLength)
{
    struct Row {
        qreal fraction, minimum, width, expected;
    };
    const Row rows[] = {
        {0, 0, 200, 0}, {0, 6, 200, 6}, {0.01, 6, 200, 6}, {0.5, 6, 200, 100},
        {1.7, 0, 200, 200}, {-0.3, 0, 200, 0}, {1, 0, 200, 200},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(Bar::filledLength(row.fraction, row.minimum, row.width), row.expected)
            << row.fraction << " " << row.minimum;
}

TEST(Bar, TheFilledPartStartsAtTheLeadingEdge)
{
    struct Row {
        Qt::LayoutDirection direction;
        qreal length;
        QRectF part;
    };
    const QRectF track(10, 4, 200, 6);
    const Row rows[] = {
        {Qt::LeftToRight, 50, QRectF(10, 4, 50, 6)},  {Qt::RightToLeft, 50, QRectF(160, 4, 50, 6)},
        {Qt::RightToLeft, 200, QRectF(10, 4, 200, 6)}, {Qt::RightToLeft, 0, QRectF(210, 4, 0, 6)},
        {Qt::RightToLeft, 260, QRectF(10, 4, 200, 6)}, {Qt::LeftToRight, -5, QRectF(10, 4, 0, 6)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Bar::filledPart(track, row.length, row.direction), row.part) << row.length << " " << int(row.direction);
}

struct BarRender : RenderTest {};

TEST_P(BarRender, StubAtTheLeftOverTheTrack)
{
    const QColor accent = colorOf(&Palette::accent), track = colorOf(&Palette::track);
    Bar stub(theme, 0, &Palette::accent, 6);
    QImage image = render(stub, QSize(200, 6));
    EXPECT_TRUE(near(pixelAt(image, {3, 3}), accent, 6));
    EXPECT_TRUE(near(pixelAt(image, {20, 3}), track, 6));
    EXPECT_LT(pixelAt(image, {0.2, 0.2}).alpha(), 40);  // rounded with half the height

    Bar bare(theme, 0, &Palette::accent, 0);
    image = render(bare, QSize(200, 6));
    EXPECT_TRUE(near(pixelAt(image, {3, 3}), track, 6));

    Bar over(theme, 1.7, &Palette::accent);
    image = render(over, QSize(200, 6));
    EXPECT_TRUE(near(pixelAt(image, {196, 3}), accent, 6));
}

TEST_P(BarRender, RightToLeftFillsFromTheRight)
{
    const QColor accent = colorOf(&Palette::accent), track = colorOf(&Palette::track);
    Bar bar(theme, 0.25, &Palette::accent);
    bar.setLayoutDirection(Qt::RightToLeft);
    const QImage image = render(bar, QSize(200, 6));
    EXPECT_TRUE(near(pixelAt(image, {190, 3}), accent, 6));
    EXPECT_TRUE(near(pixelAt(image, {10, 3}), track, 6));
}

TEST_P(BarRender, ProgressBarIsFivePixelsHigh)
{
    ProgressBar bar(theme, 0, &Palette::accent);
    EXPECT_EQ(bar.minimumHeight(), 5);
    EXPECT_EQ(bar.maximumHeight(), 5);
    const QImage image = render(bar, QSize(120, 5));
    EXPECT_TRUE(near(pixelAt(image, {2.5, 2.5}), colorOf(&Palette::track), 6));
}

VANTEL_RENDER_CASES(BarRender);

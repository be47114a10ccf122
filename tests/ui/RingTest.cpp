#include "ThemeFixture.h"

#include "ui/Ring.h"

struct RingRender : RenderTest {
    // The ring's line at an angle (0 = top, clockwise), in logical pixels of a 50 px ring.
    QColor lineAt(const QImage& image, qreal degrees) const
    {
        const qreal centre = (50 + 6) / 2.0, radius = 25, a = qDegreesToRadians(degrees);
        return pixelAt(image, {centre + radius * std::sin(a), centre - radius * std::cos(a)});
    }
};

TEST_P(RingRender, ArcFromTheTopClockwise)
{
    const QColor accent = colorOf(&Palette::accent), track = colorOf(&Palette::track);
    Ring quarter(theme, 0.25, &Palette::accent, 6, 50);
    EXPECT_EQ(quarter.sizeHint(), QSize(56, 56));  // room for the outer half of the line
    QImage image = render(quarter);
    EXPECT_TRUE(near(lineAt(image, 45), accent, 6));
    EXPECT_TRUE(near(lineAt(image, 135), track, 6));
    EXPECT_TRUE(near(lineAt(image, 270), track, 6));

    Ring empty(theme, 0, &Palette::accent, 6, 50);
    image = render(empty);
    for (qreal degrees : {10.0, 90.0, 200.0})
        EXPECT_TRUE(near(lineAt(image, degrees), track, 6));
    Ring negative(theme, -0.5, &Palette::accent, 6, 50);
    image = render(negative);
    EXPECT_TRUE(near(lineAt(image, 3), track, 6));

    Ring full(theme, 1.7, &Palette::accent, 6, 50);
    image = render(full);
    for (qreal degrees : {10.0, 90.0, 200.0, 350.0})
        EXPECT_TRUE(near(lineAt(image, degrees), accent, 6));
}

TEST(Ring, ProgressIsClamped)
{
    EXPECT_EQ(Ring::filled(-1), 0);
    EXPECT_EQ(Ring::filled(0.4), 0.4);
    EXPECT_EQ(Ring::filled(3), 1);
    EXPECT_EQ(Ring::filled(std::nan("")), 0);
}

TEST_P(RingRender, LabelInTheMiddle)
{
    auto* label = new QWidget;
    label->setFixedSize(20, 10);
    Ring ring(theme, 0.5, &Palette::accent, 6, 50, label);
    render(ring);
    EXPECT_EQ(label->geometry().center(), QRect(0, 0, 56, 56).center());
}

VANTEL_RENDER_CASES(RingRender);

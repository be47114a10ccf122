#include "ThemeFixture.h"

#include "ui/CapsLabel.h"

struct CapsLabelRender : RenderTest {};

TEST_P(CapsLabelRender, CapitalsSpacedWide)
{
    CapsLabel label(theme, "daily goal", "en");
    EXPECT_EQ(label.shownText(), "DAILY GOAL");
    EXPECT_NEAR(label.tracking(), 1.3, 1.0 / 64);  // QFont keeps 1/64 px
    QFont unspaced = Fonts::ui(11.5, QFont::Medium);
    // Ten letters and a space, each 1.3 px further apart.
    EXPECT_NEAR(label.sizeHint().width(), QFontMetricsF(unspaced).horizontalAdvance("DAILY GOAL") + 10 * 1.3, 1.5);
    const QImage image = render(label);
    const QRectF ink = inkBounds(image);
    EXPECT_GT(ink.width(), 0);
    EXPECT_LE(ink.right(), label.width() + 0.01);
}

TEST(CapsLabel, TurkishAndJoinedScripts)
{
    ThemeWorld world;
    CapsLabel turkish(world.theme, QString::fromUtf8("bugün için"), "tr");
    EXPECT_EQ(turkish.shownText(), QString::fromUtf8("BUGÜN İÇİN"));
    CapsLabel arabic(world.theme, QString::fromUtf8("اليوم"), "ar");
    EXPECT_EQ(arabic.tracking(), 0);
    CapsLabel hindi(world.theme, "x", "hi");
    EXPECT_EQ(hindi.tracking(), 0);
}

VANTEL_RENDER_CASES(CapsLabelRender);

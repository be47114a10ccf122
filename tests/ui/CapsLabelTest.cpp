#include "ThemeFixture.h"

#include "ui/CapsLabel.h"

struct CapsLabelRender : RenderTest {};

TEST_P(CapsLabelRender, CapitalsSpacedWide)
{
    CapsLabel label(theme, "daily goal", Language::english);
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
    CapsLabel turkish(world.theme, QString::fromUtf8("bugün için ılık"), Language::turkish);
    EXPECT_EQ(turkish.shownText(), QString::fromUtf8("BUGÜN İÇİN ILIK"));
    EXPECT_EQ(CapsLabel::capitals("this week", Language::english), "THIS WEEK");
    EXPECT_EQ(CapsLabel::capitals(QString::fromUtf8("straße"), Language::german), QString::fromUtf8("STRASSE"));
    for (Language joined : {Language::arabic, Language::hindi, Language::bengali})
        EXPECT_EQ(CapsLabel(world.theme, "x", joined).tracking(), 0);
    EXPECT_GT(CapsLabel(world.theme, "x", Language::japanese).tracking(), 1);
}

VANTEL_RENDER_CASES(CapsLabelRender);

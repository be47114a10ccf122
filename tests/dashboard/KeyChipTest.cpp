#include "../ui/ThemeFixture.h"
#include "dashboard/KeyChip.h"
#include "ui/Fonts.h"

#include <gtest/gtest.h>

using KeyChipTest = ThemeTestBase;

TEST_F(KeyChipTest, ShortLabelsAreLargerAndLongOnesWidenTheChip)
{
    const QFont big = Fonts::ui(12.5, QFont::DemiBold), small = Fonts::ui(10.5, QFont::DemiBold);
    EXPECT_EQ(KeyChip::font(QStringLiteral("\u21A9")), big);
    EXPECT_EQ(KeyChip::font(QStringLiteral("F5")), big);
    EXPECT_EQ(KeyChip::font(QStringLiteral("esc")), small);
    EXPECT_EQ(KeyChip::font(QStringLiteral("Space")), small);
    // A one-letter chip keeps its minimum size; a long label widens it and is never cut.
    EXPECT_EQ(KeyChip::chipSize(QStringLiteral("c"), 24), QSizeF(24, 24));
    const QSizeF wide = KeyChip::chipSize(QStringLiteral("Backspace"), 22);
    EXPECT_GT(wide.width(), 50);
    EXPECT_EQ(wide.height(), 22);
    KeyChip chip(theme, QStringLiteral("Backspace"), 22);
    EXPECT_GE(chip.sizeHint().width(), int(wide.width()));
    EXPECT_EQ(chip.sizeHint().height(), 24);  // the 2 px edge below the cap
}

TEST_F(KeyChipTest, DrawsACapOverItsEdge)
{
    KeyChip chip(theme, QStringLiteral("Ctrl"), 24);
    const QImage image = renderWidget(chip, 2);
    const Palette& palette = theme.palette();
    // The cap's middle left of the label is card-coloured, the strip under it border-coloured.
    EXPECT_TRUE(near(pixelAt(image, QPointF(3.5, 12)), theme.color(palette.card), 8));
    EXPECT_TRUE(near(pixelAt(image, QPointF(chip.width() / 2.0, 25)), theme.color(palette.border), 8));
}

#include "ThemeFixture.h"

#include "ui/Chip.h"
#include "ui/TextLine.h"

struct ChipRender : RenderTest {};

TEST_P(ChipRender, SizeFromTextAndIconTheSameForEveryStyle)
{
    Chip plain(theme, "12 days");
    const qreal text = TextFit::width(Fonts::ui(11.5, QFont::Medium), "12 days");
    EXPECT_EQ(plain.sizeHint().width(), int(std::ceil(text + 16)));  // no gap without a symbol
    Chip withIcon(theme, "12 days", QStringLiteral("flame.fill"));
    EXPECT_EQ(withIcon.sizeHint().width(), int(std::ceil(text + 9.5 + 4 + 16)));
    for (auto style : {Chip::Style::accent, Chip::Style::highlight}) {
        Chip other(theme, "12 days", std::nullopt, style);
        EXPECT_EQ(other.sizeHint(), plain.sizeHint());
    }
    EXPECT_EQ(plain.sizeHint().height(), int(TextFit::lineHeight(Fonts::ui(11.5, QFont::Medium)) + 6));
}

TEST_P(ChipRender, RimByStyle)
{
    Chip outline(theme, "outline");
    Chip accent(theme, "accent", std::nullopt, Chip::Style::accent);
    const QImage a = render(outline);
    const QImage b = render(accent);
    const qreal mid = outline.width() / 2.0;
    // The top edge: the border colour for outline, the fill itself for accent (no visible rim).
    EXPECT_TRUE(near(pixelAt(a, {mid, 0.25}), colorOf(&Palette::border), 8));
    EXPECT_TRUE(near(pixelAt(b, {mid, 0.25}), colorOf(&Palette::accentSoft), 8));
    EXPECT_TRUE(near(pixelAt(a, {4, 1.5}), QColor(Qt::transparent), 0) || pixelAt(a, {1, 1}).alpha() < 255);
}

TEST_P(ChipRender, TooWideShrinksThenCutsOnOneLine)
{
    Chip chip(theme, "a rather long chip text that will not fit");
    EXPECT_EQ(chip.minimumSizeHint().height(), chip.sizeHint().height());  // never wraps
    EXPECT_LT(chip.minimumSizeHint().width(), chip.sizeHint().width());
    EXPECT_NEAR(chip.minimumSizeHint().width() - 16, (chip.sizeHint().width() - 16) * 0.8, 1.5);
    const QImage image = render(chip, QSize(chip.sizeHint().width() / 2, chip.sizeHint().height()));
    EXPECT_EQ(image.height(), int(chip.sizeHint().height() * ratio()));
}

VANTEL_RENDER_CASES(ChipRender);

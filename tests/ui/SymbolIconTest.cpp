#include "ThemeFixture.h"

#include "ui/SymbolIcon.h"

struct SymbolIconRender : RenderTest {};

TEST_P(SymbolIconRender, TintedByRoleAndFollowingTheTheme)
{
    SymbolIcon icon(theme, "checkmark", 16, &Palette::accent);
    EXPECT_EQ(icon.sizeHint(), QSize(16, 16));
    const auto strongest = [](const QImage& image) {
        QColor best(Qt::transparent);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > best.alpha())
                    best = image.pixelColor(x, y);
        return best;
    };
    EXPECT_TRUE(near(strongest(render(icon)), colorOf(&Palette::accent)));
    world.theme.setPalette(Palette::sunset());  // a palette switch redraws in the new accent
    EXPECT_TRUE(near(strongest(render(icon)), colorOf(&Palette::accent)));
    icon.setSymbol("no.such.symbol");
    EXPECT_TRUE(inkBounds(render(icon)).isEmpty());
}

VANTEL_RENDER_CASES(SymbolIconRender);

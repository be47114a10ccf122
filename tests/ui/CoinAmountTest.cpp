#include "ThemeFixture.h"

#include "ui/CoinAmount.h"
#include "ui/TextLine.h"

struct CoinAmountRender : RenderTest {};

TEST_P(CoinAmountRender, CoinGapAndReservedRoom)
{
    CoinAmount seven(theme, "7", 13, QFont::DemiBold, QStringLiteral("8888"));
    CoinAmount many(theme, "1250", 13, QFont::DemiBold, QStringLiteral("8888"));
    EXPECT_DOUBLE_EQ(seven.coinSize(), 13.65);
    EXPECT_DOUBLE_EQ(seven.gap(), 13 * 0.28);
    EXPECT_EQ(seven.sizeHint().width(), many.sizeHint().width());

    // Aligned at their leading edges, the last digits line up.
    const QRectF a = inkBounds(render(seven)), b = inkBounds(render(many));
    EXPECT_NEAR(a.left(), b.left(), 0.6);
    EXPECT_NEAR(a.right(), b.right(), 1.1);

    const QFont font = Fonts::ui(13, QFont::DemiBold, Fonts::Design::monospaced);
    CoinAmount bare(theme, "1250", 13);
    EXPECT_EQ(bare.sizeHint().width(), int(std::ceil(13.65 + 13 * 0.28 + TextFit::width(font, "1250"))));
}

VANTEL_RENDER_CASES(CoinAmountRender);

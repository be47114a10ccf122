#include "ThemeFixture.h"

#include "ui/Coin.h"

namespace {
QImage drawn(QSizeF size, qreal ratio, Coin::Metal metal = Coin::Metal::gold)
{
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Coin::draw(painter, QRectF(QPointF(), size), metal);
    return image;
}
} // namespace

struct CoinRender : RenderTest {};

TEST_P(CoinRender, CentredAcrossStandingAtTheTop)
{
    // Wider than high: the height is the size, centred across.
    QRectF ink = inkBounds(drawn({60, 20}, ratio()));
    EXPECT_NEAR(ink.center().x(), 30, 0.6);
    EXPECT_NEAR(ink.width(), 0.94 * 20, 1.3);
    EXPECT_NEAR(ink.top(), 0.2, 0.6);
    EXPECT_NEAR(ink.bottom(), 20, 0.6);
    // Higher than wide: the width is the size, at the top.
    ink = inkBounds(drawn({20, 60}, ratio()));
    EXPECT_LT(ink.bottom(), 21);
    EXPECT_NEAR(ink.width(), 0.94 * 20, 1.3);
}

TEST_P(CoinRender, MarkFromTwentyPixels)
{
    // The mark sits centred above the eyes at (0.5, 0.3) of the coin's square.
    const auto markPixel = [&](qreal size) {
        const QImage image = drawn({size, size}, ratio());
        const qreal s = 0.94 * size, left = size / 2 - 0.47 * size, top = 0.01 * size;
        return pixelAt(image, {left + 0.5 * s, top + 0.3 * s});
    };
    const QColor without = markPixel(19.9), with = markPixel(20);
    EXPECT_LT(with.lightness(), without.lightness() - 10);
}

TEST_P(CoinRender, MetalsDifferOnlyInTones)
{
    const QImage gold = drawn({32, 32}, ratio());
    const QImage silver = drawn({32, 32}, ratio(), Coin::Metal::silver);
    EXPECT_EQ(inkBounds(gold), inkBounds(silver));
    EXPECT_NE(pixelAt(gold, {16, 26}), pixelAt(silver, {16, 26}));
    EXPECT_EQ(Coin::tones(Coin::Metal::gold).rim, QColor::fromRgbF(0.86f, 0.56f, 0.08f));
    EXPECT_EQ(Coin::tones(Coin::Metal::silver).struck, QColor::fromRgbF(0.3f, 0.34f, 0.4f));
    Coin coin(16);
    EXPECT_EQ(coin.sizeHint(), QSize(16, 16));
    EXPECT_EQ(coin.accessibleName(), QString());  // named by its holder, with the amount it stands by
}

VANTEL_RENDER_CASES(CoinRender);

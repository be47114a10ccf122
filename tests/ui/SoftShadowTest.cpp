#include "ui/SoftShadow.h"

#include <QImage>
#include <QPainter>

#include "support/RenderWaits.h"

#include <gtest/gtest.h>

TEST(SoftShadow, AShadowMadeAfreshForEachPaintIsBlurredOnce)
{
    QImage canvas(300, 200, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // A size of its own each time the case runs: what an earlier run made is kept.
    static int run = 0;
    const QRectF shape(40, 40, 123 + 2 * ++run, 45);
    const qint64 before = SoftShadow::made();
    for (int paint = 0; paint < 3; ++paint)
        SoftShadow(9, {0, 3}, 0.4).paint(painter, shape, SoftShadow::capsule, 1);
    EXPECT_EQ(SoftShadow::made(), before + 1);
    painter.end();
    // Another colour or size is another picture.
    QImage scratch = canvas;
    QPainter other(&scratch);
    SoftShadow tinted(9, {0, 3}, 0.4);
    tinted.setColor(Qt::red);
    tinted.paint(other, shape, SoftShadow::capsule, 1);
    SoftShadow(9, {0, 3}, 0.4).paint(other, shape.adjusted(0, 0, 1, 0), SoftShadow::capsule, 1);
    EXPECT_EQ(SoftShadow::made(), before + 3);
    // Black under the shape, faded by the opacity, and nothing far outside it.
    EXPECT_LT(canvas.pixelColor(100, 65).red(), 200);
    EXPECT_EQ(canvas.pixelColor(100, 65).red(), canvas.pixelColor(100, 65).blue());
    EXPECT_EQ(canvas.pixelColor(250, 170), QColor(Qt::white));
}

// A tall shadow is laid down in place: the raster engine hands a fill of a few hundred rows to Qt's
// thread pool and waits for it, a wake of the pool on every paint under a card. So is it through a
// region repainted in pieces, where each row is filled span by span: in its colour at one pixel a
// point, as coverage alone at two.
TEST(SoftShadow, ATallShadowIsLaidDownWithNoHandOff)
{
    class Card final : public QWidget {
    public:
        Card() { resize(600, 600); }
        qreal ratio = 1;  // the screen's, which the canvas has

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            m_shadow.paint(painter, QRectF(60, 60, 380, 400), 18, ratio);
        }

    private:
        SoftShadow m_shadow{24, {0, 8}, 0.12};
    } card;
    for (const qreal ratio : {1.0, 2.0}) {
        card.ratio = ratio;
        for (const QRegion& region : {QRegion(card.rect()), testsupport::inTwoPieces(card)})
            EXPECT_LT(testsupport::waitsToRender(card, ratio, region), 3)
                << "ratio " << ratio << ", in " << region.rectCount() << " pieces";
    }
}

// A large shadow drawn through a clip (a strip of it repainted alone, taller than a band) lays down there the pixels of
// the shadow drawn whole, and nothing beside it.
TEST(SoftShadow, ALargeShadowDrawnThroughAClipIsThatPartOfItDrawnWhole)
{
    const QRectF card(60, 60, 900, 700);
    const QRect strip(300, 45, 88, 120);
    SoftShadow shadow(24, {0, 8}, 0.12);
    const auto canvas = [&](const QRect& clip) {
        QImage image(1100, 900, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(10, 5);
        if (!clip.isEmpty())
            painter.setClipRect(clip.translated(-10, -5));
        shadow.paint(painter, card, 18, 1);
        return image;
    };
    const QImage whole = canvas({}), partly = canvas(strip);
    int differ = 0, outside = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            if (strip.contains(x, y))
                differ += partly.pixel(x, y) != whole.pixel(x, y);
            else
                outside += partly.pixel(x, y) != qRgb(255, 255, 255);
        }
    EXPECT_NE(whole.pixel(strip.center()), qRgb(255, 255, 255));  // the shadow reaches the strip
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(outside, 0);
}

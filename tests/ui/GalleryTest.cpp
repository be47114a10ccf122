#include "Gallery.h"
#include "ThemeFixture.h"
#include "ui/Coin.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QPainter>

// Writes one picture per palette, light on the left and dark on the right, at device pixel ratio
// 2, into $VANTEL_GALLERY_DIR (or the test's temporary folder), to look at by eye.
TEST(Gallery, RendersEveryWidgetPerPalette)
{
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    ThemeWorld light, dark;
    light.setDark(false);
    dark.setDark(true);
    for (const Palette& palette : Palette::all()) {
        light.theme.setPalette(palette);
        dark.theme.setPalette(palette);
        const QImage left = Gallery::render(light.theme, 2);
        const QImage right = Gallery::render(dark.theme, 2);
        ASSERT_FALSE(left.isNull());
        QImage both(left.width() + right.width(), std::max(left.height(), right.height()),
                    QImage::Format_ARGB32_Premultiplied);
        both.fill(Qt::black);
        QPainter painter(&both);
        QImage l = left, r = right;
        l.setDevicePixelRatio(1);  // pixel for pixel, side by side
        r.setDevicePixelRatio(1);
        painter.drawImage(0, 0, l);
        painter.drawImage(l.width(), 0, r);
        painter.end();
        const QString file = folder + QStringLiteral("/gallery-") + palette.id + QStringLiteral(".png");
        EXPECT_TRUE(both.save(file)) << file.toStdString();
        if (qEnvironmentVariableIsSet("VANTEL_GALLERY_HALVES")) {
            l.save(folder + QStringLiteral("/gallery-") + palette.id + QStringLiteral("-light.png"));
            r.save(folder + QStringLiteral("/gallery-") + palette.id + QStringLiteral("-dark.png"));
        }
        // The panel really is in the palette's background at both ends.
        EXPECT_TRUE(near(left.pixelColor(4, 4), palette.background.resolve(Shade::light)));
        EXPECT_TRUE(near(right.pixelColor(4, 4), palette.background.resolve(Shade::dark)));
    }
}

// The coins, close up: each size in both metals at device pixel ratio 4.
TEST(Gallery, CoinsCloseUp)
{
    const QString folder = testsupport::TestEnvironment::galleryFolder();
    const qreal ratio = 4;
    QImage image(QSize(330, 150) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0xF0, 0xF7, 0xF4));
    QPainter painter(&image);
    qreal x = 10;
    QPointF face;  // the middle of the largest gold coin's face, between its eyes
    for (const qreal size : {14.0, 16.0, 20.0, 32.0, 64.0}) {
        Coin::draw(painter, QRectF(x, 10, size, size), Coin::Metal::gold);
        Coin::draw(painter, QRectF(x, 80, size, size), Coin::Metal::silver);
        face = QPointF(x + size / 2, 10 + size * 0.48);
        x += size + 14;
    }
    painter.end();
    EXPECT_TRUE(image.save(folder + QStringLiteral("/gallery-coins.png")));
    // The metals tell apart: the gold face is warm where the silver one below it is grey.
    const auto warmth = [](const QColor& c) { return c.red() - c.blue(); };
    EXPECT_GT(warmth(pixelAt(image, face)) - warmth(pixelAt(image, face + QPointF(0, 70))), 100);
}


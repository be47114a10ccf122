#include "catalog/Collectible.h"
#include "economy-screen/PrizeRevealLook.h"
#include "ui/AppIcon.h"
#include "ui/Icons.h"

#include <QFile>
#include <QSvgRenderer>

#include <gtest/gtest.h>

TEST(Icons, EverySymbolOfTheTableHasAValidIcon)
{
    const QStringList symbols = Icons::symbols();
    EXPECT_GE(symbols.size(), 100);
    for (const QString& symbol : symbols) {
        const QString path = Icons::resourcePath(symbol);
        ASSERT_TRUE(QFile::exists(path)) << symbol.toStdString();
        EXPECT_TRUE(QSvgRenderer(path).isValid()) << symbol.toStdString();
    }
    for (const char* used : {"exclamationmark", "flame.fill", "checkmark", "gift.fill", "xmark", "chevron.right"})
        EXPECT_FALSE(Icons::resourcePath(QLatin1String(used)).isEmpty()) << used;
}

TEST(Icons, DrawnInTheTintAtTheDeviceRatio)
{
    const QColor tint(0x0F, 0x9F, 0x86);
    const QImage image = Icons::render("checkmark", QSizeF(16, 16), tint, 2);
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255) {
                ++inked;
                EXPECT_EQ(c.rgb(), tint.rgb());
            }
        }
    EXPECT_GT(inked, 20);
}

TEST(Icons, AnUnknownSymbolDrawsNothing)
{
    EXPECT_TRUE(Icons::resourcePath("no.such.symbol").isEmpty());
    const QImage image = Icons::render("no.such.symbol", QSizeF(10, 10), Qt::red, 1);
    EXPECT_EQ(image.size(), QSize(10, 10));
    EXPECT_EQ(image.pixelColor(5, 5).alpha(), 0);
}

TEST(Icons, EachSymbolIsReadOnceForItsSizeTintAndRatio)
{
    // A tint of its own each time the case runs: what an earlier run drew is kept.
    static int run = 0;
    const QColor tint(1, 2, ++run);
    const QColor other(1, 2, 200 + run);
    const qint64 before = Icons::rendered();
    const QImage first = Icons::render("flame.fill", {17, 17}, tint, 2);
    EXPECT_EQ(Icons::rendered(), before + 1);
    EXPECT_EQ(Icons::render("flame.fill", {17, 17}, tint, 2).cacheKey(), first.cacheKey());
    EXPECT_EQ(Icons::rendered(), before + 1);  // not read again
    // Each of size, tint and ratio makes another picture.
    EXPECT_EQ(Icons::render("flame.fill", {17, 17}, tint, 1).size(), QSize(17, 17));
    EXPECT_EQ(Icons::render("flame.fill", {18, 18}, tint, 2).size(), QSize(36, 36));
    EXPECT_NE(Icons::render("flame.fill", {17, 17}, other, 2).cacheKey(), first.cacheKey());
    EXPECT_EQ(Icons::rendered(), before + 4);
}

// Every costume, move, note and way in draws a symbol the icon table holds: one missing draws
// nothing on its shelf tile, its market card, the gift step and the lately list.
TEST(Icons, EveryItemOfTheCatalogueHasADrawableSymbol)
{
    const auto drawable = [](const QString& symbol) { return !Icons::resourcePath(symbol).isEmpty(); };
    for (const Costume costume : Costume::allCases())
        EXPECT_TRUE(drawable(costume.symbol())) << costume.rawValue().toStdString();
    for (const Entrance entrance : Entrance::allCases())
        EXPECT_TRUE(drawable(entrance.symbol())) << entrance.rawValue().toStdString();
    for (const Collectible& item : Collectible::all()) {
        const prizereveal::Look look = prizereveal::look(item);
        if (look.picture == prizereveal::Picture::symbol && !look.regularWeight) {
            EXPECT_TRUE(drawable(look.symbol)) << item.id().toStdString();
        }
    }
    for (const Note note : Note::allCases())
        EXPECT_TRUE(drawable(prizereveal::look(note).symbol)) << note.rawValue().toStdString();
}

TEST(AppIcon, TheLetterSitsWholeInTheMiddleOfTheKeycapAtEverySize)
{
    // The letter is an outline of the shipped font: none found would leave a blank keycap in the
    // window, the launcher and the installed icon alike.
    for (const qreal side : {16.0, 48.0, 256.0, 512.0}) {
        const QRectF frame(0, 0, side, side);
        const AppIcon::Shapes shapes = AppIcon::shapes(frame);
        const QRectF cap = shapes.cap.boundingRect();
        const QRectF letter = shapes.letter.boundingRect();
        ASSERT_FALSE(letter.isEmpty()) << side;
        EXPECT_TRUE(frame.contains(cap)) << side;
        EXPECT_TRUE(cap.adjusted(side * 0.1, side * 0.1, -side * 0.1, -side * 0.1).contains(letter)) << side;
        EXPECT_NEAR(letter.center().x(), cap.center().x(), side * 0.03) << side;
        EXPECT_NEAR(letter.center().y(), cap.center().y(), side * 0.05) << side;
        EXPECT_GT(letter.height(), side * 0.35) << side;
    }
    // Drawn at a ratio: the corners stay clear, the keycap and the letter show in their colours.
    const QImage image = AppIcon::image(24, 2);
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixel(8, 24), AppIcon::capColor);
    int letterPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            letterPixels += image.pixel(x, y) == AppIcon::letterColor;
    EXPECT_GT(letterPixels, 60);
}

TEST(AppIcon, TheWindowIconComesAtTheSizesAskedForFromTheThemeWhenItHasOne)
{
    // Drawn: every size a tray or a window manager asks for, and nothing larger than a dock
    // shows (each size goes to the X server with every window).
    const QList<QSize> drawn = AppIcon::icon().availableSizes();
    for (const int side : {16, 22, 24, 32, 48, 64, 128})
        EXPECT_TRUE(drawn.contains(QSize(side, side))) << side;
    for (const QSize size : drawn)
        EXPECT_LE(size.width(), 128);
    EXPECT_EQ(AppIcon::icon().pixmap(48).toImage().pixel(10, 24), AppIcon::capColor);

    // A theme's own drawing of the icon, at one size only, serves every size, scaled.
    QPixmap restyled(512, 512);
    restyled.fill(Qt::red);
    const QIcon themed = AppIcon::icon(QIcon(restyled));
    EXPECT_EQ(themed.availableSizes(), drawn);
    EXPECT_EQ(themed.pixmap(48).toImage().pixel(10, 24), QColor(Qt::red).rgb());
}

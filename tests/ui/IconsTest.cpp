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

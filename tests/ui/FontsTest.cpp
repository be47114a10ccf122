#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QWidget>

#include <gtest/gtest.h>

TEST(Fonts, TheInterfaceFontsCanBeAskedForByName)
{
    const QStringList families = Fonts::registerAll();
    EXPECT_TRUE(families.contains(QStringLiteral("IBM Plex Sans"))) << families.join(u',').toStdString();
    EXPECT_TRUE(families.contains(QStringLiteral("IBM Plex Mono")));
    QFont sans(QStringLiteral("IBM Plex Sans"));
    sans.setWeight(QFont::DemiBold);
    EXPECT_EQ(QFontInfo(sans).family(), QStringLiteral("IBM Plex Sans"));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(QStringLiteral("IBM Plex Mono")));
}

TEST(Fonts, UiPicksTheFamilyByDesign)
{
    Fonts::registerAll();
    struct Row {
        Fonts::Design design;
        const char* family;
    };
    const Row rows[] = {{Fonts::Design::standard, "IBM Plex Sans"},
                        {Fonts::Design::serif, "IBM Plex Sans"},
                        {Fonts::Design::monospaced, "IBM Plex Mono"},
                        {Fonts::Design::rounded, "Nunito"}};
    for (const Row& row : rows) {
        const QFont font = Fonts::ui(12, QFont::Bold, row.design);
        EXPECT_EQ(QFontInfo(font).family(), QLatin1String(row.family));
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
}

TEST(Fonts, SizesAreLogicalPixelsAndFixed)
{
    Fonts::registerAll();
    QWidget widget;
    for (const qreal size : {11.5, 12.0, 12.5, 15.0}) {
        const QFont font = Fonts::ui(size);
        widget.setFont(font);
        // One point is 4/3 px: 12.5 px must not come out as 12.5 pt.
        EXPECT_NEAR(QFontInfo(widget.font()).pixelSize(), size, 0.51);
        EXPECT_NEAR(QFontMetricsF(font, &widget).height(), QFontMetricsF(font).height(), 0.01);
    }
    // The application font (the desktop's text size) does not reach it.
    const QFont before = Fonts::ui(13);
    QFont big = QApplication::font();
    big.setPointSizeF(30);
    QApplication::setFont(big);
    EXPECT_EQ(Fonts::ui(13).pointSizeF(), before.pointSizeF());
}

TEST(Fonts, DigitsHaveEqualWidths)
{
    Fonts::registerAll();
    for (auto design : {Fonts::Design::standard, Fonts::Design::monospaced}) {
        const QFontMetricsF metrics(Fonts::ui(12, QFont::Normal, design));
        for (char digit = '0'; digit <= '9'; ++digit)
            EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(QLatin1Char(digit)), metrics.horizontalAdvance(QLatin1Char('0')));
    }
}

#include "app/Appearance.h"

#include <QApplication>

#include <gtest/gtest.h>

TEST(Appearance, LightAndDarkSetTheApplicationPaletteAndSystemRestoresTheStyles)
{
    const QPalette system = Appearance::palette(AppearanceMode::system);
    Appearance::apply(AppearanceMode::dark);
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 80);
    EXPECT_GT(QApplication::palette().color(QPalette::WindowText).lightness(), 180);
    Appearance::apply(AppearanceMode::light);
    EXPECT_GT(QApplication::palette().color(QPalette::Window).lightness(), 200);
    EXPECT_LT(QApplication::palette().color(QPalette::WindowText).lightness(), 80);
    Appearance::apply(AppearanceMode::system);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), system.color(QPalette::Window));
}

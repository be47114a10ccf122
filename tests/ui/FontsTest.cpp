#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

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

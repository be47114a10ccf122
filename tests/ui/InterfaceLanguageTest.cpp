#include "platform/Defaults.h"
#include "ui/InterfaceLanguage.h"

#include <gtest/gtest.h>

TEST(InterfaceLanguage, StoredCodeElseSystemElseEnglish)
{
    platform::Defaults defaults;
    EXPECT_EQ(InterfaceLanguage::code(defaults), "en");  // the tests run under C.UTF-8
    defaults.set("language", QStringLiteral("tr"));
    EXPECT_EQ(InterfaceLanguage::code(defaults), "tr");
    defaults.set("language", QStringLiteral("zh-Hant"));
    EXPECT_EQ(InterfaceLanguage::code(defaults), "zh-Hant");
    defaults.set("language", QStringLiteral("TR"));
    EXPECT_EQ(InterfaceLanguage::code(defaults), "en");
    defaults.set("language", 3);
    EXPECT_EQ(InterfaceLanguage::code(defaults), "en");
}

TEST(InterfaceLanguage, CapitalsFollowTheLanguage)
{
    EXPECT_EQ(InterfaceLanguage::upper("this week", "en"), "THIS WEEK");
    EXPECT_EQ(InterfaceLanguage::upper(QString::fromUtf8("bu hafta ılık"), "tr"), QString::fromUtf8("BU HAFTA ILIK"));
    EXPECT_EQ(InterfaceLanguage::upper("bir", "tr"), QString::fromUtf8("BİR"));
    EXPECT_EQ(InterfaceLanguage::upper(QString::fromUtf8("straße"), "de"), QString::fromUtf8("STRASSE"));
    EXPECT_TRUE(InterfaceLanguage::joinsLetters("ar"));
    EXPECT_TRUE(InterfaceLanguage::joinsLetters("bn"));
    EXPECT_FALSE(InterfaceLanguage::joinsLetters("ja"));
}

TEST(InterfaceLanguage, CompactCounts)
{
    EXPECT_EQ(InterfaceLanguage::compactCount(999, "en"), "999");
    EXPECT_EQ(InterfaceLanguage::compactCount(-4200, "en"), "-4200");
    EXPECT_EQ(InterfaceLanguage::compactCount(1500, "en"), "1.5K");
    EXPECT_EQ(InterfaceLanguage::compactCount(1000, "en"), "1K");
    EXPECT_EQ(InterfaceLanguage::compactCount(2340000, "en"), "2.3M");
    EXPECT_FALSE(InterfaceLanguage::compactCount(1500, "de").contains('K'));
}

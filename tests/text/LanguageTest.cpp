#include "text/Language.h"

#include "platform/Defaults.h"

#include "TextTestSupport.h"

namespace {

TEST(Language, TableInOrder)
{
    const auto& all = Language::allCases();
    ASSERT_EQ(all.size(), 16u);
    QStringList codes;
    for (Language language : all)
        codes << language.rawValue();
    EXPECT_EQ(codes.join(u' '), QStringLiteral("id de en es fr it pt tr ru ar hi bn ja ko zh zh-Hant"));
    EXPECT_EQ(Language(Language::turkish).name(), QStringLiteral("Türkçe"));
    EXPECT_EQ(Language(Language::traditionalChinese).name(), QStringLiteral("繁體中文"));
    EXPECT_EQ(Language(Language::hindi).localeIdentifier(), QStringLiteral("hi_IN@numbers=latn"));
    EXPECT_EQ(Language(Language::chinese).localeIdentifier(), QStringLiteral("zh_Hans_CN"));

    QStringList speaks, deals, joins;
    for (Language language : all) {
        if (language.mascotSpeaks())
            speaks << language.rawValue();
        if (language.dealsMascot())
            deals << language.rawValue();
        if (language.joinsLetters())
            joins << language.rawValue();
    }
    EXPECT_EQ(speaks.join(u' '), QStringLiteral("de en es tr ja ko zh"));
    EXPECT_EQ(deals.join(u' '), QStringLiteral("de es ja ko zh"));
    EXPECT_EQ(joins.join(u' '), QStringLiteral("ar hi bn"));
}

TEST(Language, RawValueIsExact)
{
    for (Language language : Language::allCases())
        EXPECT_EQ(Language::fromRawValue(language.rawValue()), language);
    EXPECT_EQ(Language::fromRawValue(u"zh-Hant"), Language::traditionalChinese);
    EXPECT_FALSE(Language::fromRawValue(u"zh-hant"));
    EXPECT_FALSE(Language::fromRawValue(u"zh_Hant"));
    EXPECT_FALSE(Language::fromRawValue(u"DE"));
    EXPECT_FALSE(Language::fromRawValue(u""));
    EXPECT_FALSE(Language::fromRawValue(u"xx"));
}

struct SystemCase {
    QStringList preferred;
    Language::Value expected;
};

class LanguageSystem : public ::testing::TestWithParam<SystemCase> {};

TEST_P(LanguageSystem, FirstPreferredLanguageWeKnow)
{
    EXPECT_EQ(Language::system(GetParam().preferred), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageSystem, ::testing::Values(
    SystemCase{{QStringLiteral("fr-CA")}, Language::french},
    SystemCase{{QStringLiteral("pt-BR")}, Language::portuguese},
    SystemCase{{QStringLiteral("en_GB")}, Language::english},
    SystemCase{{QStringLiteral("zh-Hant-TW")}, Language::traditionalChinese},
    SystemCase{{QStringLiteral("zh-HK")}, Language::traditionalChinese},
    SystemCase{{QStringLiteral("zh_TW")}, Language::traditionalChinese},
    SystemCase{{QStringLiteral("zh-Hant")}, Language::traditionalChinese},  // by the base rule
    SystemCase{{QStringLiteral("zh-Hans-CN")}, Language::chinese},
    SystemCase{{QStringLiteral("zh")}, Language::chinese},
    SystemCase{{QStringLiteral("nl-NL"), QStringLiteral("de-DE")}, Language::german},
    SystemCase{{QStringLiteral("nl-NL")}, Language::english},
    SystemCase{{QStringLiteral("zh-Hans"), QStringLiteral("de")}, Language::chinese},
    SystemCase{{QStringLiteral("TR-tr")}, Language::turkish},
    SystemCase{{}, Language::english}));

TEST(Language, PreferredLanguagesFollowTheLocaleSettings)
{
    {
        texttest::EnvGuard list("LANGUAGE", "nl:de_DE:en");
        texttest::EnvGuard all("LC_ALL", nullptr);
        texttest::EnvGuard messages("LC_MESSAGES", nullptr);
        texttest::EnvGuard lang("LANG", "fr_FR.UTF-8");
        const QStringList preferred = Language::preferredLanguages();
        ASSERT_GE(preferred.size(), 4);
        EXPECT_EQ(preferred.mid(0, 4), (QStringList{QStringLiteral("nl"), QStringLiteral("de_DE"),
                                                    QStringLiteral("en"), QStringLiteral("fr_FR")}));
        EXPECT_EQ(Language::system(), Language::german);
    }
    {
        texttest::EnvGuard list("LANGUAGE", nullptr);
        texttest::EnvGuard all("LC_ALL", "tr_TR.UTF-8@dotted");
        texttest::EnvGuard messages("LC_MESSAGES", "ja_JP.UTF-8");
        EXPECT_EQ(Language::system(), Language::turkish);  // LC_ALL wins over LC_MESSAGES
    }
    {
        texttest::EnvGuard list("LANGUAGE", nullptr);
        texttest::EnvGuard all("LC_ALL", nullptr);
        texttest::EnvGuard messages("LC_MESSAGES", "zh_TW.UTF-8");
        EXPECT_EQ(Language::system(), Language::traditionalChinese);
    }
    {
        texttest::EnvGuard list("LANGUAGE", nullptr);
        texttest::EnvGuard all("LC_ALL", "C.UTF-8");  // the test environment's own: no language at all
        EXPECT_EQ(Language::system(), Language::english);
    }
}

TEST(Language, InterfaceReadsTheDefaultAfresh)
{
    texttest::EnvGuard list("LANGUAGE", "ko");
    platform::Defaults defaults;
    EXPECT_EQ(Language::interface(defaults), Language::korean);  // nothing stored: the system's
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(Language::interface(defaults), Language::german);
    defaults.set(QStringLiteral("language"), QStringLiteral("zh-Hant"));
    EXPECT_EQ(Language::interface(defaults), Language::traditionalChinese);
    defaults.set(QStringLiteral("language"), QStringLiteral("xx"));
    EXPECT_EQ(Language::interface(defaults), Language::korean);
    defaults.set(QStringLiteral("language"), 7);  // a value of another type reads as absent
    EXPECT_EQ(Language::interface(defaults), Language::korean);
}

struct MascotCase {
    const char* mascotLanguage;  // nullptr: not stored
    const char* language;
    Language::Value expected;
};

class LanguageMascot : public ::testing::TestWithParam<MascotCase> {};

TEST_P(LanguageMascot, SpokenChoiceElseInterfaceElseEnglish)
{
    platform::Defaults defaults;
    defaults.set(QStringLiteral("language"), QString::fromUtf8(GetParam().language));
    if (GetParam().mascotLanguage)
        defaults.set(QStringLiteral("mascotLanguage"), QString::fromUtf8(GetParam().mascotLanguage));
    EXPECT_EQ(Language::mascot(defaults), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageMascot, ::testing::Values(
    MascotCase{"fr", "ja", Language::japanese},
    MascotCase{"fr", "fr", Language::english},
    MascotCase{"zh-Hant", "zh-Hant", Language::english},
    MascotCase{"zh-Hant", "ko", Language::korean},
    MascotCase{"tr", "ar", Language::turkish},
    MascotCase{"", "es", Language::spanish},
    MascotCase{nullptr, "hi", Language::english},
    MascotCase{nullptr, "de", Language::german}));

} // namespace

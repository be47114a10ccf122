#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeLunarCalendar.h"
#include "platform/linux/IcuLunarCalendar.h"
#include "talk/LocalTalk.h"
#include "text/Words.h"

#include <gtest/gtest.h>

using Rule = LocalTalk::Rule;
using Kind = LocalTalk::Rule::Kind;

namespace {

QDate ymd(int y, int m, int d)
{
    return QDate(y, m, d);
}

QStringList poolsOn(QDate day, Language language, const QString& region = {})
{
    static const platform::native::IcuLunarCalendar lunar;
    return LocalTalk::dayPools(day, language, region, lunar);
}

} // namespace

TEST(LocalDays, EasterByTheComputus)
{
    EXPECT_EQ(LocalTalk::easter(2025), ymd(2025, 4, 20));
    EXPECT_EQ(LocalTalk::easter(2026), ymd(2026, 4, 5));
    EXPECT_EQ(LocalTalk::easter(2027), ymd(2027, 3, 28));
    EXPECT_EQ(LocalTalk::easter(2000), ymd(2000, 4, 23));
}

TEST(LocalDays, TheTablesHaveTheirDaysInOrder)
{
    EXPECT_EQ(LocalTalk::days(Language::german).size(), 15);
    EXPECT_EQ(LocalTalk::days(Language::spanish).size(), 11);
    EXPECT_EQ(LocalTalk::days(Language::japanese).size(), 18);
    EXPECT_EQ(LocalTalk::days(Language::korean).size(), 15);
    EXPECT_EQ(LocalTalk::days(Language::chinese).size(), 15);
    for (const Language language : {Language::english, Language::turkish, Language::french})
        EXPECT_TRUE(LocalTalk::days(language).isEmpty());
    EXPECT_EQ(LocalTalk::days(Language::korean).first().rule.kind, Kind::lunarEve);
    EXPECT_EQ(LocalTalk::southern().size(), 9);
}

TEST(LocalDays, NamedDaysByDateLanguageAndRegion)
{
    struct Case {
        QDate day;
        Language language;
        const char* region;
        QStringList pools;
    };
    const Case cases[] = {
        {ymd(2026, 2, 16), Language::german, "DE", {"local.de.day.karneval"}},
        {ymd(2026, 2, 18), Language::german, "DE", {"local.de.day.aschermittwoch"}},
        {ymd(2026, 5, 14), Language::german, "DE", {"local.de.day.spargel", "local.de.day.vatertag"}},
        {ymd(2026, 4, 2), Language::german, "DE", {}},
        {ymd(2026, 4, 3), Language::german, "DE", {"local.de.day.ostern"}},
        {ymd(2026, 4, 6), Language::german, "DE", {"local.de.day.ostern"}},
        {ymd(2026, 4, 7), Language::german, "DE", {}},
        {ymd(2026, 10, 3), Language::german, "DE", {"local.de.day.oktoberfest", "local.de.day.einheit"}},
        {ymd(2026, 10, 3), Language::german, "AT", {"local.de.day.oktoberfest"}},
        {ymd(2026, 10, 3), Language::german, "", {"local.de.day.oktoberfest"}},
        {ymd(2026, 9, 19), Language::german, "", {"local.de.day.oktoberfest"}},
        {ymd(2026, 10, 5), Language::german, "", {}},
        {ymd(2026, 9, 16), Language::spanish, "MX", {"local.es.day.independenciamx"}},
        {ymd(2026, 9, 16), Language::spanish, "ES", {}},
        {ymd(2026, 4, 23), Language::spanish, "ES", {"local.es.day.santjordi"}},
        {ymd(2026, 4, 23), Language::spanish, "MX", {}},
        {ymd(2025, 8, 27), Language::spanish, "ES", {"local.es.day.tomatina"}},
        {ymd(2026, 8, 26), Language::spanish, "ES", {"local.es.day.tomatina"}},
        {ymd(2026, 8, 19), Language::spanish, "ES", {}},
        {ymd(2026, 3, 29), Language::spanish, "", {"local.es.day.semanasanta"}},
        {ymd(2026, 4, 5), Language::spanish, "", {"local.es.day.semanasanta"}},
        {ymd(2026, 3, 28), Language::spanish, "", {}},
        {ymd(2026, 12, 24), Language::japanese, "JP", {"local.ja.day.bonenkai", "local.ja.day.christmas"}},
        {ymd(2026, 1, 12), Language::japanese, "JP", {"local.ja.day.seijin"}},
        {ymd(2026, 1, 19), Language::japanese, "JP", {}},
        {ymd(2026, 9, 21), Language::japanese, "JP", {"local.ja.day.keiro"}},
        {ymd(2026, 4, 30), Language::japanese, "JP", {"local.ja.day.goldenweek"}},
        {ymd(2026, 5, 5), Language::japanese, "JP", {"local.ja.day.goldenweek"}},
        {ymd(2026, 5, 6), Language::japanese, "JP", {}},
        {ymd(2026, 11, 19), Language::korean, "KR", {"local.ko.day.suneung"}},
        {ymd(2026, 11, 12), Language::korean, "KR", {}},
        {ymd(2026, 12, 24), Language::english, "US", {}},
        {ymd(2026, 12, 24), Language::turkish, "TR", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(poolsOn(c.day, c.language, QString::fromLatin1(c.region)), c.pools)
            << c.day.toString(Qt::ISODate).toStdString() << " " << c.language.rawValue().toStdString() << " " << c.region;
}

TEST(LocalDays, LunarNewYearsAgainstKnownDates)
{
    const platform::native::IcuLunarCalendar lunar;
    // ICU 72 alone puts the new years of 2027 and 2030 a day late.
    for (const QDate day : {ymd(2017, 1, 28), ymd(2020, 1, 25), ymd(2023, 1, 22), ymd(2024, 2, 10), ymd(2025, 1, 29),
                            ymd(2026, 2, 17), ymd(2027, 2, 6), ymd(2028, 1, 26), ymd(2030, 2, 3), ymd(2033, 1, 31),
                            ymd(2035, 2, 8)}) {
        const auto read = lunar.at(day);
        ASSERT_TRUE(read) << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(*read, (platform::LunarCalendar::Date{1, 1, false})) << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(lunar.at(day.addDays(-1))->month, 12);
        EXPECT_EQ(lunar.at(day.addDays(1))->day, 2);
    }
    // Mid-autumn and a month of 30 days around it: 2026-09-25 is the 15th of the eighth month.
    EXPECT_EQ(lunar.at(ymd(2026, 9, 25)), (platform::LunarCalendar::Date{8, 15, false}));
    EXPECT_EQ(lunar.at(ymd(2025, 10, 6)), (platform::LunarCalendar::Date{8, 15, false}));
    // Korean new year: once a day on the eve and the first two days, not around them.
    for (const QDate day : {ymd(2026, 2, 16), ymd(2026, 2, 17), ymd(2026, 2, 18)})
        EXPECT_EQ(poolsOn(day, Language::korean), QStringList{"local.ko.day.seollal"}) << day.toString(Qt::ISODate).toStdString();
    EXPECT_TRUE(poolsOn(ymd(2026, 2, 15), Language::korean).isEmpty());
    EXPECT_TRUE(poolsOn(ymd(2026, 2, 19), Language::korean).isEmpty());
    // Chinese: the eve, then the seven days of the spring festival.
    EXPECT_EQ(poolsOn(ymd(2026, 2, 16), Language::chinese), QStringList{"local.zh.day.chuxi"});
    EXPECT_EQ(poolsOn(ymd(2026, 2, 23), Language::chinese), QStringList{"local.zh.day.chunjie"});
    EXPECT_TRUE(poolsOn(ymd(2026, 2, 24), Language::chinese).isEmpty());
}

TEST(LocalDays, LunarRulesOnAFakeCalendar)
{
    platform::fake::FakeLunarCalendar lunar;
    lunar.days.insert(ymd(2026, 7, 1), {8, 15, true});   // only a leap month has it
    lunar.days.insert(ymd(2026, 9, 25), {8, 15, false});
    lunar.days.insert(ymd(2026, 9, 26), {8, 16, false});
    const Rule once{Kind::lunar, {8, 15, 0, 0}};
    EXPECT_FALSE(LocalTalk::falls(once, ymd(2026, 7, 1), lunar));
    EXPECT_TRUE(LocalTalk::falls(once, ymd(2026, 9, 25), lunar));
    EXPECT_FALSE(LocalTalk::falls(once, ymd(2026, 9, 26), lunar));
    const Rule three{Kind::lunar, {8, 14, 2, 0}};
    lunar.days.insert(ymd(2026, 9, 24), {8, 14, false});
    for (const QDate day : {ymd(2026, 9, 24), ymd(2026, 9, 25), ymd(2026, 9, 26)})
        EXPECT_TRUE(LocalTalk::falls(three, day, lunar));
    EXPECT_FALSE(LocalTalk::falls(three, ymd(2026, 9, 27), lunar));
    // A calendar that cannot tell makes nothing fall.
    EXPECT_FALSE(LocalTalk::falls(Rule{Kind::lunarEve, {}}, ymd(2026, 2, 16), lunar));
}

TEST(LocalDays, RulesAtTheirEdges)
{
    const platform::fake::FakeLunarCalendar lunar;
    EXPECT_FALSE(LocalTalk::falls(Rule{Kind::span, {12, 30, 1, 2}}, ymd(2026, 12, 31), lunar));  // never over the new year
    EXPECT_FALSE(LocalTalk::falls(Rule{Kind::span, {12, 30, 1, 2}}, ymd(2026, 1, 1), lunar));
    EXPECT_TRUE(LocalTalk::falls(Rule{Kind::last, {2, 7, 0, 0}}, ymd(2026, 2, 28), lunar));   // the last Saturday
    EXPECT_FALSE(LocalTalk::falls(Rule{Kind::last, {2, 7, 0, 0}}, ymd(2026, 2, 21), lunar));
    EXPECT_FALSE(LocalTalk::falls(Rule{Kind::on, {2, 28, 0, 0}}, QDate(), lunar));
}

TEST(LocalDays, TheRegionOfTheUsersFormats)
{
    struct Case {
        const char* all;
        const char* time;
        const char* lang;
        const char* region;
    };
    const Case cases[] = {
        {"", "de_AT.UTF-8", "en_US.UTF-8", "AT"},
        {"ja_JP.UTF-8", "de_AT.UTF-8", "", "JP"},
        {"", "", "es_MX", "MX"},
        {"", "", "sr_RS@latin", "RS"},
        {"", "C.UTF-8", "de_DE.UTF-8", ""},
        {"", "", "POSIX", ""},
        {"", "", "de", ""},
    };
    for (const Case& c : cases) {
        const auto env = [&](const char* name) {
            const std::string key = name;
            return QByteArray(key == "LC_ALL" ? c.all : key == "LC_TIME" ? c.time : key == "LANG" ? c.lang : "");
        };
        EXPECT_EQ(LocalTalk::region(env), QString::fromLatin1(c.region)) << c.time << " " << c.lang;
    }
}

TEST(LocalDays, OccasionsAreThePoolsLinesInTheMascotsLanguage)
{
    platform::fake::FakeClock clock(QDateTime(QDate(2026, 10, 3), QTime(12, 0), QTimeZone::utc()));  // a Saturday
    platform::Defaults defaults;
    const platform::fake::FakeLunarCalendar lunar;
    Words words;
    Words::Deck deck;
    deck.build = QStringLiteral("test");
    deck.language = QStringLiteral("de");
    Words::Pool einheit;
    einheit.en = {QStringLiteral("unity day")};
    einheit.tr = {QStringLiteral("birlik günü")};
    einheit.more = QStringList{QStringLiteral("Tag der Deutschen Einheit")};
    deck.pools.insert(QStringLiteral("local.de.day.einheit"), einheit);
    words.install(deck);
    const Lines::WorkdayOnly none;
    QString region = QStringLiteral("DE");
    const LocalTalk::Services services{words, clock, defaults, none, lunar, [&] { return region; }};
    const QDateTime now = clock.local(clock.now());

    defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
    EXPECT_EQ(LocalTalk::occasions(now, services), QStringList{"Tag der Deutschen Einheit"});
    region = QStringLiteral("AT");
    EXPECT_TRUE(LocalTalk::occasions(now, services).isEmpty());
    region = QStringLiteral("DE");
    for (const char* undealt : {"en", "tr"}) {
        defaults.set(platform::keys::mascotLanguage, QString::fromLatin1(undealt));
        EXPECT_TRUE(LocalTalk::occasions(now, services).isEmpty()) << undealt;
        EXPECT_TRUE(LocalTalk::everyday(now, services).isEmpty()) << undealt;
    }
}

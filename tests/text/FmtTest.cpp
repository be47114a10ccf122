#include "text/Fmt.h"
#include "text/Icu.h"

#include "platform/Defaults.h"
#include "text/Translations.h"
#include "text/Words.h"

#include "TextTestSupport.h"
#include "support/TestEnvironment.h"

#include <QTimeZone>

#include <atomic>
#include <cmath>
#include <thread>
#include <functional>

namespace {

Translations& shippedTables()
{
    static Translations tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
    return tables;
}

Words& emptyDeck()
{
    static Words words;
    return words;
}

struct Case {
    Language::Value language;
    const char* what;
    std::function<QString(const Fmt&)> format;
    const char16_t* expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << Language(c.language).rawValue().toStdString() << " " << c.what;
}

class FmtCase : public ::testing::TestWithParam<Case> {};

TEST_P(FmtCase, Formats)
{
    const Fmt fmt(GetParam().language, shippedTables(), emptyDeck());
    EXPECT_EQ(GetParam().format(fmt), QString::fromUtf16(GetParam().expected));
}

using L = Language;
#define F(call) [](const Fmt& f) { return f.call; }

INSTANTIATE_TEST_SUITE_P(Numbers, FmtCase, ::testing::Values(
    Case{L::english, "int", F(integer(12345)), u"12,345"},
    Case{L::english, "int 0", F(integer(0)), u"0"},
    Case{L::english, "int negative", F(integer(-1234567)), u"-1,234,567"},
    Case{L::german, "int", F(integer(12345)), u"12.345"},
    Case{L::turkish, "int", F(integer(12345)), u"12.345"},
    Case{L::arabic, "int in Latin digits", F(integer(12345)), u"12,345"},
    Case{L::hindi, "int in Latin digits, Indian grouping", F(integer(1234567)), u"12,34,567"},
    Case{L::japanese, "int", F(integer(12345)), u"12,345"},
    Case{L::traditionalChinese, "int", F(integer(-12345)), u"-12,345"},
    Case{L::french, "int", F(integer(12345)), u"12\u202F345"},

    Case{L::english, "compact 999", F(compact(999)), u"999"},
    Case{L::english, "compact 1000", F(compact(1000)), u"1K"},
    Case{L::english, "compact 1234", F(compact(1234)), u"1.2K"},
    Case{L::english, "compact 1250 half to even", F(compact(1250)), u"1.2K"},
    Case{L::english, "compact 1350 half to even", F(compact(1350)), u"1.4K"},
    Case{L::english, "compact -5000", F(compact(-5000)), u"-5000"},
    Case{L::english, "compact million", F(compact(1234567)), u"1.2M"},
    Case{L::german, "compact thousands unabbreviated", F(compact(1234)), u"1234"},
    Case{L::german, "compact million", F(compact(1234567)), u"1,2\u00A0Mio."},
    Case{L::turkish, "compact", F(compact(1250)), u"1,2\u00A0B"},
    Case{L::arabic, "compact", F(compact(1234)), u"1.2\u00A0\u0623\u0644\u0641"},
    Case{L::hindi, "compact", F(compact(1234)), u"1.2\u00A0\u0939\u091C\u093C\u093E\u0930"},
    Case{L::japanese, "compact man", F(compact(1234567)), u"123.5\u4E07"},
    Case{L::traditionalChinese, "compact", F(compact(1234567)), u"123.5\u842C"},

    Case{L::english, "whole 999", F(whole(999)), u"999"},
    Case{L::english, "whole 1999 rounds down", F(whole(1999)), u"1K"},
    Case{L::english, "whole 999999", F(whole(999999)), u"999K"},
    Case{L::english, "whole 1000000", F(whole(1000000)), u"1M"},
    Case{L::turkish, "whole loses its space", F(whole(1999)), u"1B"},
    Case{L::german, "whole loses its space", F(whole(1000000)), u"1Mio."},
    Case{L::arabic, "whole", F(whole(999999)), u"999\u0623\u0644\u0641"},
    Case{L::japanese, "whole", F(whole(999999)), u"99\u4E07"},
    Case{L::french, "whole", F(whole(1500)), u"1k"}));

INSTANTIATE_TEST_SUITE_P(Percents, FmtCase, ::testing::Values(
    Case{L::english, "percent", F(percent(45)), u"45%"},
    Case{L::english, "percent ungrouped", F(percent(1234)), u"1234%"},
    Case{L::german, "percent", F(percent(45)), u"45\u00A0%"},
    Case{L::turkish, "percent sign first", F(percent(45)), u"%45"},
    Case{L::arabic, "percent", F(percent(45)), u"45%"},
    Case{L::english, "share 1 of 3", F(share(1, 3)), u"33.3%"},
    Case{L::english, "share 5 of 5", F(share(5, 5)), u"100.0%"},
    Case{L::english, "share 0 of 5", F(share(0, 5)), u"0.0%"},
    Case{L::english, "share 1 of 16 half to even", F(share(1, 16)), u"6.2%"},
    Case{L::english, "share 3 of 16 half to even", F(share(3, 16)), u"18.8%"},
    Case{L::english, "share of nothing", F(share(1, 0)), u"\u2014"},
    Case{L::english, "share of negative", F(share(1, -3)), u"\u2014"},
    Case{L::english, "share grouped", F(share(12345, 10)), u"123,450.0%"},
    Case{L::german, "share", F(share(1, 3)), u"33,3\u00A0%"},
    Case{L::turkish, "share", F(share(1, 16)), u"%6,2"},
    Case{L::hindi, "share", F(share(1, 3)), u"33.3%"},
    Case{L::japanese, "share", F(share(1, 3)), u"33.3%"},
    Case{L::traditionalChinese, "share of nothing", F(share(3, 0)), u"\u2014"},

    Case{L::english, "delta +25%", F(delta(0.25)), u"+25%"},
    Case{L::english, "delta halves away from zero", F(delta(0.125)), u"+13%"},
    Case{L::english, "delta 0", F(delta(0)), u"+0%"},
    Case{L::english, "delta tiny fall", F(delta(-0.004)), u"+0%"},
    Case{L::english, "delta -0.005", F(delta(-0.005)), u"\u22121%"},
    Case{L::english, "delta -50%", F(delta(-0.5)), u"\u221250%"},
    Case{L::english, "delta just below 1", F(delta(0.999)), u"+100%"},
    Case{L::english, "delta 1.0", F(delta(1.0)), u"2.0\u00D7"},
    Case{L::english, "delta 9.0", F(delta(9.0)), u"10\u00D7"},
    Case{L::english, "delta 998.6", F(delta(998.6)), u"1000\u00D7"},
    Case{L::english, "delta 999.0", F(delta(999.0)), u"1K\u00D7"},
    Case{L::english, "delta huge stays whole", F(delta(1e30)), u"9,200,000T\u00D7"},
    Case{L::english, "delta NaN is no change", F(delta(std::nan(""))), u"+0%"},
    Case{L::german, "delta", F(delta(-0.5)), u"\u221250\u00A0%"},
    Case{L::german, "delta multiplier ignores locale", F(delta(1.5)), u"2.5\u00D7"},
    Case{L::turkish, "delta", F(delta(0.25)), u"+%25"},
    Case{L::japanese, "delta 999.0", F(delta(999.0)), u"1000\u00D7"}));

INSTANTIATE_TEST_SUITE_P(Durations, FmtCase, ::testing::Values(
    Case{L::english, "0", F(duration(0)), u"0m"},
    Case{L::english, "59", F(duration(59)), u"59m"},
    Case{L::english, "60", F(duration(60)), u"1h 0m"},
    Case{L::english, "125", F(duration(125)), u"2h 5m"},
    Case{L::english, "1500", F(duration(1500)), u"25h 0m"},
    Case{L::english, "negative", F(duration(-5)), u"-5m"},
    Case{L::german, "125", F(duration(125)), u"2 Std. 5 Min."},
    Case{L::turkish, "45", F(duration(45)), u"45 dk"},
    Case{L::arabic, "125", F(duration(125)), u"2 \u0633 5 \u062F"},
    Case{L::hindi, "45", F(duration(45)), u"45 \u092E\u093F."},
    Case{L::japanese, "125", F(duration(125)), u"2\u6642\u95935\u5206"},
    Case{L::traditionalChinese, "60", F(duration(60)), u"1 \u5C0F\u6642 0 \u5206"}));

const QDateTime jan5(QDate(2025, 1, 5), QTime(12, 0), QTimeZone::utc());  // a Sunday
#define D(call) [](const Fmt& f) { return f.call(jan5); }

INSTANTIATE_TEST_SUITE_P(Dates, FmtCase, ::testing::Values(
    Case{L::english, "day", D(day), u"Sun, Jan 5"},
    Case{L::english, "shortDay", D(shortDay), u"Jan 5"},
    Case{L::english, "month", D(month), u"Jan"},
    Case{L::english, "monthYear", D(monthYear), u"January 2025"},
    Case{L::english, "weekday", D(weekday), u"Sun"},
    Case{L::german, "day", D(day), u"So., 5. Jan."},
    Case{L::german, "monthYear", D(monthYear), u"Januar 2025"},
    Case{L::turkish, "day", D(day), u"5 Ocak Paz"},
    Case{L::turkish, "shortDay", D(shortDay), u"5 Oca"},
    Case{L::arabic, "shortDay", D(shortDay), u"5 \u064A\u0646\u0627\u064A\u0631"},
    Case{L::hindi, "monthYear", D(monthYear), u"\u091C\u0928\u0935\u0930\u0940 2025"},
    Case{L::japanese, "day", D(day), u"1\u67085\u65E5(\u65E5)"},
    Case{L::japanese, "monthYear", D(monthYear), u"2025\u5E741\u6708"},
    Case{L::traditionalChinese, "weekday", D(weekday), u"\u9031\u65E5"}));

// A range from December into January, seen from January: the December days carry their year, the
// January ones do not; seen from the December, the January ones do. Dates of years before are
// always dated.
const QDateTime dec20(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc());  // a Sunday
const QDateTime jan4(QDate(2027, 1, 4), QTime(12, 0), QTimeZone::utc());     // a Monday
const QDateTime longAgo(QDate(2019, 3, 5), QTime(12, 0), QTimeZone::utc());
#define Y(call, when, year) [](const Fmt& f) { return f.call(when, year); }

INSTANTIATE_TEST_SUITE_P(DatesOfRanges, FmtCase, ::testing::Values(
    Case{L::english, "December seen from January", Y(shortDay, dec20, 2027), u"Dec 20, 2026"},
    Case{L::english, "January seen from January", Y(shortDay, jan4, 2027), u"Jan 4"},
    Case{L::english, "December seen from December", Y(shortDay, dec20, 2026), u"Dec 20"},
    Case{L::english, "January seen from December", Y(shortDay, jan4, 2026), u"Jan 4, 2027"},
    Case{L::english, "years ago", Y(shortDay, longAgo, 2027), u"Mar 5, 2019"},
    Case{L::english, "day, December seen from January", Y(day, dec20, 2027), u"Sun, Dec 20, 2026"},
    Case{L::english, "day, January seen from January", Y(day, jan4, 2027), u"Mon, Jan 4"},
    Case{L::german, "December seen from January", Y(shortDay, dec20, 2027), u"20. Dez. 2026"},
    Case{L::german, "January seen from January", Y(shortDay, jan4, 2027), u"4. Jan."},
    Case{L::german, "day, December seen from January", Y(day, dec20, 2027), u"So., 20. Dez. 2026"},
    Case{L::japanese, "December seen from January", Y(shortDay, dec20, 2027), u"2026年12月20日"},
    Case{L::japanese, "January seen from January", Y(shortDay, jan4, 2027), u"1月4日"}));

#undef Y

INSTANTIATE_TEST_SUITE_P(Weekdays, FmtCase, ::testing::Values(
    Case{L::english, "names", F(weekdayNames().join(u' ')), u"Monday Tuesday Wednesday Thursday Friday Saturday Sunday"},
    Case{L::english, "short", F(weekdays().join(u' ')), u"Mon Tue Wed Thu Fri Sat Sun"},
    Case{L::turkish, "names from the list", F(weekdayNames().join(u' ')), u"pazartesi salı çarşamba perşembe cuma cumartesi pazar"},
    Case{L::turkish, "short from the list", F(weekdays().join(u' ')), u"pzt sal çar per cum cmt paz"},
    // Names as written inside a sentence: each language's own case, nouns capitalised where they are.
    Case{L::german, "names from the calendar", F(weekdayNames().join(u' ')), u"Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag"},
    Case{L::indonesian, "names from the calendar", F(weekdayNames().join(u' ')), u"Senin Selasa Rabu Kamis Jumat Sabtu Minggu"},
    Case{L::spanish, "names from the calendar", F(weekdayNames().join(u' ')), u"lunes martes miércoles jueves viernes sábado domingo"},
    Case{L::french, "names from the calendar", F(weekdayNames().join(u' ')), u"lundi mardi mercredi jeudi vendredi samedi dimanche"},
    Case{L::italian, "names from the calendar", F(weekdayNames().first()), u"lunedì"},
    Case{L::portuguese, "names from the calendar", F(weekdayNames().first()), u"segunda-feira"},
    Case{L::russian, "names from the calendar", F(weekdayNames().join(u' ')), u"понедельник вторник среда четверг пятница суббота воскресенье"},
    Case{L::german, "short in the calendar's case", F(weekdays().join(u' ')), u"Mo Di Mi Do Fr Sa So"},
    Case{L::japanese, "short", F(weekdays().join(u' ')), u"月 火 水 木 金 土 日"},
    Case{L::traditionalChinese, "short", F(weekdays().join(u' ')), u"週一 週二 週三 週四 週五 週六 週日"},
    Case{L::hindi, "names", F(weekdayNames().first()), u"सोमवार"},
    Case{L::arabic, "names", F(weekdayNames().first()), u"الاثنين"}));

#undef F
#undef D

// How long ago, against one fixed now: a minute is the first that is not "just now", a moment
// still to come is "just now", and the count is of whole units, never a named day.
const QDateTime agoNow(QDate(2026, 3, 10), QTime(9, 0), QTimeZone::utc());
#define A(msAgo) [](const Fmt& f) { return f.ago(agoNow.addMSecs(-qint64(msAgo)), agoNow); }

INSTANTIATE_TEST_SUITE_P(Ago, FmtCase, ::testing::Values(
    Case{L::english, "59.9 s", A(59'900), u"just now"},
    Case{L::english, "ahead", A(-3'600'000), u"just now"},
    Case{L::english, "60 s", A(60'000), u"1 minute ago"},
    Case{L::english, "5 min", A(300'000), u"5 minutes ago"},
    Case{L::english, "119 min", A(119 * 60'000), u"1 hour ago"},
    Case{L::english, "a day", A(86'400'000), u"1 day ago"},
    Case{L::english, "8 days", A(8 * 86'400'000LL), u"1 week ago"},
    Case{L::english, "400 days", A(400 * 86'400'000LL), u"1 year ago"},
    Case{L::german, "60 s", A(60'000), u"vor 1 Minute"},
    Case{L::german, "59 s", A(59'000), u"gerade eben"},
    Case{L::french, "3 h", A(3 * 3'600'000), u"il y a 3 heures"},
    Case{L::japanese, "2 days", A(2 * 86'400'000LL), u"2 日前"}));

#undef A

TEST(Fmt, DatesFollowTheZoneTheyCarry)
{
    const QDateTime lateSunday(QDate(2025, 1, 5), QTime(23, 30), QTimeZone::utc());
    const Fmt fmt(Language::english, shippedTables(), emptyDeck());
    EXPECT_EQ(fmt.day(lateSunday), QStringLiteral("Sun, Jan 5"));
    EXPECT_EQ(fmt.day(lateSunday.toTimeZone(QTimeZone(2 * 3600))), QStringLiteral("Mon, Jan 6"));
    EXPECT_EQ(fmt.shortDay(lateSunday.toTimeZone(QTimeZone(QByteArrayLiteral("America/New_York")))), QStringLiteral("Jan 5"));
}

TEST(Fmt, EveryLanguageFormatsEverything)
{
    const QDateTime date(QDate(2026, 12, 31), QTime(8, 0), QTimeZone::utc());
    for (Language language : Language::allCases()) {
        const Fmt fmt(language, shippedTables(), emptyDeck());
        const std::string code = language.rawValue().toStdString();
        for (const QString& text : {fmt.integer(1234567), fmt.compact(98765), fmt.whole(98765), fmt.share(2, 3),
                                    fmt.duration(90), fmt.day(date), fmt.monthYear(date), fmt.weekday(date)})
            EXPECT_FALSE(text.isEmpty()) << code;
        EXPECT_EQ(fmt.weekdayNames().size(), 7) << code;
        EXPECT_EQ(fmt.weekdays().size(), 7) << code;
        // The "@numbers=latn" locales and all others give Latin digits.
        for (QChar c : fmt.integer(1234567) + fmt.share(2, 3) + fmt.day(date))
            EXPECT_FALSE(c.isDigit() && (c < u'0' || c > u'9')) << code;
    }
}

TEST(Fmt, FollowsTheLanguageSettingAtEveryCall)
{
    texttest::EnvGuard list("LANGUAGE", "ja");
    platform::Defaults defaults;
    const Fmt fmt(defaults, shippedTables(), emptyDeck());
    EXPECT_EQ(fmt.duration(45), QStringLiteral("45分"));  // nothing stored: the system's language
    defaults.set(QStringLiteral("language"), QStringLiteral("de"));
    EXPECT_EQ(fmt.duration(45), QStringLiteral("45 Min."));
    EXPECT_EQ(fmt.integer(12345), QStringLiteral("12.345"));
    defaults.set(QStringLiteral("language"), QStringLiteral("en"));
    EXPECT_EQ(fmt.duration(45), QStringLiteral("45m"));
    defaults.set(QStringLiteral("language"), QStringLiteral("xx"));
    EXPECT_EQ(fmt.duration(45), QStringLiteral("45分"));
}

} // namespace

namespace {

TEST(Fmt, AnyThreadMayFormatAtOnce)
{
    const QDateTime date(QDate(2025, 1, 5), QTime(12, 0), QTimeZone::utc());
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            const Fmt fmt(t % 2 ? Language::german : Language::english, shippedTables(), emptyDeck());
            const QString day = t % 2 ? QStringLiteral("So., 5. Jan.") : QStringLiteral("Sun, Jan 5");
            const QString compact = t % 2 ? QStringLiteral("1,2\u00A0Mio.") : QStringLiteral("1.2M");
            for (int i = 0; i < 300; ++i)
                if (fmt.day(date) != day || fmt.compact(1234567) != compact)
                    ++wrong;
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace

TEST(Fmt, TheWindowsLowerCaseKeepsEveryLanguagesAbbreviations)
{
    struct Case {
        const char* locale;
        QString text;
        QString lowered;
    };
    const Case cases[] = {
        {"de_DE", QStringLiteral("Aktiv · 6 Std. 43 Min."), QStringLiteral("aktiv · 6 Std. 43 Min.")},
        {"de_DE", QStringLiteral("Nr. 3 von 40"), QStringLiteral("Nr. 3 von 40")},
        {"fr_FR", QStringLiteral("Pavé num. 5"), QStringLiteral("pavé num. 5")},
        {"ru_RU", QStringLiteral("Серия: 7 дн."), QStringLiteral("серия: 7 дн.")},
        {"en_US", QStringLiteral("Nothing yet — Start TYPING."), QStringLiteral("nothing yet — start typing.")},
        {"tr_TR", QStringLiteral("İLK VE SON"), QStringLiteral("ilk ve son")},
        {"en_US", QStringLiteral("."), QStringLiteral(".")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(icu_bridge::lowerText(c.text, c.locale), c.lowered) << c.text.toStdString();
}

#include "activity/DayFiles.h"
#include "activity/DayKey.h"
#include "activity/KeyHistory.h"
#include "activity/KeyStore.h"
#include "dashboard/ActiveTiles.h"
#include "platform/fake/FakeClock.h"
#include "text/Fmt.h"
#include "text/Phrase.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A store whose days are written before it opens; the clock reads 14:00 UTC on 2 March 2026.
struct TilesRig : ::testing::Test {
    platform::fake::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(14, 0), QTimeZone::utc())};
    QTemporaryDir dir;
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    std::map<QString, DayRecord> days;
    std::unique_ptr<KeyStore> store;

    DayRecord& day(int back) { return days[DayKey::format(clock.now().date().addDays(-back))]; }
    static UsageSpan span(int h1, int m1, int s1, int h2, int m2, int s2)
    {
        return {h1 * 3600 + m1 * 60 + s1, h2 * 3600 + m2 * 60 + s2};
    }
    QList<ActiveTiles::Tile> tiles(int range)
    {
        DayMap map;
        for (const auto& [key, record] : days)
            map[key] = std::make_shared<DayRecord>(record);
        QFile file(dir.filePath(QStringLiteral("days.json")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(DayFiles::encode(map));
        file.close();
        store = std::make_unique<KeyStore>(dir.filePath(QStringLiteral("days.json")), clock);
        return ActiveTiles::tiles(KeyHistory(*store), range, clock.now(), fmt, {});
    }
};

} // namespace

TEST_F(TilesRig, TodayAgainstYesterdayUpToNow)
{
    day(0).usage = {span(9, 0, 0, 10, 0, 0), span(11, 0, 0, 13, 59, 59)};
    // Yesterday: one span across 14:00 (only its first hour counts) and one after it (none does).
    day(1).usage = {span(13, 0, 0, 16, 0, 0), span(18, 0, 0, 19, 0, 0)};
    const auto t = tiles(1);
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0].value, QStringLiteral("3h 59m"));
    EXPECT_TRUE(t[0].highlight);
    EXPECT_EQ(t[0].detail.change, fmt.delta(double(4 * 3600 - 1) / 3600 - 1));
    EXPECT_EQ(t[0].detail.text, QStringLiteral("vs yesterday"));
    EXPECT_EQ(t[1].value, QStringLiteral("09:00 \u2192 13:59"));  // 13:59:59 is truncated
    EXPECT_EQ(t[1].detail.text, QStringLiteral("4h 59m from first to last"));
    EXPECT_EQ(t[2].value, QStringLiteral("2h 59m"));
    EXPECT_EQ(t[2].detail.text, QStringLiteral("11:00\u201313:59"));
    EXPECT_EQ(t[3].value, QStringLiteral("1"));
    EXPECT_EQ(t[3].detail.text, QStringLiteral("1h 0m away in between"));
}

TEST_F(TilesRig, Comparisons)
{
    // Equal to the baseline: +0% in green; twice it: 2.0×.
    day(0).usage = {span(9, 0, 0, 10, 0, 0)};
    day(1).usage = {span(8, 0, 0, 9, 0, 0)};
    auto t = tiles(1);
    EXPECT_EQ(t[0].detail.change, QStringLiteral("+0%"));
    EXPECT_TRUE(t[0].detail.rise);
    day(0).usage = {span(9, 0, 0, 11, 0, 0)};
    t = tiles(1);
    EXPECT_EQ(t[0].detail.change, QStringLiteral("2.0\u00D7"));
    // Yesterday against the whole day before, whatever the time.
    day(2).usage = {span(15, 0, 0, 23, 0, 0)};
    t = tiles(-1);
    EXPECT_EQ(t[0].detail.text, QStringLiteral("vs the day before"));
    EXPECT_FALSE(t[0].detail.rise);
    // Yesterday's only span began after now: nothing to compare today with.
    days.clear();
    day(1).usage = {span(15, 0, 0, 16, 0, 0)};
    t = tiles(1);
    EXPECT_FALSE(t[0].detail.change);
    EXPECT_EQ(t[0].detail.text, QStringLiteral("none yesterday by this time"));
    EXPECT_EQ(t[3].detail.text, QStringLiteral("no breaks yet"));
    EXPECT_EQ(t[1].detail.text, QStringLiteral("no activity yet"));
}

TEST_F(TilesRig, SeveralDays)
{
    day(0).usage = {span(9, 0, 0, 10, 0, 0)};
    day(2).usage = {span(9, 0, 0, 11, 0, 0)};
    day(5).usage = {span(8, 0, 0, 9, 0, 0), span(10, 0, 0, 12, 0, 0)};  // the equal later span loses
    const auto t = tiles(7);
    EXPECT_EQ(t[0].detail.text, QStringLiteral("no earlier days to compare"));
    EXPECT_EQ(t[1].label, QStringLiteral("Daily average"));
    EXPECT_EQ(t[1].value, QStringLiteral("2h 0m"));  // 6 hours over 3 active days
    EXPECT_EQ(t[1].detail.text, QStringLiteral("3 of 7 days at the computer"));
    EXPECT_EQ(t[2].detail.text, fmt.shortDay(KeyHistory(*store).lastDays(7)[1].date) + QStringLiteral(" \u00B7 10:00\u201312:00"));
    EXPECT_EQ(t[3].label, QStringLiteral("Average day"));
    EXPECT_EQ(t[4].value, QStringLiteral("\u2014"));
    EXPECT_EQ(t[4].detail.text, QStringLiteral("not reported by this display"));
}

TEST_F(TilesRig, NothingAtAllAndBrightness)
{
    auto t = tiles(7);
    EXPECT_EQ(t[0].value, QStringLiteral("0m"));
    EXPECT_EQ(t[1].value, QStringLiteral("0m"));
    EXPECT_EQ(t[2].value, QStringLiteral("\u2014"));
    EXPECT_EQ(t[2].detail.text, QStringLiteral("without a break"));
    EXPECT_EQ(t[3].value, QStringLiteral("\u2014"));
    // 62.5 rounds to 63, 62.4 to 62.
    day(0).brightness[9] = 625;
    day(0).brightnessSeconds[9] = 10;
    t = tiles(1);
    EXPECT_EQ(t[4].value, QStringLiteral("63%"));
    EXPECT_EQ(t[4].detail.text, QStringLiteral("average while you're at it"));
    day(0).brightness[9] = 624;
    EXPECT_EQ(tiles(1)[4].value, QStringLiteral("62%"));
}

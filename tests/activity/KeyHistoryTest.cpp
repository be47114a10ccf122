#include "RecordsTestSupport.h"

using namespace records;

namespace {

class KeyHistoryQueries : public StoreTest {
protected:
    // Stores the given days (relative to today, 2 March 2026: 0 today, 1 yesterday ...).
    void keep(const std::vector<std::pair<int, DayRecord>>& days)
    {
        std::map<QString, DayRecord> map;
        for (const auto& [ago, record] : days)
            map[DayKey::format(QDate(2026, 3, 2).addDays(-ago))] = record;
        writeDays(map);
        reopen();
    }
    static QStringList keys(const QList<DayPoint>& points)
    {
        QStringList list;
        for (const DayPoint& p : points)
            list.append(p.key);
        return list;
    }
};

} // namespace

TEST_F(KeyHistoryQueries, LastDaysAreConsecutiveAndOldestFirst)
{
    keep({{0, withPresses(5)}});
    EXPECT_TRUE(history().lastDays(0).isEmpty());
    const QList<DayPoint> three = history().lastDays(3);
    EXPECT_EQ(keys(three), (QStringList{"2026-02-28", "2026-03-01", "2026-03-02"}));
    EXPECT_EQ(three[0].record(), DayRecord());
    EXPECT_EQ(three[2].total(), 5);
    EXPECT_EQ(three[0].date, utc(2026, 2, 28));
    EXPECT_EQ(history().yesterdayKey(), QStringLiteral("2026-03-01"));
}

TEST_F(KeyHistoryQueries, LastDaysAcrossADaylightSavingChange)
{
    clock.setTimeZone(QTimeZone("Europe/Berlin"));
    clock.setNow(utc(2026, 3, 30, 12));
    store().record({}, clock.now());
    const QList<DayPoint> days = history().lastDays(3);
    EXPECT_EQ(keys(days), (QStringList{"2026-03-28", "2026-03-29", "2026-03-30"}));
    EXPECT_EQ(days[2].date.toMSecsSinceEpoch() - days[1].date.toMSecsSinceEpoch(), 23 * 3'600'000);
}

TEST_F(KeyHistoryQueries, Streak)
{
    DayRecord madeUpOnly;
    madeUpOnly.madeUp = 40;
    struct Case {
        const char* name;
        std::vector<std::pair<int, DayRecord>> days;
        int streak;
    };
    // Over a year boundary and a leap day (29 February 2024), stopped by a missing day.
    std::vector<std::pair<int, DayRecord>> years;
    for (int ago = 0; ago < 800; ++ago)
        if (ago != 760)
            years.emplace_back(ago, withPresses(1));
    const std::vector<Case> cases = {
        {"years of days", years, 760},
        {"today not yet", {{1, withPresses(1)}, {2, withPresses(1)}, {4, withPresses(1)}}, 2},
        {"today only", {{0, withPresses(1)}, {2, withPresses(1)}}, 1},
        {"neither", {{2, withPresses(1)}}, 0},
        {"a stored empty day breaks it", {{0, withPresses(1)}, {1, DayRecord()}, {2, withPresses(1)}}, 1},
        {"made-up presses are no presses", {{0, madeUpOnly}, {1, withPresses(1)}, {2, withPresses(1)}}, 2},
        {"a long run", {{0, withPresses(1)}, {1, withPresses(1)}, {2, withPresses(1)}, {3, withPresses(1)}}, 4},
    };
    for (const Case& c : cases) {
        keep(c.days);
        EXPECT_EQ(history().streak(), c.streak) << c.name;
    }
}

// The streak is kept between questions: it follows a first press today, the next days and a late
// press for a day in the run, with the same history asked each time.
TEST_F(KeyHistoryQueries, StreakFollowsTheRecordsAndTheDay)
{
    keep({{1, withPresses(1)}, {2, withPresses(1)}, {4, withPresses(1)}});
    EXPECT_EQ(history().streak(), 2);
    store().record({press(clock.now())}, clock.now());
    store().publishPending();
    EXPECT_EQ(history().streak(), 3);
    clock.setNow(clock.now().addDays(2));
    store().record({press(clock.now().addDays(-1))}, clock.now());   // a late press for yesterday
    store().publishPending();
    EXPECT_EQ(history().streak(), 4);
    store().record({press(clock.now())}, clock.now());
    store().publishPending();
    EXPECT_EQ(history().streak(), 5);
}

TEST_F(KeyHistoryQueries, BestDayHistoryAndPoints)
{
    keep({{0, withPresses(3)}, {2, withPresses(9)}, {3, DayRecord()}, {5, withPresses(9)}});
    EXPECT_EQ(history().bestDay()->key, QStringLiteral("2026-02-28"));
    EXPECT_EQ(keys(history().history()), (QStringList{"2026-03-02", "2026-02-28", "2026-02-25"}));
    EXPECT_EQ(keys(history().points(0)), (QStringList{"2026-02-25", "2026-02-28", "2026-03-02"}));
    const QList<DayPoint> yesterday = history().points(-1);
    ASSERT_EQ(yesterday.size(), 1);
    EXPECT_EQ(yesterday[0].key, QStringLiteral("2026-03-01"));
    EXPECT_EQ(yesterday[0].record(), DayRecord());
    EXPECT_EQ(history().points(7).size(), 7);
    EXPECT_EQ(history().allTimeTotal(), 21);

    keep({{1, DayRecord()}});
    EXPECT_FALSE(history().bestDay());
    EXPECT_TRUE(history().history().isEmpty());
}

TEST_F(KeyHistoryQueries, YearByMonth)
{
    clock.setNow(utc(2026, 3, 1, 12));
    store().record({}, clock.now());
    const QList<DayPoint> fromFirst = history().yearByMonth(clock.now());
    EXPECT_EQ(fromFirst.first().key, QStringLiteral("2025-04-01"));
    EXPECT_EQ(fromFirst.last().key, QStringLiteral("2026-03-01"));

    clock.setNow(utc(2025, 3, 15, 12));
    store().record({}, clock.now());
    const QList<DayPoint> midMonth = history().yearByMonth(clock.now());
    EXPECT_EQ(midMonth.size(), 349);
    EXPECT_EQ(midMonth.first().key, QStringLiteral("2024-04-01"));
}

TEST_F(KeyHistoryQueries, WeekTotalsAndDailyAverage)
{
    // 2 March 2026 is a Monday.
    keep({{0, withPresses(4)}, {1, withPresses(100)}, {2, withPresses(50)}, {3, DayRecord()}, {30, withPresses(30)},
          {31, withPresses(1000)}});
    EXPECT_EQ(history().weekdayIndex(), 0);
    EXPECT_EQ(history().weekTotal(), 4);
    EXPECT_DOUBLE_EQ(history().dailyAverage(), 60.0);
    clock.setNow(utc(2026, 3, 8, 9));   // Sunday
    store().record({}, clock.now());
    EXPECT_EQ(history().weekdayIndex(), 6);
    EXPECT_EQ(history().weekTotal(), 4);

    clock.setNow(utc(2026, 3, 2, 9));
    keep({{0, withPresses(4)}});
    EXPECT_EQ(history().dailyAverage(), 0.0);
}

TEST_F(KeyHistoryQueries, YesterdayUntilNow)
{
    DayRecord yesterday;
    for (int h = 0; h < 24; ++h)
        yesterday.hours[h] = 10 * (h + 1);
    keep({{1, yesterday}});
    EXPECT_DOUBLE_EQ(history().yesterdayUntilNow(utc(2026, 3, 2, 0, 30)), 5.0);
    double until14 = 0;
    for (int h = 0; h < 14; ++h)
        until14 += 10 * (h + 1);
    EXPECT_DOUBLE_EQ(history().yesterdayUntilNow(utc(2026, 3, 2, 14, 0)), until14);
}

TEST_F(KeyHistoryQueries, WeeklyRhythmCountsDaysWithPressesOrUse)
{
    DayRecord usageOnly;
    usageOnly.usage = {{36000, 37800}};   // 10:00-10:30
    DayRecord busy = withPresses(40);
    keep({{0, busy}, {7, withPresses(20)}, {1, usageOnly}, {2, DayRecord()}});
    const WeeklyRhythm rhythm = history().weeklyRhythm(28);
    EXPECT_EQ(rhythm.days[0], 2);           // two Mondays
    EXPECT_DOUBLE_EQ(rhythm.presses[0][9], 30.0);
    EXPECT_EQ(rhythm.days[6], 1);           // Sunday: use without presses
    EXPECT_DOUBLE_EQ(rhythm.active[6][10], 1800.0);
    EXPECT_EQ(rhythm.days[5], 0);
    EXPECT_EQ(rhythm.presses[5], (std::array<double, 24>{}));
}

TEST_F(KeyHistoryQueries, UsageSummary)
{
    EXPECT_EQ(UsageSummary({DayPoint()}).total(), 0);
    EXPECT_FALSE(UsageSummary({DayPoint()}).longest());
    EXPECT_FALSE(UsageSummary({DayPoint()}).averageDay());
    EXPECT_TRUE(UsageSummary({DayPoint()}).activeDays().isEmpty());

    DayRecord record;
    record.usage = {{32400, 43200}, {46800, 61200}};
    const UsageSummary one({DayPoint(QDateTime(), QStringLiteral("2026-03-02"), record)});
    EXPECT_EQ(one.total(), 25200);
    EXPECT_EQ(one.breaks(), 1);
    EXPECT_EQ(one.away(), 3600);
    EXPECT_EQ(one.averageDay()->start, 32400);
    EXPECT_EQ(one.averageDay()->end, 61200);
    EXPECT_EQ(one.longest()->span, (UsageSpan{46800, 61200}));

    record.usage = {{100, 200}, {300, 400}};
    EXPECT_EQ(UsageSummary({DayPoint(QDateTime(), QStringLiteral("2026-03-02"), record)}).longest()->span,
              (UsageSpan{100, 200}));
}

TEST_F(KeyHistoryQueries, SumsOverDays)
{
    DayRecord a = withPresses(3), b = withPresses(4);
    a.keys = {{0, 2}, {1, 1}};
    b.keys = {{1, 4}};
    a.shortcuts = {{2056, 1}};
    b.shortcuts = {{2056, 2}, {3093, 1}};
    keep({{0, a}, {3, b}});
    const QList<DayPoint> week = history().lastDays(7);
    EXPECT_EQ(KeyHistory::keyCounts(week), (QHash<qint64, qint64>{{0, 2}, {1, 5}}));
    EXPECT_EQ(KeyHistory::shortcutCounts(week), (QHash<qint64, qint64>{{2056, 3}, {3093, 1}}));
    EXPECT_EQ(history().keysCountedSince(), utc(2026, 2, 27));
}

TEST_F(KeyHistoryQueries, TypingSpeeds)
{
    keep({{1, DayRecord()}});
    EXPECT_FALSE(history().fastestEver());
    EXPECT_FALSE(history().usualWPM());
    EXPECT_FALSE(history().usualFixes());

    DayRecord a, b;
    a.typedChars[9] = 300;
    a.typedMillis[9] = 60000;
    a.typedFixes = 30;
    a.fastestWPM = 70;
    b.typedChars[10] = 300;
    b.typedMillis[10] = 120000;
    b.fastestWPM = 65;
    DayRecord old;
    old.typedChars[0] = 1000;
    old.fastestWPM = 90;
    keep({{0, a}, {12, b}, {40, old}});
    EXPECT_EQ(history().usualWPM(), 40);               // 120 words in 3 minutes
    EXPECT_DOUBLE_EQ(*history().usualFixes(), 30.0 / 600.0);
    EXPECT_EQ(KeyHistory::wpm(history().lastDays(1)), 60);
    EXPECT_FALSE(KeyHistory::wpm({}));
    const auto fastest = history().fastestEver();
    ASSERT_TRUE(fastest);
    EXPECT_EQ(fastest->wpm, 90);
    EXPECT_EQ(fastest->date, utc(2026, 1, 21));
}

TEST_F(KeyHistoryQueries, FingersCompareTheLastTwentyMinutesWithTheUsualOnceThereIsEnoughTyping)
{
    DayRecord usual = withPresses(1);
    usual.typedChars[9] = 600;  // the least the usual speed is judged on
    usual.typedMillis[9] = 120000;
    usual.typedFixes = 60;
    writeDays({{QStringLiteral("2026-03-01"), usual}});
    KeyStore& s = reopen();

    const QDateTime from = utc(2026, 3, 2, 9, 0);
    for (int stretch = 0; stretch < 2; ++stretch) {
        s.record(sixtyCharacters(from.addSecs(stretch * 60)), from.addSecs(stretch * 60 + 12));
        s.record({}, from.addSecs(stretch * 60 + 30));  // idle: the stretch is booked
    }
    EXPECT_FALSE(history().fingers(from.addSecs(200)));  // 120 characters: too few to compare

    s.record(sixtyCharacters(from.addSecs(120)), from.addSecs(132));
    s.record({}, from.addSecs(150));
    const auto fingers = history().fingers(from.addSecs(200));
    ASSERT_TRUE(fingers);
    EXPECT_GT(fingers->wpm, 0);
    EXPECT_GE(fingers->usual, 1);
    EXPECT_DOUBLE_EQ(fingers->fixes, 0.0);
    EXPECT_GT(fingers->usualFixes, 0.0);
    // Twenty minutes later the stretches have aged out of the comparison.
    EXPECT_FALSE(history().fingers(from.addSecs(150 + 1201)));
}

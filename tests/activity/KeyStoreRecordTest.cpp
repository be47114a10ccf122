#include "RecordsTestSupport.h"

using namespace records;

namespace {

class KeyStoreRecord : public StoreTest {
protected:
    static DayRecord fastDay(qint64 wpm)
    {
        DayRecord r = withPresses(10);
        r.fastestWPM = wpm;
        return r;
    }
};

} // namespace

TEST_F(KeyStoreRecord, AnEmptyCallMovesOnlyTheDayAndTheKeysAMinute)
{
    store().record({press(clock.now()), press(clock.now())}, clock.now());
    EXPECT_EQ(store().keysPerMinute(), 2);
    const DayMap before = store().days();
    clock.advance(std::chrono::seconds(61));
    store().record({}, clock.now());
    EXPECT_EQ(store().keysPerMinute(), 0);
    EXPECT_TRUE(DayFiles::sameDays(store().days(), before));
    clock.setNow(utc(2026, 3, 3, 0, 0, 5));
    store().record({}, clock.now());
    EXPECT_EQ(store().todayKey(), QStringLiteral("2026-03-03"));
    EXPECT_TRUE(DayFiles::sameDays(store().days(), before));
}

TEST_F(KeyStoreRecord, PressesAroundMidnightLandInTheirOwnDays)
{
    clock.setNow(utc(2026, 3, 3, 0, 0, 1));
    store().record({press(utc(2026, 3, 2, 23, 59, 59), 1), press(utc(2026, 3, 3), 2)}, clock.now());
    const DayRecord& monday = *store().days().at(QStringLiteral("2026-03-02"));
    const DayRecord& tuesday = *store().days().at(QStringLiteral("2026-03-03"));
    EXPECT_EQ(monday.hours[23], 1);
    EXPECT_EQ(monday.keys, (CodeCounts{{1, 1}}));
    EXPECT_EQ(tuesday.hours[0], 1);
    EXPECT_EQ(tuesday.keys, (CodeCounts{{2, 1}}));
    EXPECT_EQ((*store().keyHours(QStringLiteral("2026-03-02")))[23].value(1), 1);
    EXPECT_EQ((*store().keyHours(QStringLiteral("2026-03-03")))[0].value(2), 1);
    // The peak belongs to the day of the commit.
    EXPECT_EQ(monday.peakKPM, 0);
    EXPECT_EQ(tuesday.peakKPM, 2);
}

TEST_F(KeyStoreRecord, TodaysTotalCountsTheOpenDayOnlyAndStartsAgainAtMidnight)
{
    EXPECT_EQ(store().todayTotal(), 0);  // no record yet
    const QDateTime now = clock.now();
    store().record({press(now), press(now), press(now, 8, 0, true)}, now);
    EXPECT_EQ(store().todayTotal(), 2);  // the made-up press is not counted
    EXPECT_EQ(store().todayTotal(), store().today().total());
    clock.setNow(utc(2026, 3, 3, 0, 0, 5));
    store().record({press(utc(2026, 3, 2, 23, 59, 59))}, clock.now());  // a late press of Monday's
    EXPECT_EQ(store().todayTotal(), 0);
    store().record({press(clock.now())}, clock.now());
    EXPECT_EQ(store().todayTotal(), 1);
}

TEST_F(KeyStoreRecord, ActiveMinutesCountEachMinuteOnceAndRestartAtMidnight)
{
    std::vector<KeyMonitor::Press> presses;
    for (int i = 0; i < 10; ++i)
        presses.push_back(press(utc(2026, 3, 2, 9, 0, i)));
    presses.push_back(press(utc(2026, 3, 2, 9, 1, 0)));
    store().record(presses, utc(2026, 3, 2, 9, 1, 1));
    EXPECT_EQ(store().today().activeMinutes, 2);
    store().record({press(utc(2026, 3, 3, 9, 1, 30))}, utc(2026, 3, 3, 9, 1, 31));
    EXPECT_EQ(store().today().activeMinutes, 1);
}

TEST_F(KeyStoreRecord, WhatEachKindOfPressCountsToward)
{
    const QDateTime now = clock.now();
    store().record({press(now, 21, 12), press(now, 56), press(now, 8, 0, true)}, now);
    const DayRecord& day = store().today();
    EXPECT_EQ(day.total(), 2);
    EXPECT_EQ(day.keys, (CodeCounts{{21, 1}, {56, 1}}));
    EXPECT_EQ(day.shortcuts, (CodeCounts{{3093, 1}}));
    EXPECT_EQ(day.madeUp, 1);
    EXPECT_EQ(store().keysPerMinute(), 2);
    EXPECT_EQ(day.peakKPM, 2);

    store().record({press(now, 8, 8, true), press(now, 9, 0, true)}, now);
    EXPECT_EQ(store().today().madeUp, 3);
    EXPECT_EQ(store().today().total(), 2);
    EXPECT_EQ(store().keysPerMinute(), 2);
}

TEST_F(KeyStoreRecord, ThePeakRisesOnlyAboveTheStoredOne)
{
    for (qint64 stored : {100, 130}) {
        DayRecord today = withPresses(1);
        today.peakKPM = stored;
        writeDays({{QStringLiteral("2026-03-02"), today}});
        std::vector<KeyMonitor::Press> presses;
        for (int i = 0; i < 120; ++i)
            presses.push_back(press(clock.now().addMSecs(-i * 400), 3));
        reopen().record(presses, clock.now());
        EXPECT_EQ(store().today().peakKPM, std::max<qint64>(stored, 120));
    }
}

TEST_F(KeyStoreRecord, TheMinutesCountHoldsOnlyItsOwnMinuteWhateverOrderTimeComesIn)
{
    // 150 presses in the minute up to now, then a batch of an hour a week back (a clock set back,
    // or history handed over late), then now again.
    const QDateTime now = clock.now();
    std::vector<KeyMonitor::Press> today;
    for (int i = 149; i >= 0; --i)
        today.push_back(press(now.addMSecs(-i * 300)));
    store().record(today, now);
    ASSERT_EQ(store().keysPerMinute(), 150);

    const QDateTime before = now.addDays(-7);
    std::vector<KeyMonitor::Press> back;
    for (int i = 0; i < 3000; ++i)
        back.push_back(press(before.addMSecs(i * 1500)));  // 40 a minute for 75 minutes
    const QDateTime backEnd = before.addMSecs(3000 * 1500);
    store().record(back, backEnd);
    EXPECT_EQ(store().keysPerMinute(), 40);
    EXPECT_EQ(store().days().at(QStringLiteral("2026-02-23"))->peakKPM, 40);

    const struct {
        const char* what;
        std::vector<qint64> offsets;  // ms after the call's now, in the order handed over
        qint64 callAt;               // ms after the earlier call's now
        int perMinute;
    } cases[] = {
        {"the clock set back with no press", {}, -3'600'000, 0},
        {"interleaved devices: a press a moment older than the newest", {0, -5, 1}, 120'000, 3},
        {"a batch handed over newest first", {0, -400, -800, -1200}, 120'000, 4},
    };
    QDateTime at = backEnd;
    for (const auto& c : cases) {
        at = at.addMSecs(c.callAt);
        std::vector<KeyMonitor::Press> presses;
        for (qint64 offset : c.offsets)
            presses.push_back(press(at.addMSecs(offset)));
        store().record(presses, at);
        EXPECT_EQ(store().keysPerMinute(), c.perMinute) << c.what;
    }
    // Today's own peak stays today's.
    EXPECT_EQ(store().days().at(QStringLiteral("2026-03-02"))->peakKPM, 150);
}

TEST_F(KeyStoreRecord, ATypedStretchIsBookedWhenItGoesIdle)
{
    const QDateTime from = utc(2026, 3, 2, 9, 0);
    store().record(sixtyCharacters(from), from.addSecs(12));
    EXPECT_EQ(store().today().typedChars[9], 0);   // still open
    store().record({}, from.addMSecs(14'001));
    const DayRecord& day = store().today();
    EXPECT_EQ(day.typedChars[9], 60);
    EXPECT_EQ(day.typedMillis[9], 12203);
    EXPECT_EQ(day.typedFixes, 0);
    EXPECT_EQ(day.fastestWPM, 59);
    ASSERT_EQ(store().lately().size(), 1u);
    EXPECT_EQ(store().lately().front().millis, 12203);
    EXPECT_FALSE(store().meter().stretch());
}

TEST_F(KeyStoreRecord, AShortStretchNeverSetsTheFastestSpeed)
{
    const QDateTime from = utc(2026, 3, 2, 9, 0);
    std::vector<KeyMonitor::Press> presses;
    qint64 ms = 0;
    for (int i = 0; i < 49; ++i)
        presses.push_back(press(from.addMSecs(ms += (i % 2 ? 300 : 200))));
    store().record(presses, from.addSecs(20));
    store().record({}, from.addSecs(40));
    EXPECT_EQ(store().today().typedChars[9], 49);
    EXPECT_EQ(store().today().fastestWPM, 0);
}

TEST_F(KeyStoreRecord, SpeedNewsNeedsThreeEarlierDaysAndIsTakenOnce)
{
    for (int earlier : {2, 3}) {
        std::map<QString, DayRecord> days;
        for (int d = 1; d <= earlier; ++d)
            days[DayKey::format(QDate(2026, 2, d))] = fastDay(50 - d);
        writeDays(days);
        const QDateTime from = utc(2026, 3, 2, 9, 0);
        reopen().record(sixtyCharacters(from), from.addSecs(12));
        store().record({}, from.addSecs(15));
        ASSERT_EQ(store().today().fastestWPM, 59);
        const auto news = store().takeSpeedNews();
        if (earlier == 2) {
            EXPECT_FALSE(news);
            continue;
        }
        ASSERT_TRUE(news);
        EXPECT_EQ(news->wpm, 59);
        EXPECT_EQ(news->before, 49);
        EXPECT_FALSE(store().takeSpeedNews());
    }
}

TEST_F(KeyStoreRecord, StaleSpeedNewsStaysUntold)
{
    std::map<QString, DayRecord> days;
    for (int d = 1; d <= 3; ++d)
        days[DayKey::format(QDate(2026, 2, d))] = fastDay(40);
    writeDays(days);
    const QDateTime from = utc(2026, 3, 2, 9, 0);
    store().record(sixtyCharacters(from), from.addSecs(12));
    store().record({}, from.addSecs(15));
    ASSERT_TRUE(store().speedNews());
    clock.advance(std::chrono::hours(1));
    EXPECT_FALSE(store().takeSpeedNews());
    EXPECT_TRUE(store().speedNews());
}

TEST_F(KeyStoreRecord, ObserversHearOnceACallAndNotAtAllWithoutAChange)
{
    int changes = 0;
    QObject::connect(&store(), &KeyStore::changed, [&] { ++changes; });
    std::vector<KeyMonitor::Press> presses(50, press(clock.now(), 4));
    store().record(presses, clock.now());
    EXPECT_EQ(changes, 1);
    store().record({}, clock.now());
    EXPECT_EQ(changes, 1);
}

TEST_F(KeyStoreRecord, PressesFollowTheClocksTimeZone)
{
    clock.setTimeZone(QTimeZone("America/New_York"));   // 09:00 UTC is 04:00 there
    store().record({press(clock.now(), 7)}, clock.now());
    EXPECT_EQ(store().today().hours[4], 1);
    clock.setTimeZone(QTimeZone("Asia/Tokyo"));          // 18:00
    store().record({press(clock.now(), 7)}, clock.now());
    EXPECT_EQ(store().today().hours[18], 1);
}

TEST_F(KeyStoreRecord, DayPointsKeepTheDayAsItWasWhenMade)
{
    store().record({press(clock.now(), 1)}, clock.now());
    const QList<DayPoint> before = history().lastDays(1);
    store().record({press(clock.now(), 1), press(clock.now(), 2)}, clock.now());
    EXPECT_EQ(before[0].total(), 1);
    EXPECT_EQ(store().today().total(), 3);
    EXPECT_EQ(history().lastDays(1)[0].total(), 3);
}

TEST_F(KeyStoreRecord, DatesNoDayFileCouldNameAreDropped)
{
    const qint64 farFuture = QDateTime(QDate(12000, 1, 1), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    store().record({KeyMonitor::Press{farFuture, 3, 0, false}, press(clock.now(), 3)}, clock.now());
    store().recordPointer(1, 1, 1, QDateTime());
    store().recordApp(QStringLiteral("code"), 1, 0, 0, QDateTime::fromMSecsSinceEpoch(farFuture, QTimeZone::utc()));
    store().save();
    EXPECT_EQ(store().days().size(), 1u);
    EXPECT_EQ(reopen().today().total(), 1);
}

#include "RecordsTestSupport.h"

using namespace records;

namespace {

class KeyStoreTallies : public StoreTest {
protected:
    // Moves the clock to `at` and reports input then.
    void inputAt(const QDateTime& at)
    {
        clock.setNow(at);
        store().recordUsage(at);
    }
    QList<UsageSpan> usage(const QString& day = QStringLiteral("2026-03-02"))
    {
        const auto it = store().days().find(day);
        return it == store().days().end() ? QList<UsageSpan>() : it->second->usage;
    }
};

} // namespace

TEST_F(KeyStoreTallies, AGapOfTwoMinutesStartsANewSpan)
{
    inputAt(utc(2026, 3, 2, 10, 0, 0));
    inputAt(utc(2026, 3, 2, 10, 1, 59));
    inputAt(utc(2026, 3, 2, 10, 4, 0));
    store().publishPending();
    EXPECT_EQ(usage(), (QList<UsageSpan>{{36000, 36119}, {36240, 36240}}));
}

TEST_F(KeyStoreTallies, AGrowingSpanIsPublishedAsOneSpan)
{
    inputAt(utc(2026, 3, 2, 10, 0, 0));
    store().publishPending();
    inputAt(utc(2026, 3, 2, 10, 0, 40));   // 30 s after the last publish: publishes itself
    EXPECT_EQ(usage(), (QList<UsageSpan>{{36000, 36040}}));
    inputAt(utc(2026, 3, 2, 10, 0, 50));   // within 30 s: stays live
    EXPECT_EQ(usage(), (QList<UsageSpan>{{36000, 36040}}));
    store().publishPending();
    EXPECT_EQ(usage(), (QList<UsageSpan>{{36000, 36050}}));
}

TEST_F(KeyStoreTallies, ARestartContinuesARecentSpan)
{
    for (const auto& [storedEnd, expected] :
         std::vector<std::pair<QTime, QList<UsageSpan>>>{
             {QTime(10, 0, 30), {{32400, 36060}}},
             {QTime(9, 58, 0), {{32400, 35880}, {36060, 36060}}}}) {
        DayRecord day;
        day.usage = {{32400, storedEnd.msecsSinceStartOfDay() / 1000}};
        writeDays({{QStringLiteral("2026-03-02"), day}});
        reopen();
        inputAt(utc(2026, 3, 2, 10, 1, 0));
        store().publishPending();
        EXPECT_EQ(usage(), expected);
    }
}

TEST_F(KeyStoreTallies, BrightnessIsWeightedBySecondsAndBrightFromEightyPercent)
{
    store().recordBrightness(0.8, 30, utc(2026, 3, 2, 9, 10));
    store().recordBrightness(0.79, 30, utc(2026, 3, 2, 11, 10));
    store().publishPending();
    const DayRecord day = store().today();
    EXPECT_EQ(day.brightness[9], 2400);
    EXPECT_EQ(day.brightnessSeconds[9], 30);
    EXPECT_EQ(day.brightSeconds[9], 30);
    EXPECT_EQ(day.brightness[11], 2370);
    EXPECT_EQ(day.brightnessSeconds[11], 30);
    EXPECT_EQ(day.brightSeconds[11], 0);
}

TEST_F(KeyStoreTallies, EmptySamplesChangeNothingAndDoNotPublish)
{
    int changes = 0;
    QObject::connect(&store(), &KeyStore::changed, [&] { ++changes; });
    store().recordPointer(0, 0, 0, clock.now());
    store().recordApp(QStringLiteral("org.gnome.Terminal"), 0, 0, 0, clock.now());
    store().recordApp(QString(), 4, 1, 1, clock.now());
    EXPECT_TRUE(store().days().empty());
    EXPECT_EQ(changes, 0);
    // The first real sample publishes at once (the last publish lies in the distant past) ...
    store().recordPointer(1, 0, 0, clock.now());
    EXPECT_EQ(store().today().leftClicks[9], 1);
    EXPECT_EQ(changes, 1);
    // ... the next waits until 30 s have passed.
    clock.advance(std::chrono::seconds(29));
    store().recordPointer(0, 2, 5, clock.now());
    EXPECT_EQ(store().today().rightClicks[9], 0);
    clock.advance(std::chrono::seconds(1));
    store().recordPointer(0, 1, 0, clock.now());
    EXPECT_EQ(store().today().rightClicks[9], 3);
    EXPECT_EQ(store().today().pointerSeconds[9], 5);
}

TEST_F(KeyStoreTallies, SamplesAroundMidnightGoToTheirOwnDays)
{
    store().recordPointer(1, 0, 10, utc(2026, 3, 2, 23, 59, 50));
    store().recordPointer(2, 0, 10, utc(2026, 3, 3, 0, 0, 10));
    store().publishPending();
    EXPECT_EQ(store().days().at(QStringLiteral("2026-03-02"))->leftClicks[23], 1);
    EXPECT_EQ(store().days().at(QStringLiteral("2026-03-03"))->leftClicks[0], 2);
}

TEST_F(KeyStoreTallies, AppCountsAddUpPerDayAndPerHour)
{
    const QString firefox = QStringLiteral("org.mozilla.firefox");
    store().recordApp(firefox, 5, 1, 60, utc(2026, 3, 2, 9, 0));
    store().recordApp(firefox, 7, 0, 30, utc(2026, 3, 2, 14, 0));
    store().publishPending();
    const DayRecord day = store().today();
    EXPECT_EQ(day.appPresses.value(firefox), 12);
    EXPECT_EQ(day.appSeconds.value(firefox), 90);
    const AppHours hours = day.appHours.value(firefox);
    EXPECT_EQ(hours.presses[9], 5);
    EXPECT_EQ(hours.presses[14], 7);
    EXPECT_EQ(hours.clicks[9], 1);
    const AppTotals totals = KeyHistory::appTotals(history().lastDays(1));
    EXPECT_EQ(totals.presses.value(firefox), 12);
    EXPECT_EQ(totals.seconds.value(firefox), 90);
}

TEST_F(KeyStoreTallies, SaveFoldsPendingCountsFirst)
{
    store().recordPointer(1, 0, 0, clock.now());
    clock.advance(std::chrono::seconds(5));
    store().recordPointer(4, 0, 0, clock.now());
    store().save();
    EXPECT_EQ(reopen().today().leftClicks[9], 5);
}

TEST_F(KeyStoreTallies, EveryBatchOfPressesFoldsThePendingCounts)
{
    inputAt(clock.now());                                   // publishes: the last publish starts now
    store().recordPointer(1, 0, 0, clock.now());
    clock.advance(std::chrono::seconds(5));
    store().recordPointer(2, 0, 0, clock.now());
    EXPECT_EQ(store().today().leftClicks[9], 0);
    store().record({}, clock.now());                        // no presses: nothing folds
    EXPECT_EQ(store().today().leftClicks[9], 0);
    store().record({press(clock.now(), 4)}, clock.now());
    EXPECT_EQ(store().today().leftClicks[9], 3);
    EXPECT_EQ(store().today().usage.size(), 1);
}

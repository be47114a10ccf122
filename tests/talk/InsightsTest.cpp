// The habit record over built 28-day stores, and the insight lines and their pick, read off an
// echo deck as the rules that fired and their values.
#include "activity/RecordsTestSupport.h"
#include "mascot/MascotState.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeRandom.h"
#include "talk/Insights.h"

#include "EchoDeck.h"

#include <gtest/gtest.h>

namespace {

using talktest::fired;
using talktest::without;

constexpr qint64 hour = 3600;

DayRecord used(std::initializer_list<UsageSpan> spans)
{
    DayRecord record;
    record.usage = spans;
    return record;
}

// Stores of the days before today, by how many days before (0 is today). The clock stands at
// 09:00 on Monday 2 March 2026, so day 1 is a Sunday.
class InsightStore : public records::StoreTest {
protected:
    Insights::Habits habits(const std::map<int, DayRecord>& days)
    {
        write(days);
        return Insights::habits(reopenedHistory(), apps);
    }
    void write(const std::map<int, DayRecord>& days)
    {
        std::map<QString, DayRecord> keyed;
        for (const auto& [n, record] : days)
            keyed[DayKey::format(clock.now().date().addDays(-n))] = record;
        writeDays(keyed);
    }

    platform::fake::FakeAppCategories categories;
    Insights::Apps apps{categories, QStringLiteral("vantel")};
};

} // namespace

TEST_F(InsightStore, OnlyTodayIsNoHabitYet)
{
    Insights::Habits expected;
    expected.storedDays = 1;
    expected.idleDays = 14;
    expected.weekendDays = 8;
    EXPECT_EQ(habits({{0, used({{9 * hour, 17 * hour}})}}), expected);
}

TEST_F(InsightStore, AnActiveDayHasHalfAnHourOfUse)
{
    EXPECT_EQ(habits({{3, used({{9 * hour, 9 * hour + 1799}})}}).activeDays, 0);
    const Insights::Habits one = habits({{3, used({{9 * hour, 9 * hour + 1800}})}});
    EXPECT_EQ(one.activeDays, 1);
    EXPECT_EQ(one.idleDays, 13);
    EXPECT_EQ(one.usualStart, 9 * hour);
    EXPECT_EQ(one.startSpread, 0);
    EXPECT_EQ(one.usualEnd, 9 * hour + 1800);
    EXPECT_EQ(one.fastestHour, std::nullopt);
    EXPECT_EQ(one.slowestHour, std::nullopt);
    EXPECT_EQ(one.busiestWeekday, std::nullopt);
    EXPECT_EQ(one.quietestWeekday, std::nullopt);
}

TEST_F(InsightStore, StartsAndLateNights)
{
    const Insights::Habits two = habits({{1, used({{8 * hour, 9 * hour}})}, {2, used({{9 * hour, 10 * hour}})}});
    EXPECT_EQ(two.usualStart, 32400);  // the upper of the two
    EXPECT_EQ(two.startSpread, 3600);

    // Yesterday never runs on into today.
    const Insights::Habits yesterday = habits({{0, used({{1800, 3600}})}, {1, used({{22 * hour, 23 * hour}})}});
    EXPECT_EQ(yesterday.lateNights, 0);
    EXPECT_EQ(yesterday.usualEnd, 82800);

    const Insights::Habits twoBack = habits({{1, used({{1800, 4200}})}, {2, used({{22 * hour, 23 * hour}})}});
    EXPECT_EQ(twoBack.lateNights, 1);
    EXPECT_EQ(twoBack.lateNightsThisWeek, 1);
    EXPECT_EQ(twoBack.usualEnd, 90600);  // of ends 4200 and 90600
    EXPECT_EQ(twoBack.usualStart, 22 * hour);  // day 1 started before 04:00: no first start
    EXPECT_EQ(twoBack.lunchDays, 0);

    const Insights::Habits halfPastEleven = habits({{9, used({{22 * hour, 84600}})}});
    EXPECT_EQ(halfPastEleven.lateNights, 1);
    EXPECT_EQ(halfPastEleven.lateNightsLastWeek, 1);
}

TEST_F(InsightStore, StretchesAndBreaks)
{
    struct Row {
        qint64 gap;
        qint64 stretch;
        double breaksPerHour;
    };
    for (const Row& row : {Row{179, 7200 + 179, 0}, Row{180, 3600, 0}, Row{300, 3600, 0.5}}) {
        const Insights::Habits h = habits({{2, used({{9 * hour, 10 * hour}, {10 * hour + row.gap, 11 * hour + row.gap}})}});
        EXPECT_EQ(h.usualStretch, row.stretch) << row.gap;
        EXPECT_DOUBLE_EQ(h.breaksPerHour, row.breaksPerHour) << row.gap;
    }
}

TEST_F(InsightStore, Lunches)
{
    struct Row {
        DayRecord day;
        int lunchDays, skipped;
    };
    const Row rows[] = {
        {used({{9 * hour, 12 * hour}, {12 * hour + 1199, 15 * hour}}), 1, 1},
        {used({{9 * hour, 12 * hour}, {12 * hour + 1200, 15 * hour}}), 1, 0},
        {used({{9 * hour, 11 * hour}, {41400, 15 * hour}}), 1, 1},  // back exactly at 11:30
        {used({{9 * hour, 11 * hour}, {41401, 15 * hour}}), 1, 0},
        {used({{9 * hour, 11 * hour}, {12 * hour, 52200}}), 0, 0},  // ends at 14:30: no lunch day
        {used({{11 * hour + 1800, 15 * hour}}), 0, 0},            // starts at 11:30
    };
    for (const Row& row : rows) {
        const Insights::Habits h = habits({{2, row.day}});
        EXPECT_EQ(h.lunchDays, row.lunchDays) << row.day.usage.last().start;
        EXPECT_EQ(h.skippedLunches, row.skipped) << row.day.usage.last().start;
    }
}

TEST_F(InsightStore, FastestAndSlowestHours)
{
    // Every active day types the same in 10:00 to 14:00; some also type fast from 15:00.
    const auto store = [](int active, int fastDays) {
        std::map<int, DayRecord> days;
        for (int n = 1; n <= active; ++n) {
            DayRecord day = used({{10 * hour, 14 * hour}});
            for (int h = 10; h < 14; ++h)
                day.hours[h] = 600;
            if (n <= fastDays) {
                day.usage.append({15 * hour, 16 * hour});
                day.hours[15] = 6000;
            }
            days[n] = day;
        }
        return days;
    };
    struct Row {
        int active, fastDays;
        int fastest;
    };
    for (const Row& row : {Row{8, 3, 15}, Row{8, 2, 10}, Row{9, 3, 15}, Row{11, 3, 15}, Row{12, 3, 10}, Row{12, 4, 15}}) {
        const Insights::Habits h = habits(store(row.active, row.fastDays));
        EXPECT_EQ(h.fastestHour, row.fastest) << row.active << " days, " << row.fastDays;
        EXPECT_EQ(h.slowestHour, 10) << row.active << " days, " << row.fastDays;  // equal rates: the earliest
    }
}

TEST_F(InsightStore, WeekdaysWeekendsAndSwitches)
{
    std::map<int, DayRecord> days;
    for (int n = 1; n <= 28; ++n) {
        DayRecord day = used({{9 * hour, 10 * hour}});
        const bool sunday = n % 7 == 1;  // day 1 is a Sunday
        day.hours[9] = sunday ? 9000 : 1000;
        day.shortcuts.insert((8 << 8) + 48, n == 1 ? 28 * 40 : 0);  // Alt+Tab, recorded as command-Tab
        days[n] = day;
    }
    const Insights::Habits h = habits(days);
    EXPECT_EQ(h.activeDays, 28);
    EXPECT_EQ(h.weekendDays, 8);
    EXPECT_EQ(h.weekendDaysWorked, 8);
    EXPECT_EQ(h.busiestWeekday, 1);
    EXPECT_EQ(h.quietestWeekday, 2);  // the first of the equal weekdays
    EXPECT_DOUBLE_EQ(h.switchesPerHour, 40.0);
    EXPECT_EQ(h.pressesPerDay, (4 * 9000 + 24 * 1000) / 28);
    EXPECT_DOUBLE_EQ(h.hoursPerDay, 1.0);
    EXPECT_DOUBLE_EQ(h.hoursThisWeek, 7.0);
}

TEST_F(InsightStore, TheKindOfAppNeedsTenHoursAndNeverCountsItself)
{
    const auto withApps = [](qint64 code, qint64 browser) {
        DayRecord day = used({{9 * hour, 10 * hour}});
        day.appSeconds.insert(QStringLiteral("code"), code);
        day.appSeconds.insert(QStringLiteral("firefox"), browser);
        day.appSeconds.insert(QStringLiteral("vantel"), 500000);
        return day;
    };
    const Insights::Habits under = habits({{1, withApps(20000, 15999)}});
    EXPECT_EQ(under.topKind, std::nullopt);
    EXPECT_EQ(under.topKindShare, 0);
    const Insights::Habits ten = habits({{1, withApps(20000, 16000)}});
    EXPECT_EQ(ten.topKind, Talk::AppKind::code);
    EXPECT_DOUBLE_EQ(ten.topKindShare, 20000.0 / 36000.0);
}

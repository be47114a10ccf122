#include "activity/KeyNames.h"
#include "activity/RecordsTestSupport.h"
#include "platform/fake/FakeAppCategories.h"
#include "platform/fake/FakeDisplays.h"
#include "platform/fake/FakeKeyLayout.h"
#include "talk/Today.h"

#include <gtest/gtest.h>

namespace {

QHash<int, QString> usLetters()
{
    // The Mac key codes of the US letters, and a few keys that are not letters.
    return {{0, "a"},  {11, "b"}, {8, "c"},  {2, "d"},  {14, "e"}, {3, "f"},  {5, "g"},  {4, "h"},  {34, "i"},
            {38, "j"}, {40, "k"}, {37, "l"}, {46, "m"}, {45, "n"}, {31, "o"}, {35, "p"}, {12, "q"}, {15, "r"},
            {1, "s"},  {17, "t"}, {32, "u"}, {9, "v"},  {13, "w"}, {7, "x"},  {16, "y"}, {6, "z"},  {18, "1"},
            {19, "2"}, {27, "-"}, {50, "`"}};
}

UsageSpan span(int h1, int m1, int h2, int m2, int s1 = 0, int s2 = 0)
{
    return UsageSpan{h1 * 3600 + m1 * 60 + s1, h2 * 3600 + m2 * 60 + s2};
}

class TodayFacts : public records::StoreTest {
protected:
    TodayFacts() { layout.setLayout(usLetters()); }

    // Writes the days (today's key is the clock's date) and gathers at the clock's time.
    Talk::Today gather(const std::map<QString, DayRecord>& days = {})
    {
        writeDays(days);
        return Talk::Today::gather(reopenedHistory(), clock.now(), senses);
    }
    QString todayKey() const { return DayKey::format(clock.now().date()); }
    QString daysAgo(int n) const { return DayKey::format(clock.now().date().addDays(-n)); }

    platform::fake::FakeKeyLayout layout;
    KeyNames names{layout};
    platform::fake::FakeAppCategories categories;
    platform::fake::FakeDisplays displays{2};
    Talk::Today::Senses senses{names, categories, displays, QStringLiteral("vantel")};
};

} // namespace

TEST_F(TodayFacts, AnEmptyDayStillKnowsTheOtherDays)
{
    DayRecord yesterday;
    yesterday.hours[3] = 700;
    yesterday.hours[8] = 300;
    yesterday.hours[9] = 5000;  // the clock stands at 09:00: hour 9 is not yet past
    const Talk::Today today = gather({{daysAgo(1), yesterday}, {daysAgo(3), records::StoreTest::withPresses(9000)}});
    EXPECT_EQ(today.keys, 0);
    EXPECT_EQ(today.letters, 0);
    EXPECT_EQ(today.favourite, std::nullopt);
    EXPECT_EQ(today.started, std::nullopt);
    EXPECT_EQ(today.longest, 0);
    EXPECT_EQ(today.pauses, 0);
    EXPECT_EQ(today.active, 0);
    EXPECT_EQ(today.clicks, 0);
    EXPECT_EQ(today.kind, std::nullopt);
    EXPECT_EQ(today.yesterdayByNow, 1000);
    EXPECT_EQ(today.best, 9000);
    EXPECT_EQ(today.allTime, 15000);
    EXPECT_EQ(today.daysKnown, 2);
    EXPECT_EQ(today.goal, 10000);
    EXPECT_EQ(today.screens, 2);
}

TEST_F(TodayFacts, SpansStretchesAndPauses)
{
    struct Row {
        QList<UsageSpan> spans;
        std::optional<qint64> started;
        qint64 longest, pauses, active;
    };
    const Row rows[] = {
        {{span(9, 0, 9, 50)}, 32400, 3000, 0, 3000},
        {{span(9, 0, 9, 30), span(9, 32, 10, 0)}, 32400, 3600, 0, 3480},          // 120 s joins
        {{span(9, 0, 9, 30), span(9, 33, 10, 0, 20, 0)}, 32400, 1800, 0, 3400},   // 200 s splits, no pause
        {{span(9, 0, 9, 30), span(9, 35, 10, 0)}, 32400, 1800, 1, 3300},          // 300 s is a pause
        {{span(3, 55, 4, 10), span(4, 30, 4, 40)}, 4 * 3600 + 1800, 900, 1, 1500}, // 03:55 starts no day
        {{span(1, 0, 2, 0)}, std::nullopt, 3600, 0, 3600},
    };
    for (const Row& row : rows) {
        DayRecord day;
        day.usage = row.spans;
        const Talk::Today today = gather({{todayKey(), day}});
        EXPECT_EQ(today.started, row.started) << row.active;
        EXPECT_EQ(today.longest, row.longest) << row.active;
        EXPECT_EQ(today.pauses, row.pauses) << row.active;
        EXPECT_EQ(today.active, row.active);
    }
}

TEST_F(TodayFacts, KeysLettersAndShortcuts)
{
    DayRecord day;
    day.hours[9] = 1234;
    day.keys = {{36, 10}, {76, 5}, {4, 3}, {38, 3}, {40, 3}, {37, 3}, {0, 40}, {14, 40},
                {49, 90}, {48, 70}, {18, 99}, {50, 99}, {53, 7}};
    day.shortcuts = {{3092, 2}, {3093, 3}, {2060, 4}, {264, 1}, {2056, 9}};
    day.leftClicks[9] = 30;
    day.rightClicks[10] = 12;
    day.pointerSeconds[9] = 77;
    const Talk::Today today = gather({{todayKey(), day}});
    EXPECT_EQ(today.keys, 1234);
    EXPECT_EQ(today.enters, 15);
    EXPECT_EQ(today.vim, 12);
    EXPECT_EQ(today.escapes, 7);
    EXPECT_EQ(today.letters, 92);  // a, e, h, j, k, l: not space, tab, 1 or `
    EXPECT_EQ(today.favourite, (Talk::Today::Letter{"a", 40}));  // the lower code wins a tie
    EXPECT_EQ(today.screenshots, 5);
    EXPECT_EQ(today.quits, 4);
    EXPECT_EQ(today.interrupts, 1);
    EXPECT_EQ(today.copies, 9);
    EXPECT_EQ(today.clicks, 42);
    EXPECT_EQ(today.rightClicks, 12);
    EXPECT_EQ(today.pointer, 77);

    // Another layout names other keys: the same day, another favourite.
    layout.setLayout({{14, "ö"}, {0, "1"}});
    const Talk::Today other = Talk::Today::gather(history(), clock.now(), senses);
    EXPECT_EQ(other.favourite, (Talk::Today::Letter{"ö", 40}));
    EXPECT_EQ(other.letters, 40);
}

TEST_F(TodayFacts, TheLeadingKindLeadsClearly)
{
    categories.apps.insert("org.gnome.Terminal", {"System", "TerminalEmulator"});
    struct Row {
        qint64 editor, browser, own;
        std::optional<Talk::Today::KindTime> kind;
    };
    const Row rows[] = {
        {3000, 2000, 1000, Talk::Today::KindTime{Talk::AppKind::code, 3000}},  // 3000 of 6000
        {1700, 1000, 1000, std::nullopt},                                       // under 1800 s
        {1700, 2000, 1000, Talk::Today::KindTime{Talk::AppKind::browser, 2000}}, // the greatest total leads
        {3000, 0, 6000, std::nullopt},  // our own app counts in the whole: 3000 of 9000 is under 35 %
    };
    for (const Row& row : rows) {
        DayRecord day;
        day.appSeconds = {{"code", row.editor}, {"firefox", row.browser}, {"vantel", row.own}};
        EXPECT_EQ(gather({{todayKey(), day}}).kind, row.kind) << row.editor << " " << row.browser;
    }
    // A tie: one of the two leads.
    DayRecord tie;
    tie.appSeconds = {{"firefox", 2000}, {"org.gnome.Terminal", 2000}};
    const auto kind = gather({{todayKey(), tie}}).kind;
    ASSERT_TRUE(kind.has_value());
    EXPECT_TRUE(kind->kind == Talk::AppKind::browser || kind->kind == Talk::AppKind::terminal);
    EXPECT_EQ(kind->seconds, 2000);
}

TEST_F(TodayFacts, YesterdayByNowCountsOnlyWholeHours)
{
    clock.setNow(records::utc(2026, 3, 2, 0, 30));
    DayRecord yesterday;
    yesterday.hours[0] = 50;
    EXPECT_EQ(gather({{daysAgo(1), yesterday}}).yesterdayByNow, 0);
    clock.setNow(records::utc(2026, 3, 2, 1, 0));
    EXPECT_EQ(gather({{daysAgo(1), yesterday}}).yesterdayByNow, 50);
}

TEST_F(TodayFacts, TheBestDayIsNeverToday)
{
    EXPECT_EQ(gather({{todayKey(), records::StoreTest::withPresses(20000)}}).best, 0);
    EXPECT_EQ(gather({{todayKey(), records::StoreTest::withPresses(20000)}, {daysAgo(9), records::StoreTest::withPresses(40)}}).best,
              40);
}

TEST_F(TodayFacts, ActiveSecondsSinceAMoment)
{
    DayRecord day;
    day.usage = {span(8, 0, 8, 30), span(8, 50, 9, 30)};
    clock.setNow(records::utc(2026, 3, 2, 9, 10));
    const KeyHistory& s = history();
    const QDateTime now = clock.now();
    EXPECT_EQ(Talk::Today::activeSeconds(day, records::utc(2026, 3, 1, 23, 0), s, now), 1800 + 1200);
    EXPECT_EQ(Talk::Today::activeSeconds(day, records::utc(2026, 3, 2, 8, 20), s, now), 600 + 1200);
    EXPECT_EQ(Talk::Today::activeSeconds(day, records::utc(2026, 3, 2, 9, 20), s, now), 0);
    EXPECT_EQ(Talk::Today::activeSeconds(DayRecord{}, records::utc(2026, 3, 2, 8, 0), s, now), 0);
}

TEST_F(TodayFacts, CountsOfAHandEditedFileAreCappedNotWrapped)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    DayRecord day;
    day.hours[9] = huge;
    day.hours[10] = huge;
    day.keys = {{36, huge}, {76, huge}};
    day.leftClicks[9] = huge;
    day.rightClicks[9] = huge;
    const Talk::Today today = gather({{todayKey(), day}});
    EXPECT_EQ(today.keys, huge);
    EXPECT_EQ(today.enters, huge);
    EXPECT_EQ(today.clicks, huge);
}

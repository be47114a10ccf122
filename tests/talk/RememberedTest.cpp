// The remembered lines over the memory's events and the stored days, read off an echo deck.
#include "activity/RecordsTestSupport.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "talk/Remembered.h"

#include "ChatDeck.h"

#include <gtest/gtest.h>

namespace rememberedtest {

using Event = MascotMemory::Event;
constexpr qint64 hourLong = 3600;

// The clock stands at 09:00 on Monday 2 March 2026.
class Remembered : public records::StoreTest {
protected:
    QString dayKey(int daysBefore) const { return DayKey::format(clock.now().date().addDays(-daysBefore)); }
    void yesterday(const Event& event) { memory.note(event, clock.now().addDays(-1)); }
    void today(const Event& event) { memory.note(event, clock.now()); }
    void days(const std::map<int, DayRecord>& byDaysBefore)
    {
        std::map<QString, DayRecord> keyed;
        for (const auto& [n, record] : byDaysBefore)
            keyed[dayKey(n)] = record;
        writeDays(keyed);
        reopen();
    }
    QStringList lines(Language language = Language::english)
    {
        chattest::Echo echo({Talk::rememberedLines()}, language);
        const Talk::Recall recall{history(), memory, clock.now(), callsToday, window, catalogue, {}};
        return chattest::fired(Talk::remembered(recall, echo.voice()));
    }
    // The lines of the events alone.
    QStringList eventLines()
    {
        QStringList fired = lines();
        fired.removeIf([](const QString& line) { return line == u"firstDay" || line == u"noRecord"; });
        return fired;
    }

    platform::Defaults defaults;
    MascotMemory memory{clock, defaults};
    qsizetype callsToday = 0;
    std::optional<SleepWindow> window;
    QList<Collectible> catalogue;
};

DayRecord total(qint64 presses, QList<UsageSpan> usage = {})
{
    DayRecord record;
    record.hours[10] = presses;
    record.usage = std::move(usage);
    return record;
}

} // namespace rememberedtest

using rememberedtest::Event;
using rememberedtest::Remembered;

TEST_F(Remembered, AShushTellsItsLengthAndItsDay)
{
    struct Row {
        qint64 minutes;
        QStringList lines;
    };
    const Row rows[] = {
        {44, {}},
        {45, {"longShush|yesterday|45 minutes", "longShush.1|yesterday's"}},
        {119, {"longShush|yesterday|119 minutes", "longShush.1|yesterday's"}},
        {120, {"longShush|yesterday|2 hours", "longShush.1|yesterday's"}},
        {179, {"longShush|yesterday|2 hours", "longShush.1|yesterday's"}},
        {180, {"longShush|yesterday|3 hours", "longShush.1|yesterday's"}},
    };
    for (const Row& row : rows) {
        MascotMemory fresh(clock, defaults);
        fresh.note(Event::shushed(row.minutes), clock.now().addDays(-1));
        chattest::Echo echo({Talk::rememberedLines()});
        const Talk::Recall recall{history(), fresh, clock.now(), 0, std::nullopt, {}, {}};
        QStringList fired = chattest::fired(Talk::remembered(recall, echo.voice()));
        fired.removeAll(QStringLiteral("firstDay"));
        EXPECT_EQ(fired, row.lines) << row.minutes;
        defaults.remove(QStringLiteral("mascotMemory"));
    }
}

TEST_F(Remembered, AShushOfThisMorningInTurkish)
{
    today(Event::shushed(50));
    const QStringList fired = lines(Language::turkish);
    EXPECT_EQ(fired.mid(0, 2), (QStringList{"tr.longShush|earlier today|50 dakika", "tr.longShush.1|bugünkü"}));
}

TEST_F(Remembered, EventsAtTheirEdges)
{
    yesterday(Event::gambled(-30));
    yesterday(Event::dimmed(80, 40));
    today(Event::dimmed(80, 40));
    today(Event::caughtDimming());
    yesterday(Event::streak(4));
    today(Event::streak(5));
    yesterday(Event::loudLate(71999));
    EXPECT_EQ(eventLines(), (QStringList{"dimmed", "streak|5"}));
}

TEST_F(Remembered, GamblesBeyondThirty)
{
    yesterday(Event::gambled(-31));
    today(Event::gambled(31));
    EXPECT_EQ(eventLines(), (QStringList{"gambleLost|yesterday|31", "gambleWon|earlier today|31",
                                         "gambleWon.1|31|earlier today"}));
}

TEST_F(Remembered, LoudLateAtNightAndInTheSmallHours)
{
    yesterday(Event::loudLate(72000));
    today(Event::loudLate(17999));
    EXPECT_EQ(eventLines(), (QStringList{"loudLate|20:00", "loudLate.1|20:00", "loudLate|04:59", "loudLate.1|04:59"}));
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(7, 59), QTimeZone::utc()));
    EXPECT_EQ(eventLines(), (QStringList{"loudLate|20:00", "loudLate.1|20:00"}));
}

TEST_F(Remembered, YesterdaysCalls)
{
    struct Row {
        qint64 count;
        qint64 minutes;
        qsizetype today;
        QStringList lines;
    };
    const Row rows[] = {
        {2, 89, 0, {}},
        {3, 10, 0, {"calls|yesterday|3|10 minutes", "calls.1|3"}},
        {3, 10, 2, {"calls|yesterday|3|10 minutes", "calls.1|3"}},
        {3, 10, 3, {"calls.1|3"}},
        {1, 180, 0, {"calls|yesterday|1|3 hours", "calls.1|1", "calls.2|3 hours"}},
    };
    for (const Row& row : rows) {
        MascotMemory fresh(clock, defaults);
        fresh.note(Event::calls(row.count, row.minutes), clock.now().addDays(-1));
        chattest::Echo echo({Talk::rememberedLines()});
        const Talk::Recall recall{history(), fresh, clock.now(), row.today, std::nullopt, {}, {}};
        QStringList fired = chattest::fired(Talk::remembered(recall, echo.voice()));
        fired.removeAll(QStringLiteral("firstDay"));
        EXPECT_EQ(fired, row.lines) << row.count << ' ' << row.minutes;
        defaults.remove(QStringLiteral("mascotMemory"));
    }
}

TEST_F(Remembered, FindsOfRareThingsAndALongBreak)
{
    catalogue = {Costume::halo, Costume::cowboyHat, Costume::beanie};  // legendary, rare, common
    ASSERT_EQ(catalogue[1].rarity(), Rarity::rare);
    yesterday(Event::found(QStringLiteral("costume.halo")));
    yesterday(Event::found(QStringLiteral("costume.beanie")));
    yesterday(Event::found(QStringLiteral("costume.nothing")));
    today(Event::found(QStringLiteral("costume.cowboyHat")));
    today(Event::longBreak(3));
    EXPECT_EQ(eventLines(), (QStringList{"legendaryFind|halo|yesterday", "rareFind|earlier today|cowboy hat",
                                         "that 3-hour break earlier today did you good"}));
    const QStringList turkish = lines(Language::turkish);
    EXPECT_EQ(turkish.first(), "tr.legendaryFind|dün|halo");
    EXPECT_TRUE(turkish.contains(u"tr.longBreak|earlier today|3"));
}

TEST_F(Remembered, YesterdaysTotal)
{
    struct Row {
        qint64 presses;
        QStringList lines;
    };
    const Row rows[] = {
        {1999, {"quietDay"}}, {2000, {}},           {9999, {}},
        {10000, {"bigDay"}},  {19999, {"bigDay"}}, {20000, {"hugeDay|20,000"}},
    };
    for (const Row& row : rows) {
        days({{0, rememberedtest::total(1)}, {1, rememberedtest::total(row.presses)}});
        EXPECT_EQ(lines(), row.lines) << row.presses;
    }
}

TEST_F(Remembered, ARecordDayNeedsFiveStoredDays)
{
    using rememberedtest::total;
    days({{0, total(100)}, {1, total(3000)}, {2, total(3000)}, {3, total(2500)}});
    EXPECT_EQ(lines(), QStringList());
    days({{0, total(100)}, {1, total(3000)}, {2, total(3000)}, {3, total(2500)}, {4, total(10)}});
    EXPECT_EQ(lines(), QStringList{"recordDay"});
}

TEST_F(Remembered, TheUseOfYesterday)
{
    using rememberedtest::hourLong;
    using rememberedtest::total;
    // Eight hours in seven spans with six gaps of five minutes or more, the last to 23:30.
    QList<UsageSpan> spans;
    for (int i = 0; i < 6; ++i)
        spans.append({(9 + i) * hourLong, (9 + i) * hourLong + 3300});
    spans.append({84600 - 9000, 84600});
    days({{0, total(5)}, {1, total(5000, spans)}});
    EXPECT_EQ(lines(), (QStringList{"longDay|8", "manyBreaks", "lateFinish|23:30"}));

    // A learned bedtime of 23:00 from ten nights: 23:30 is not past it by an hour.
    window = SleepWindow{1380, 420, 10, std::nullopt};
    EXPECT_EQ(lines(), (QStringList{"longDay|8", "manyBreaks"}));
}

TEST_F(Remembered, TheSmallHoursAndTheFirstDays)
{
    using rememberedtest::total;
    days({{0, total(5, {{3600, 18001}, {20000, 21000}})}});
    EXPECT_EQ(lines(), (QStringList{"noRecord", "firstDay"}));
    days({{0, total(5, {{3600, 18000}})}});
    EXPECT_EQ(lines(), (QStringList{"noRecord", "smallHours|05:00", "firstDay"}));
    days({});
    EXPECT_EQ(lines(), QStringList{"firstDay"});
}

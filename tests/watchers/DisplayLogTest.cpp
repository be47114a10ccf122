// The day log of external-display use.
#include "watchers/DisplayLog.h"

#include <gtest/gtest.h>

using Span = DisplayLog::Span;
using watchers::Display;

namespace {

QDateTime at(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), QTimeZone::utc());
}

DisplayLog logOn(int day)
{
    DisplayLog log(QTimeZone::utc());
    log.today.day = log.dayKey(at(day, 12, 0));
    return log;
}

// One period with an external display, opened and closed.
void period(DisplayLog& log, const QDateTime& from, const QDateTime& to)
{
    log.updateSpan(from, true);
    log.updateSpan(to, false);
}

} // namespace

TEST(DisplayLog, ShortPeriodsAndShortGaps)
{
    DisplayLog log = logOn(2);
    period(log, at(2, 10, 0, 0), at(2, 10, 0, 29));
    EXPECT_TRUE(log.today.spans.isEmpty());  // 29 s is no period
    period(log, at(2, 11, 0, 0), at(2, 11, 0, 30));
    EXPECT_EQ(log.today.spans, (QList<Span>{{39600, 39630}}));

    period(log, at(2, 11, 2, 29), at(2, 11, 5, 0));  // 119 s after the last: merged
    EXPECT_EQ(log.today.spans, (QList<Span>{{39600, 39900}}));
    period(log, at(2, 11, 7, 0), at(2, 11, 8, 0));   // 120 s after: a period of its own
    EXPECT_EQ(log.today.spans, (QList<Span>{{39600, 39900}, {40020, 40080}}));
}

TEST(DisplayLog, APeriodOverMidnightIsCutInTwo)
{
    DisplayLog log = logOn(2);
    log.updateSpan(at(2, 23, 30), true);
    log.rollOver(at(3, 0, 0, 5), 2);
    EXPECT_EQ(log.days.last().day, QStringLiteral("2026-03-02"));
    EXPECT_EQ(log.days.last().spans, (QList<Span>{{84600, 86400}}));
    EXPECT_EQ(log.today.day, QStringLiteral("2026-03-03"));
    EXPECT_EQ(log.today.most, 2);
    EXPECT_EQ(log.openSince, at(3, 0, 0));
    log.updateSpan(at(3, 0, 45), false);
    EXPECT_EQ(log.today.spans, (QList<Span>{{0, 2700}}));
}

TEST(DisplayLog, SecondsOnTheBigScreenByDayAndHour)
{
    DisplayLog log = logOn(2);
    period(log, at(2, 10, 50), at(2, 11, 20));
    EXPECT_EQ(log.bigScreenSeconds(QStringLiteral("2026-03-02"), 10, at(2, 12, 0)), 600);
    EXPECT_EQ(log.bigScreenSeconds(QStringLiteral("2026-03-02"), 11, at(2, 12, 0)), 1200);
    EXPECT_EQ(log.bigScreenSeconds(QStringLiteral("2026-03-02"), 12, at(2, 12, 0)), 0);
    // Today includes the open period up to now.
    log.updateSpan(at(2, 12, 0), true);
    EXPECT_EQ(log.bigScreenSeconds(std::nullopt, at(2, 12, 10)), 1800 + 600);
    EXPECT_EQ(log.bigScreenSeconds(QStringLiteral("2026-03-02"), 12, at(2, 12, 10)), 600);
    EXPECT_EQ(log.bigScreenSeconds(QStringLiteral("2026-02-01"), at(2, 12, 10)), 0);
}

TEST(DisplayLog, KeepsFourteenEarlierDays)
{
    DisplayLog log = logOn(1);
    for (int day = 2; day <= 20; ++day)
        log.rollOver(at(day, 8, 0), 1);
    ASSERT_EQ(log.days.size(), 14);
    EXPECT_EQ(log.days.first().day, QStringLiteral("2026-03-06"));
    // A piece of a day older than all kept ones is filed, then let go at once.
    log.add({0, 100}, QStringLiteral("2026-03-01"));
    EXPECT_EQ(log.days.size(), 14);
    EXPECT_EQ(log.days.first().day, QStringLiteral("2026-03-06"));
    // A piece of a kept day joins it; a later day than today is ignored.
    log.add({0, 100}, QStringLiteral("2026-03-07"));
    EXPECT_EQ(log.days[1].spans, (QList<Span>{{0, 100}}));
    log.add({0, 100}, QStringLiteral("2026-03-30"));
    EXPECT_EQ(log.days.size(), 14);
}

TEST(DisplayLog, TheClockSetBackDropsToday)
{
    DisplayLog log = logOn(5);
    log.today.connects = 3;
    log.rollOver(at(4, 9, 0), 1);
    EXPECT_TRUE(log.days.isEmpty());
    EXPECT_EQ(log.today.day, QStringLiteral("2026-03-04"));
    EXPECT_EQ(log.today.connects, 0);
}

TEST(DisplayLog, StoredLogsReadWholeOrNotAtAll)
{
    DisplayLog log = logOn(2);
    log.today.connects = 2;
    log.today.spans = {{10, 100}};
    log.today.kinds = {Display::Kind::tv};
    log.today.mirrored = true;
    log.days = {log.today};
    log.days[0].day = QStringLiteral("2026-03-01");
    const DisplayLog::Saved saved{log.today, log.days};
    const auto back = DisplayLog::Saved::decode(saved.encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->today, log.today);
    EXPECT_EQ(back->days, log.days);

    QByteArray noMost = saved.encode();
    noMost.replace("\"most\":0,", "");
    EXPECT_FALSE(DisplayLog::Saved::decode(noMost));
    QByteArray oddKind = saved.encode();
    oddKind.replace("\"tv\"", "\"hologram\"");
    EXPECT_FALSE(DisplayLog::Saved::decode(oddKind));
    EXPECT_FALSE(DisplayLog::Saved::decode("[]"));
}

TEST(DisplayLog, ABuiltInPanelOnceSeenStaysKnown)
{
    DisplayLog log = logOn(2);
    Display panel;
    panel.kind = Display::Kind::builtIn;
    Display monitor;
    monitor.id = 2;
    EXPECT_TRUE(log.note({panel, monitor}, false));
    EXPECT_FALSE(log.note({monitor}, true));  // the lid closed
    EXPECT_TRUE(log.hasBuiltIn);
    EXPECT_TRUE(log.today.clamshell);
    EXPECT_EQ(log.today.most, 2);
    EXPECT_TRUE(log.remember({panel, monitor}));
    EXPECT_FALSE(log.remember({monitor}));
    EXPECT_TRUE(log.seen.contains(QStringLiteral("built-in")));
}

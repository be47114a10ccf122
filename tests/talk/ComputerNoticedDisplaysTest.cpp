#include "MacRig.h"

#include <gtest/gtest.h>

using mactest::MacRig;

namespace {

platform::Displays::Reading screen(quint32 id, const QString& name, int hertz, bool builtIn = false)
{
    platform::Displays::Reading r;
    r.id = id;
    r.name = name;
    r.builtIn = builtIn;
    r.current = platform::Displays::Mode{2560, 1440, double(hertz), true};
    r.modes = {*r.current};
    return r;
}

DisplayLog::Day logged(const QString& day, QList<DisplayLog::Span> spans, int connects = 1)
{
    return DisplayLog::Day{day, connects, std::move(spans), 1, {}, false, false};
}

struct NoticedDisplays : ::testing::Test, MacRig {
    // Tuesday 3 March 2026 at 09:00 unless moved; `today` is today's log.
    QStringList notice(const DisplayLog::Day& today, const QList<DisplayLog::Day>& days = {},
                       std::vector<platform::Displays::Reading> list = {}, const ComputerTalk::Facts& facts = {},
                       ComputerTalk::Moment moment = {9, 0, 3}, bool hasBuiltIn = true)
    {
        stageDisplays(DisplayLog::Saved{today, days}, hasBuiltIn, std::move(list));
        ComputerTalk::Pool pool;
        talk().noticeDisplays(moment, facts, clock.now(), pool);
        return mactest::fired(pool.general) + mactest::fired(pool.specific);
    }
    static DisplayLog::Day todayWith(QList<DisplayLog::Span> spans = {}, int connects = 0)
    {
        return logged(QStringLiteral("2026-03-03"), std::move(spans), connects);
    }
};

ComputerTalk::Facts typedAt(int big, int laptop)
{
    ComputerTalk::Facts facts;
    facts.typing = ComputerTalk::Facts::Typing{big, laptop};
    return facts;
}

// The six days before Tuesday 3 March, oldest first; those named get an hour and a half at the desk.
QList<DisplayLog::Day> week(std::initializer_list<int> deskDays)
{
    QList<DisplayLog::Day> days;
    for (int d = 25; d <= 28; ++d)
        days.append(logged(QStringLiteral("2026-02-%1").arg(d), {}));
    for (int d = 1; d <= 2; ++d)
        days.append(logged(QStringLiteral("2026-03-0%1").arg(d), {}));
    for (int i : deskDays)
        days[i].spans = {{32400, 37800}};
    return days;
}

} // namespace

TEST_F(NoticedDisplays, TwoHoursOnTheBigScreenToday)
{
    EXPECT_EQ(notice(todayWith({{0, 7199}})), QStringList());
    EXPECT_EQ(notice(todayWith({{0, 7200}})), (QStringList{"N1|2 hours", "N2|2 hours"}));
}

TEST_F(NoticedDisplays, TypingOnEitherSide)
{
    EXPECT_EQ(notice(todayWith(), {}, {}, typedAt(50, 47)), QStringList{"N7|50|47"});
    EXPECT_EQ(notice(todayWith(), {}, {}, typedAt(51, 47)), QStringList{"N5|51|47"});
    EXPECT_EQ(notice(todayWith(), {}, {}, typedAt(40, 44)), QStringList{"N6|44|40"});
    EXPECT_EQ(notice(todayWith()), QStringList());  // a panel alone and empty logs: nothing at all
}

TEST_F(NoticedDisplays, FastMonitorsEachNamedAndTheTurkishOrderTurned)
{
    const std::vector<platform::Displays::Reading> two{screen(1, QStringLiteral("Left"), 144),
                                                       screen(2, QStringLiteral("Right"), 144)};
    QStringList lines = notice(todayWith(), {}, two);
    EXPECT_TRUE(lines.contains(u"N9|144|left") && lines.contains(u"N9|144|right")) << lines.join(u' ').toStdString();
    speak("tr");
    lines = notice(todayWith(), {}, two);
    EXPECT_TRUE(lines.contains(u"tr:N9|left|144")) << lines.join(u' ').toStdString();
}

TEST_F(NoticedDisplays, ATelevisionLateInTheEvening)
{
    const std::vector<platform::Displays::Reading> tv{screen(1, QStringLiteral("Living Room TV"), 60)};
    const std::pair<int, bool> hours[] = {{21, true}, {2, true}, {3, false}, {19, false}};
    for (const auto& [hour, fires] : hours) {
        const QStringList lines = notice(todayWith(), {}, tv, {}, {hour, 0, 3});
        EXPECT_EQ(lines.contains(u"N10"), fires) << hour;
    }
}

TEST_F(NoticedDisplays, BigScreenDaysAndTheDeskMissing)
{
    // Desk days 3 of the last 6, and a moment at the desk today: 4.
    EXPECT_TRUE(notice(todayWith({{0, 60}}), week({1, 3, 5})).contains(u"N12|4"));
    EXPECT_FALSE(notice(todayWith(), week({1, 3, 5}), {}, {}, {9, 0, 3}).contains(u"N12|3"));
    // A Tuesday afternoon on the laptop after three long desk days among the last five: N13.
    EXPECT_EQ(notice(todayWith(), week({1, 3, 5}), {}, {}, {14, 0, 3}), QStringList{"N13"});
    EXPECT_EQ(notice(todayWith(), week({1, 3, 5}), {}, {}, {14, 0, 7}), QStringList());  // Saturday
    EXPECT_EQ(notice(todayWith(), week({1, 3, 5}), {}, {}, {10, 0, 3}), QStringList());
    EXPECT_EQ(notice(todayWith(), week({1, 3, 5}), {}, {}, {14, 0, 3}, false), QStringList());  // no panel
    EXPECT_EQ(notice(todayWith(), week({0, 3, 5}), {}, {}, {14, 0, 3}), QStringList());  // only two in the last five
}

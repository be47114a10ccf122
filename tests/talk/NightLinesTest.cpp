#include "NightsRig.h"

#include <gtest/gtest.h>

using nightstest::names;
using nightstest::NightsRig;
using nightstest::rows;
using Why = PowerLog::Event::Why;
using Waker = PowerLog::Event::Waker;

namespace {

QTime hm(int hour, int minute = 0)
{
    return QTime(hour, minute);
}

struct NightLines : ::testing::Test, NightsRig {
    NightLines() { clock.setNow(QDateTime(QDate(2026, 3, 12), hm(9), QTimeZone::utc())); }

    // A night that ended at `back` on 2026-03-<day> after `hours` away.
    static ComputerNight earlier(int day, double hours, std::optional<int> darkWakes = 2, bool neverSlept = false)
    {
        ComputerNight n;
        n.back = QDateTime(QDate(2026, 3, day), hm(7), QTimeZone::utc());
        n.left = n.back.addSecs(-qint64(hours * 3600));
        n.isNight = true;
        if (!neverSlept) {
            n.slept = n.left.addSecs(60);
            n.why = Why::idle;
            n.darkWakes = darkWakes;
        }
        return n;
    }
    QStringList specific(const ComputerNight& night, const ComputerTalk::Facts& facts = {})
    {
        return rows(news(night, facts).specific);
    }
};

} // namespace

TEST_F(NightLines, TheTimeOfDayWordFollowsLeftAndBack)
{
    struct Case {
        int day, leftHour, leftMinute, backDay, backHour;
        const char* when;
    };
    const Case cases[] = {
        {10, 23, 30, 11, 7, "last night"},  // began in the evening, ended the next day
        {11, 4, 0, 11, 9, "last night"},    // the small hours
        {11, 9, 0, 11, 15, "this morning"},
        {11, 11, 59, 11, 18, "this morning"},
        {11, 12, 0, 11, 20, "today"},
    };
    for (const Case& c : cases) {
        const ComputerNight night = stretch(c.day, hm(c.leftHour, c.leftMinute), c.backDay, hm(c.backHour));
        const QStringList general = rows(news(night).general);
        ASSERT_FALSE(general.isEmpty());
        EXPECT_EQ(general.first().section(u'|', 0, 1), QStringLiteral("N1|") + QString::fromLatin1(c.when))
            << c.leftHour << ":" << c.leftMinute;
    }
}

TEST_F(NightLines, AStretchOutsideTheSleepWindow)
{
    // Never slept: the span, what kept it up, and nothing of the night's own comparisons.
    ComputerNight awake = stretch(11, hm(9), 11, hm(17), false);
    awake.keptUp = {QStringLiteral("caffeinate")};
    keepNights({earlier(8, 7), earlier(9, 7), earlier(10, 7)});
    usedUntil(awake.left.addSecs(-120));
    EXPECT_EQ(all(awake), (QStringList{"D1", "K1", "K2"}));
    EXPECT_EQ(rows(news(awake).specific).first(), QStringLiteral("K1|the whole time|8"));

    // Slept 5 of 8 hours by the lid, with dark wakes: D3, D4, D5 and D6 always.
    const ComputerNight sleeper = slept(stretch(11, hm(9), 11, hm(17), false), Why::lid, 2, 5 * 3600);
    EXPECT_EQ(all(sleeper), (QStringList{"D3", "D4", "D5", "D6"}));
    const ComputerNight light = slept(stretch(11, hm(9), 11, hm(17), false), Why::idle, std::nullopt, 4 * 3600);
    EXPECT_EQ(all(light), (QStringList{"D6"}));
}

TEST_F(NightLines, TheSleepRowsByWhyAndDarkWakes)
{
    struct Case {
        Why why;
        std::optional<int> darkWakes;
        qint64 longest;
        QStringList rows;
    };
    const Case cases[] = {
        {Why::lid, 3, 3600, {"S4", "S6", "S7", "S13"}},
        {Why::lid, std::nullopt, 3600, {"S1", "S7"}},  // no dark wakes seen: the plain row
        {Why::idle, 0, 3600, {"S3", "S6", "S8", "S10"}},
        {Why::chosen, 20, 3600, {"S2", "S6", "S9", "S11", "S13"}},
        {Why::again, 20, 1500, {"S5", "S6", "S11", "S12", "S13"}},
        {Why::other, 20, 0, {"S5", "S6", "S11", "S13"}},
        {Why::other, 14, 600, {"S5", "S6", "S13"}},
    };
    for (const Case& c : cases) {
        ComputerNight night = slept(stretch(10, hm(23), 11, hm(7, 30)), c.why, c.darkWakes);
        night.longest = c.longest;
        EXPECT_EQ(all(night), c.rows) << int(c.why) << " " << c.darkWakes.value_or(-1);
    }
    ComputerNight quick = slept(stretch(10, hm(23), 11, hm(7, 30)), Why::other, 20);
    quick.longest = 1500;
    EXPECT_TRUE(specific(quick).contains(QStringLiteral("S12|25")));
}

TEST_F(NightLines, TheWokeTextSaysWhoWokeIt)
{
    ComputerNight night = slept(stretch(10, hm(23), 11, hm(6, 40)), Why::lid, 3);
    night.wokenBy = Waker::lid;
    const QString lid = rows(news(night).general).first();
    EXPECT_EQ(lid, QStringLiteral("S4|last night|23:10|3|wokeLid|06:40"));
    EXPECT_TRUE(specific(night).contains(QStringLiteral("S14|06:40")));

    night.wokenBy = Waker::you;
    EXPECT_EQ(rows(news(night).general).first(), QStringLiteral("S4|last night|23:10|3|you woke it at 06:40"));
    EXPECT_FALSE(names(news(night).specific).contains(QStringLiteral("S14")));

    night.wokenBy = Waker::lid;
    night.back = QDateTime(QDate(2026, 3, 11), hm(8), QTimeZone::utc());
    EXPECT_FALSE(names(news(night).specific).contains(QStringLiteral("S14")));

    // In Turkish the woke text is the deck's, filled with the time.
    speak("tr");
    night.back = QDateTime(QDate(2026, 3, 11), hm(6, 40), QTimeZone::utc());
    night.wokenBy = std::nullopt;
    EXPECT_EQ(rows(news(night).general).first(), QStringLiteral("tr:S4|dün gece|23:10|3|tr:wokeYou|06:40"));
}

TEST_F(NightLines, ASleeplessNightAndTheUpdatePutOff)
{
    ComputerNight night = stretch(10, hm(23), 11, hm(7));
    EXPECT_EQ(all(night), (QStringList{"N1", "N2"}));

    UpdateState state;
    state.pending = PendingUpdate{};
    state.pending->version = QStringLiteral("12.5");
    updates.setState(state);
    EXPECT_EQ(all(night), (QStringList{"N1", "N2"}));  // never put off
    state.pending->putOff = 1;
    updates.setState(state);
    const QStringList said = specific(night);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().startsWith(u"N4|12.5|")) << said.first().toStdString();
}

TEST_F(NightLines, BedtimeLateAndEarlyOnTheCircle)
{
    struct Case {
        int bedtime;
        QTime left;
        const char* row;
    };
    const Case cases[] = {
        {23 * 60, hm(0, 30), "E4|23:00|last night|00:30"},
        {23 * 60, hm(21, 30), "E5|21:30|23:00"},
        {23 * 60, hm(22), nullptr},
        {30, hm(23), "E5|23:00|00:30"},
    };
    for (const Case& c : cases) {
        const int day = c.left.hour() < 12 ? 11 : 10;
        const ComputerNight night = stretch(day, c.left, 11, hm(7));
        ComputerTalk::Facts facts;
        facts.bedtime = c.bedtime;
        const QStringList said = specific(night, facts);
        QStringList bed = said;
        bed.removeIf([](const QString& line) { return !line.startsWith(u'E'); });
        EXPECT_EQ(bed, c.row ? QStringList{QString::fromLatin1(c.row)} : QStringList{}) << c.left.toString().toStdString();
    }
    // Without a learned bedtime neither comes.
    EXPECT_TRUE(specific(stretch(11, hm(0, 30), 11, hm(7))).isEmpty());
}

TEST_F(NightLines, EarlyLeavingAndLateComingBack)
{
    EXPECT_EQ(specific(stretch(11, hm(1, 15), 11, hm(9))), (QStringList{"E1|01:15"}));
    EXPECT_EQ(specific(stretch(11, hm(0, 59), 11, hm(12))), (QStringList{"E2|12:00"}));
}

TEST_F(NightLines, WhatKeptItUpGoesByTheFirstName)
{
    struct Case {
        QStringList keptUp;
        bool isNight;
        QStringList rows;
    };
    const Case cases[] = {
        {{"Caffeinate"}, true, {"K1|all night|7", "K2"}},  // 7 h 50 min away, no holder of that name
        {{"Google Chrome"}, true, {"K5|google chrome"}},
        {{"Google Chrome Beta"}, true, {"K6|all night"}},
        {{"powerd", "caffeinate"}, true, {"K6|all night"}},
        {{"Amphetamine"}, false, {"K3|amphetamine|the whole time"}},
        {{"coreaudiod"}, true, {"K4|all night"}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        ComputerNight night = stretch(10, hm(23, 10), 11, hm(7), c.isNight);
        night.keptUp = c.keptUp;
        ComputerTalk::Pool pool;
        talk().keptUp(night, clock.now(), pool);
        EXPECT_TRUE(pool.general.isEmpty());
        EXPECT_EQ(rows(pool.specific), c.rows) << c.keptUp.join(u',').toStdString();
    }
    // The hours come from the holder of exactly that name.
    keepNights({}, {{QStringLiteral("caffeinate"), QStringLiteral("PreventUserIdleSystemSleep"), 3},
              {QStringLiteral("Caffeinate"), QStringLiteral("PreventUserIdleSystemSleep"), 5}});
    ComputerNight night = stretch(10, hm(23, 10), 11, hm(7));
    night.keptUp = {QStringLiteral("Caffeinate")};
    ComputerTalk::Pool pool;
    talk().keptUp(night, clock.now(), pool);
    EXPECT_EQ(rows(pool.specific).first(), QStringLiteral("K1|all night|5"));
}

TEST_F(NightLines, TheLastUseBeforeLeaving)
{
    struct Case {
        Why why;
        qint64 secondsBefore;  // the use ended this long before the stretch began
        std::optional<QString> row;
    };
    const Case cases[] = {
        {Why::lid, 120, QStringLiteral("L1|23:28")},
        {Why::idle, 120, std::nullopt},
        {Why::idle, 45 * 60, QStringLiteral("L2|22:45|23:30|45")},
        {Why::lid, 45 * 60, QStringLiteral("L2|22:45|23:30|45")},
        {Why::lid, 61 * 60, std::nullopt},
        {Why::lid, -40, QStringLiteral("L1|23:30")},  // 40 s after leaving still counts, as 0 minutes
    };
    for (const Case& c : cases) {
        NightsRig rig;
        ComputerNight night = slept(stretch(10, hm(23, 30), 11, hm(7)), c.why, std::nullopt);
        rig.usedUntil(night.left.addSecs(-c.secondsBefore));
        ComputerTalk::Pool pool;
        rig.talk().lastKey(night, rig.history, pool);
        EXPECT_EQ(rows(pool.specific), c.row ? QStringList{*c.row} : QStringList{}) << c.secondsBefore;
    }
}

TEST_F(NightLines, TheLastUseMayBeOnTheDayBefore)
{
    ComputerNight night = slept(stretch(11, hm(0, 5), 11, hm(7)), Why::idle, std::nullopt);
    usedUntil(QDateTime(QDate(2026, 3, 10), hm(23, 58), QTimeZone::utc()));
    ComputerTalk::Pool pool;
    talk().lastKey(night, history, pool);
    EXPECT_EQ(rows(pool.specific), (QStringList{"L2|23:58|00:05|7"}));

    // A use on the day it was left wins, and the day before is not looked at.
    usedUntil(QDateTime(QDate(2026, 3, 11), hm(0, 3), QTimeZone::utc()));
    ComputerTalk::Pool again;
    talk().lastKey(night, history, again);
    EXPECT_TRUE(again.specific.isEmpty());  // 2 minutes before leaving by idle says nothing
    night.why = Why::lid;
    ComputerTalk::Pool lid;
    talk().lastKey(night, history, lid);
    EXPECT_EQ(rows(lid.specific), (QStringList{"L1|00:03"}));
}

TEST_F(NightLines, UnusualAgainstTheWeek)
{
    const ComputerNight tonight = slept(stretch(11, hm(23), 12, hm(7)), Why::idle, 50);
    keepNights({earlier(9, 7), earlier(10, 8)});
    ComputerTalk::Pool pool;
    talk().unusual(tonight, QStringLiteral("last night"), clock.now(), pool);
    EXPECT_TRUE(pool.specific.isEmpty());  // two earlier nights tell nothing

    // Dark-wake counts 2, 3, 5 and 40: the usual is 5, the bar 15.
    keepNights({earlier(6, 7, 2), earlier(7, 7, 3), earlier(8, 7, 5), earlier(9, 7, 40)});
    for (const auto& [wakes, offered] : std::vector<std::pair<int, bool>>{{14, false}, {15, true}}) {
        ComputerTalk::Pool p;
        talk().unusual(slept(tonight, Why::idle, wakes), QStringLiteral("last night"), clock.now(), p);
        EXPECT_EQ(names(p.specific).contains(QStringLiteral("U1")), offered) << wakes;
    }
    // Counts 0, 0 and 1: the usual is 0, the bar 10.
    keepNights({earlier(6, 7, 0), earlier(7, 7, 0), earlier(8, 7, 1)});
    ComputerTalk::Pool ten;
    talk().unusual(slept(tonight, Why::idle, 10), QStringLiteral("last night"), clock.now(), ten);
    EXPECT_EQ(rows(ten.specific).first(), QStringLiteral("U1|10|last night|0"));
}

TEST_F(NightLines, UnusualLengthAndSleep)
{
    keepNights({earlier(6, 7), earlier(7, 8), earlier(8, 6.5)});
    struct Case {
        double hours;
        QStringList rows;
    };
    const Case cases[] = {{4, {"U4"}}, {10, {"U5"}}, {9.9, {}}, {7, {}}};
    for (const Case& c : cases) {
        ComputerNight night = slept(stretch(10, hm(22), 10, hm(22)), Why::idle, std::nullopt);
        night.back = night.left.addSecs(qint64(c.hours * 3600));
        ComputerTalk::Pool pool;
        talk().unusual(night, QStringLiteral("last night"), clock.now(), pool);
        EXPECT_EQ(names(pool.specific), c.rows) << c.hours;
    }

    const auto offered = [&](int sleepless, bool neverSlept) {
        QList<ComputerNight> week;
        for (int i = 0; i < 6; ++i)
            week.append(earlier(5 + i, 7, 2, i < sleepless));
        clock.setNow(QDateTime(QDate(2026, 3, 11), hm(8), QTimeZone::utc()));  // all six within the week
        keepNights(week);
        ComputerNight night = stretch(10, hm(23), 11, hm(6));
        if (!neverSlept)
            night = slept(night, Why::idle, std::nullopt);
        ComputerTalk::Pool pool;
        talk().unusual(night, QStringLiteral("last night"), clock.now(), pool);
        return names(pool.specific);
    };
    EXPECT_EQ(offered(4, false), (QStringList{"U2"}));
    EXPECT_EQ(offered(2, true), (QStringList{"U3"}));
    EXPECT_EQ(offered(3, true), (QStringList{}));
}

TEST_F(NightLines, TurkishTakesItsOwnValueOrder)
{
    speak("tr");
    const ComputerNight night = slept(stretch(10, hm(23), 11, hm(7)), Why::idle, 2, 6 * 3600);
    const QStringList general = rows(news(night).general);
    EXPECT_TRUE(general.contains(QStringLiteral("tr:S6|dün gece|6 saat"))) << general.join(u'\n').toStdString();

    keepNights({earlier(6, 7, 0), earlier(7, 7, 0), earlier(8, 7, 1)});
    ComputerTalk::Pool pool;
    talk().unusual(slept(night, Why::idle, 12), QStringLiteral("dün gece"), clock.now(), pool);
    EXPECT_EQ(rows(pool.specific).first(), QStringLiteral("tr:U1|dün gece|12|0"));
}

TEST_F(NightLines, ARowTheDeckLacksIsLeftOut)
{
    Words::Deck lacking = deck();
    lacking.said->remove(KeyedLines::table(QStringLiteral("mac-nights"))[QStringLiteral("N2")].english);
    words.install(lacking);
    EXPECT_EQ(all(stretch(10, hm(23), 11, hm(7))), (QStringList{"N1"}));
}

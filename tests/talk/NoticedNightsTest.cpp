#include "NightsRig.h"

#include <gtest/gtest.h>

using nightstest::names;
using nightstest::rows;
using NoticedWhy = PowerLog::Event::Why;

namespace {

struct NoticedNights : ::testing::Test, nightstest::NightsRig {
    NoticedNights() { clock.setNow(QDateTime(QDate(2026, 3, 12), QTime(9, 0), QTimeZone::utc())); }

    // A night that ended `hoursAgo` before now, 8 hours long.
    ComputerNight ended(double hoursAgo) const
    {
        ComputerNight n;
        n.back = clock.now().addSecs(-qint64(hoursAgo * 3600));
        n.left = n.back.addSecs(-8 * 3600);
        n.isNight = true;
        n.slept = n.left.addSecs(600);
        n.why = NoticedWhy::idle;
        n.asleep = 3600;
        return n;
    }
    QStringList noticed(const ComputerTalk::Facts& facts = {})
    {
        ComputerTalk::Pool pool;
        talk().noticeNights({9, 0, 5}, facts, clock.now(), pool);
        return rows(pool.general + pool.specific);
    }
};

} // namespace

TEST_F(NoticedNights, LastNightNeedsToHaveEndedWithinEighteenHours)
{
    ComputerNight old = ended(18);
    old.darkWakes = 12;
    keepNights({old});
    EXPECT_EQ(noticed(), (QStringList{"W5"}));  // no T1, but the week rows still look
}

TEST_F(NoticedNights, LastNightsDarkWakesLidAndSleeplessness)
{
    ComputerNight nine = ended(2);
    nine.darkWakes = 9;
    keepNights({nine});
    EXPECT_EQ(noticed(), (QStringList{"W5"}));
    nine.darkWakes = 10;
    keepNights({nine});
    EXPECT_EQ(noticed(), (QStringList{"T1|10", "W5"}));

    ComputerNight lid = ended(2);
    lid.why = NoticedWhy::lid;
    keepNights({lid});
    EXPECT_EQ(noticed(), (QStringList{"T2|" + ComputerTalk::time(*lid.slept)}));

    ComputerNight awake = ended(2);
    awake.slept.reset();
    awake.why = NoticedWhy::lid;
    keepNights({awake});
    EXPECT_EQ(noticed(), (QStringList{"T3"}));
}

TEST_F(NoticedNights, TheWeekRows)
{
    ComputerNight a = ended(50), b = ended(26), c = ended(20);
    a.lidSleeps = 1;
    keepNights({a, b, c});
    EXPECT_FALSE(names(noticed()).contains(QStringLiteral("W1")));
    b.lidSleeps = 1;
    keepNights({a, b, c});
    EXPECT_TRUE(noticed().contains(QStringLiteral("W1|2")));

    // Two sleepless nights.
    ComputerNight d = ended(30), e = ended(40);
    d.slept.reset();
    e.slept.reset();
    keepNights({d, e});
    EXPECT_TRUE(noticed().contains(QStringLiteral("W2|2")));
}

TEST_F(NoticedNights, TheLongestSleepNeedsThreeNightsAndThreeHours)
{
    ComputerNight a = ended(50), b = ended(26), c = ended(20);
    a.asleep = 7 * 3600;
    b.asleep = 7 * 3600;  // equal: the earlier wins
    keepNights({a, b});
    EXPECT_FALSE(names(noticed()).contains(QStringLiteral("W3")));
    keepNights({a, b, c});
    const QString day = talk().weekday(a.back);
    EXPECT_TRUE(noticed().contains(QStringLiteral("W3|7 hours|") + day)) << noticed().join(u' ').toStdString();

    a.asleep = b.asleep = c.asleep = 3 * 3600 - 60;
    keepNights({a, b, c});
    EXPECT_FALSE(names(noticed()).contains(QStringLiteral("W3")));

    // Turkish: the weekday first.
    speak("tr");
    a.asleep = 7 * 3600;
    keepNights({a, b, c});
    EXPECT_TRUE(noticed().contains(QStringLiteral("tr:W3|") + talk().weekday(a.back) + QStringLiteral("|7 saat")));
}

TEST_F(NoticedNights, TheWeeksDarkWakes)
{
    struct Case {
        std::optional<int> a, b;
        QStringList rows;
    };
    const Case cases[] = {
        {0, 0, {}},
        {std::nullopt, std::nullopt, {}},
        {12, std::nullopt, {"W5"}},
        {40, 20, {"W4|60", "W5"}},
    };
    for (const Case& c : cases) {
        ComputerNight a = ended(50), b = ended(26);
        a.darkWakes = c.a;
        b.darkWakes = c.b;
        keepNights({a, b});
        EXPECT_EQ(noticed(), c.rows);
    }
}

TEST_F(NoticedNights, ALongCaffeinate)
{
    const PowerLog::Holder six{QStringLiteral("caffeinate"), QStringLiteral("PreventUserIdleSystemSleep"), 6};
    keepNights({}, {{QStringLiteral("caffeinate"), QStringLiteral("PreventUserIdleSystemSleep"), 5}});
    EXPECT_TRUE(noticed().isEmpty());

    keepNights({}, {six});
    clock.advance(std::chrono::minutes(150));
    EXPECT_EQ(noticed(), (QStringList{"C1|8"}));
    clock.advance(std::chrono::minutes(30));  // read three hours ago
    EXPECT_TRUE(noticed().isEmpty());

    keepNights({}, {{QStringLiteral("Caffeinate"), QStringLiteral("PreventUserIdleSystemSleep"), 9}});
    EXPECT_TRUE(noticed().isEmpty());
}

TEST_F(NoticedNights, TheFactsHandedInChangeNothing)
{
    ComputerNight last = ended(2);
    last.darkWakes = 30;
    keepNights({last});
    ComputerTalk::Facts other;
    other.streak = 9;
    other.bedtime = 60;
    other.onCall = true;
    EXPECT_EQ(noticed(), noticed(other));
}

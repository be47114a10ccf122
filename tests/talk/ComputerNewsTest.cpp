#include "talk/ComputerNews.h"

#include "platform/fake/FakeClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Update = SystemUpdateWatch::News;

const QDateTime newsT0(QDate(2026, 3, 3), QTime(12, 0), QTimeZone::utc());

DisplayWatch::News::What plugged(quint32 id)
{
    watchers::Display display;
    display.id = id;
    return DisplayWatch::News::Connected{display, false, 1, 2};
}

ComputerNight night(int hour)
{
    ComputerNight n;
    n.left = newsT0.addSecs(-hour * 3600);
    n.back = newsT0;
    n.isNight = true;
    return n;
}

PendingUpdate waitingUpdate(const QString& version)
{
    PendingUpdate p;
    p.version = version;
    return p;
}

Update::What offered(const QString& version)
{
    return Update::Offered{waitingUpdate(version)};
}

struct NewsQueue : ::testing::Test {
    platform::fake::FakeClock clock{newsT0};
    ComputerNews news{{.clock = clock}};
};

} // namespace

TEST_F(NewsQueue, ADisplayEventReplacesOnlyTheDisplayEventStillWaiting)
{
    news.post(night(8), newsT0);
    news.post(offered(QStringLiteral("12.5")), newsT0);
    news.post(plugged(1), newsT0);
    news.post(plugged(2), newsT0);
    ASSERT_EQ(news.waiting().size(), 3);
    EXPECT_EQ(news.waiting()[0].what, ComputerNews::What(night(8)));
    EXPECT_EQ(news.waiting()[1].what, ComputerNews::What(offered(QStringLiteral("12.5"))));
    EXPECT_EQ(news.waiting()[2].what, ComputerNews::What(plugged(2)));
}

TEST_F(NewsQueue, SixItemsLeaveTheLastFourAndTakesGoNewestFirst)
{
    for (int i = 1; i <= 6; ++i)
        news.post(offered(QString::number(i)), newsT0.addSecs(i));
    ASSERT_EQ(news.waiting().size(), 4);
    for (int expected : {6, 5, 4, 3})
        EXPECT_EQ(news.take(newsT0)->what, ComputerNews::What(offered(QString::number(expected))));
    EXPECT_EQ(news.take(newsT0), std::nullopt);
}

TEST_F(NewsQueue, EachKindStaysFreshForItsOwnTime)
{
    struct Case {
        ComputerNews::What what;
        qint64 age;
        bool fresh;
    };
    const Case cases[] = {
        {plugged(1), 600, true},
        {plugged(1), 601, false},
        {night(8), 10800, true},
        {night(8), 10801, false},
        {Update::Installed{QStringLiteral("12.4"), QStringLiteral("12.5")}, 7 * 3600, true},
        {Update::Installed{QStringLiteral("12.4"), QStringLiteral("12.5")}, 43201, false},
        {offered(QStringLiteral("12.5")), 7 * 3600, false},
        {offered(QStringLiteral("12.5")), 21600, true},
        {Update::PutOff{waitingUpdate(QStringLiteral("12.5"))}, 21601, false},
        {plugged(1), -3600, true},  // dated ahead of the clock
    };
    for (const Case& c : cases) {
        ComputerNews queue({.clock = clock});
        queue.post(c.what, newsT0);
        EXPECT_EQ(queue.take(newsT0.addSecs(c.age)).has_value(), c.fresh) << c.age;
        EXPECT_TRUE(queue.waiting().isEmpty());
    }
}

TEST_F(NewsQueue, AStaleNewestItemGivesWayToTheFreshOneBeforeIt)
{
    news.post(night(8), newsT0);
    news.post(plugged(1), newsT0);
    const auto taken = news.take(newsT0.addSecs(601));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->what, ComputerNews::What(night(8)));
    ASSERT_TRUE(news.latest());  // never cleared by a take
    EXPECT_EQ(news.latest()->what, ComputerNews::What(plugged(1)));
}

TEST_F(NewsQueue, AnEqualPostNotifiesNoOne)
{
    QSignalSpy changes(&news, &ComputerNews::latestChanged);
    news.post(plugged(1), newsT0);
    news.post(plugged(1), newsT0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(news.waiting().size(), 1);
    news.post(plugged(1), newsT0.addSecs(1));
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(NewsQueue, NightsAreJudgedByTheLearnedSleepWindowElseMidnightToSeven)
{
    EXPECT_EQ(news.window(), (ComputerNight::Window{0, 420}));  // no window given
    std::optional<SleepWindow> learned;
    ComputerNews judged({.clock = clock, .sleepWindow = [&learned] { return learned; }});
    EXPECT_EQ(judged.window(), (ComputerNight::Window{0, 420}));  // nothing learned yet
    learned = SleepWindow{95, 480, 10, std::nullopt};
    EXPECT_EQ(judged.window(), (ComputerNight::Window{95, 480}));
}

#include "app/NotificationQueue.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeNotifications.h"
#include "platform/fake/FakeRandom.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/HeldWallet.h"
#include "support/LogCapture.h"
#include "support/NudgeDeck.h"
#include "ui/Palette.h"
#include "ui/Settings.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Outcome = platform::Notifications::Outcome;

namespace {

struct Host final : NotificationQueue::Host {
    bool isMuted = false, call = false, rest = false, denied = false;
    std::function<bool(const Nudge&, const QDateTime&, const QDateTime&)> matters;
    bool muted() const override { return isMuted; }
    bool onCall() const override { return call; }
    bool resting() const override { return rest; }
    bool stillMatters(const Nudge& n, const QDateTime& since, const QDateTime& now) const override
    {
        return matters ? matters(n, since, now) : true;
    }
    bool notificationsDenied() const override { return denied; }
    MascotState mascotNow() const override { return {}; }
    const Palette& palette() const override { return Palette::named(QStringLiteral("sky")); }
    Shade shade() const override { return Shade::light; }
    QList<Costume> costumes() const override { return {}; }
};

struct QueueFixture : ::testing::Test {
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    platform::fake::FakeUserAccount account{QStringLiteral("Ada"), QStringLiteral("ada")};
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{defaults, account, inventory};
    platform::fake::FakeNotifications desktop;
    Notifier notifier{desktop};
    Host host;
    Words words;
    platform::fake::FakeRandom random;
    Lines::WorkdayOnly workdayOnly;
    Nudge::Voice voice{{words, defaults, clock, random, workdayOnly}};
    std::unique_ptr<NotificationQueue> queue =
        std::make_unique<NotificationQueue>(host, clock, defaults, settings, notifier, voice);

    QueueFixture() { words.install(testsupport::nudgeDeck()); }

    // Posts go out after the desktop answered whether it allows them, on the event loop.
    QStringList posted() const
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QStringList keys;
        for (const auto& n : desktop.posted)
            keys.append(n.identifier);
        return keys;
    }
    void tick() { queue->sendWaiting(clock.now()); }
    void wait(std::chrono::seconds s) { clock.advance(s); }
};

const Nudge streak = Nudge::Streak{7};
const Nudge eyes = Nudge::Eyes{};
const Nudge breakDue = Nudge::BreakDue{1.2, 60};

} // namespace

TEST_F(QueueFixture, FirstNudgePostsAtOnce)
{
    queue->send(streak);
    EXPECT_EQ(posted(), QStringList{QStringLiteral("streak")});
    ASSERT_EQ(posted().size(), 1);
    EXPECT_EQ(desktop.posted.first().title, QStringLiteral("razare"));
    EXPECT_EQ(testsupport::nudgeTableOf(desktop.posted.first().body), QStringLiteral("milestone7"));
    EXPECT_EQ(defaults.date(QStringLiteral("lastNotified")), clock.now());
}

TEST_F(QueueFixture, SpacedAtLeastHalfAnHourAndNewestOfAKindWins)
{
    queue->send(streak);            // 09:00
    wait(5min);
    queue->send(eyes);              // 09:05, held
    wait(20min);
    queue->send(Nudge::Eyes{MascotState::Mood::tired});  // 09:25, replaces it
    EXPECT_EQ(queue->waitingCount(), 1);
    wait(4min + 59s);
    tick();
    EXPECT_EQ(posted().size(), 1);
    wait(1s);                       // 09:30
    tick();
    EXPECT_EQ(posted(), (QStringList{QStringLiteral("streak"), QStringLiteral("eyes")}));
    EXPECT_EQ(queue->waitingCount(), 0);
}

TEST_F(QueueFixture, HeldNudgesGoOutOldestFirstOnePerSpacing)
{
    queue->send(streak);
    wait(1min);
    queue->send(breakDue);
    wait(1min);
    queue->send(eyes);
    wait(30min);
    tick();
    tick();
    EXPECT_EQ(posted(), (QStringList{QStringLiteral("streak"), QStringLiteral("break")}));
    wait(30min);
    tick();
    EXPECT_EQ(posted().last(), QStringLiteral("eyes"));
}

TEST_F(QueueFixture, HeldNudgesExpireOrStopMattering)
{
    queue->send(streak);
    queue->send(eyes);
    queue->send(Nudge::Hearing{30, 90});
    host.matters = [](const Nudge& n, const QDateTime&, const QDateTime&) { return !n.is<Nudge::Hearing>(); };
    host.isMuted = true;  // a long mute holds the queue past the held nudges' life
    wait(2h);
    tick();
    EXPECT_EQ(queue->waitingCount(), 2);  // the gates stop before the filter
    host.isMuted = false;
    tick();
    EXPECT_EQ(queue->waitingCount(), 0);
    EXPECT_EQ(posted(), QStringList{QStringLiteral("streak")});
}

TEST_F(QueueFixture, GatesHoldOrDrop)
{
    host.isMuted = true;
    queue->send(streak);
    defaults.set(QStringLiteral("notificationsOff"), true);
    host.isMuted = false;
    queue->send(streak);
    EXPECT_EQ(queue->waitingCount(), 0);
    EXPECT_TRUE(posted().isEmpty());
    defaults.set(QStringLiteral("notificationsOff"), false);

    // A call holds even a nudge whose spacing has passed; it goes when the call ends and the user is back.
    host.call = true;
    queue->send(streak);
    EXPECT_EQ(queue->waitingCount(), 1);
    tick();
    host.call = false;
    host.rest = true;
    tick();
    EXPECT_TRUE(posted().isEmpty());
    // While resting a fresh send with the spacing passed still posts at once.
    queue->send(eyes);
    EXPECT_EQ(posted(), QStringList{QStringLiteral("eyes")});
    host.rest = false;
    wait(30min);
    tick();
    EXPECT_EQ(posted().last(), QStringLiteral("streak"));
}

TEST_F(QueueFixture, SpacingSurvivesARestart)
{
    queue->send(streak);
    wait(10min);
    queue = std::make_unique<NotificationQueue>(host, clock, defaults, settings, notifier, voice);
    EXPECT_EQ(queue->lastNotified(), clock.now().addSecs(-600));
    queue->send(eyes);
    EXPECT_EQ(posted().size(), 1);
    EXPECT_TRUE(queue->isWaiting(QStringLiteral("eyes")));
}

// The spacing counts from the attempt, not from a confirmed post: a denied or failed post still
// holds the next notification back for half an hour.
TEST_F(QueueFixture, DeniedOrFailedPostsStillCountForTheSpacing)
{
    for (auto outcome : {Outcome::denied, Outcome::failed}) {
        std::optional<Outcome> reported;
        if (outcome == Outcome::denied)
            desktop.setAuthorization(platform::Notifications::Authorization::denied);
        else
            desktop.setOutcome(Outcome::failed);
        const QDateTime before = clock.now();
        queue->send(breakDue, [&](Outcome o) { reported = o; });
        EXPECT_EQ(queue->lastNotified(), before);
        EXPECT_FALSE(reported);  // reported later, on the event loop
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(reported, outcome);
        queue->send(eyes);
        EXPECT_TRUE(queue->isWaiting(QStringLiteral("eyes")));
        wait(30min);
        tick();
        EXPECT_FALSE(queue->isWaiting(QStringLiteral("eyes")));
        wait(30min);
        desktop.setAuthorization(platform::Notifications::Authorization::authorized);
        desktop.setOutcome(Outcome::sent);
    }
}

TEST_F(QueueFixture, EmptyBodyFailsAtOnceAndStillBlocks)
{
    // The deck's words may be missing: a points nudge for nobody gives a real body, so check the poster.
    std::optional<Outcome> reported;
    notifier.post(QStringLiteral("x"), QStringLiteral("t"), QStringLiteral("  \n"), {}, [&](Outcome o) { reported = o; });
    QCoreApplication::processEvents();
    EXPECT_EQ(reported, Outcome::failed);
    EXPECT_TRUE(posted().isEmpty());
}

// As most users run it: no server, so no deck. The reminders still go out, in the program's own
// words; a payout, which only a server makes, has none, and the log says which kind went unsaid.
TEST_F(QueueFixture, WithoutADeckRemindersSpeakAndAWordlessKindIsLoggedByName)
{
    words.install(std::nullopt);
    std::optional<Outcome> first;
    queue->send(breakDue, [&](Outcome o) { first = o; });
    ASSERT_EQ(posted(), QStringList{QStringLiteral("break")});
    EXPECT_EQ(first, Outcome::sent);
    EXPECT_EQ(desktop.posted.first().title, QStringLiteral("razare"));
    EXPECT_FALSE(desktop.posted.first().body.trimmed().isEmpty());
    EXPECT_FALSE(desktop.posted.first().body.contains(u'{'));

    wait(31min);
    queue->send(eyes);
    EXPECT_EQ(posted(), (QStringList{QStringLiteral("break"), QStringLiteral("eyes")}));

    wait(31min);
    testsupport::LogCapture log;
    std::optional<Outcome> paid;
    queue->send(Nudge::Points{120, 5000}, [&](Outcome o) { paid = o; });
    EXPECT_EQ(posted().size(), 2);
    EXPECT_EQ(paid, Outcome::failed);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("\"points\""))) << log.lines().join(u'|').toStdString();
}

TEST_F(QueueFixture, AskingFirstWhenTheDesktopHasNotDecided)
{
    desktop.setAuthorization(platform::Notifications::Authorization::notDetermined);
    desktop.setGrantOnRequest(false);
    std::optional<Outcome> reported;
    queue->send(streak, [&](Outcome o) { reported = o; });
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(desktop.requests, 1);
    EXPECT_EQ(reported, Outcome::denied);
    EXPECT_TRUE(posted().isEmpty());
}

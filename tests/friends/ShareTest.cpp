// The numbers friends see, sent to the test server as the user's day and choice change.
#include "activity/KeyStore.h"
#include "friends/SharedStat.h"
#include "friends/SocialRig.h"

#include <QJsonArray>

namespace friendstest {
namespace {

struct ShareRig : SocialRig {
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};

    ShareRig() { model.days = &store; }

    FriendsClients& ready()
    {
        FriendsClients& client = joined();
        client.upkeep.start(&model);  // the tick's own sends are kept out by sending before it is due
        return client;
    }
    void press(qint64 code, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            store.record({KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), code, 0, false}}, clock.now());
        store.publishPending();
    }
    void choose(const QString& see)
    {
        defaults.set(platform::keys::friendsSee, see);
        defaults.set(platform::keys::friendsSeeKnown, sharedstat::stored(sharedstat::all()));
    }
    void share(bool now = false)
    {
        friends->shared.shareStats(now);
        settle();
    }
    int sends() const { return int(server.stats.size()); }
    QJsonValue lastShared() const { return server.stats.last().value(QStringLiteral("shared")); }
};

const QString everything = QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online,coins");

} // namespace

TEST(FriendsShareTest, TheBodyHoldsWhatIsChosenAndTheDay)
{
    const struct {
        const char* name;
        QString see;
        std::optional<bool> tracksApps;
        QStringList keys;
    } cases[] = {
        {"keys, app and presence", QStringLiteral("keys,app,online"), std::nullopt,
         {"app", "day", "keys", "online", "words"}},
        {"per-app counting off", QStringLiteral("keys,app,online"), false, {"day", "keys", "online", "words"}},
        {"the flags", QStringLiteral("collection,coins"), true, {"collection", "day", "points"}},
        {"no typing speed yet", QStringLiteral("speed,streak,week,peak,active"), true,
         {"active", "day", "peak", "streak", "week"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShareRig t;
        t.choose(c.see);
        if (c.tracksApps)
            t.defaults.set(QStringLiteral("tracksApps"), *c.tracksApps);
        t.press(49, 3);
        t.press(36);
        t.press(0);
        t.store.recordApp(QStringLiteral("org.gnome.TextEditor"), 5, 0, 40, t.clock.now());
        t.store.publishPending();
        t.ready();
        t.share();
        ASSERT_EQ(t.sends(), 1);
        const QJsonObject shared = t.lastShared().toObject();
        EXPECT_EQ(shared.keys(), c.keys);
        EXPECT_EQ(shared.value(u"day").toString(), QStringLiteral("2026-03-02"));
        if (shared.contains(u"keys")) {
            EXPECT_EQ(shared.value(u"keys").toInteger(), 5);
            EXPECT_EQ(shared.value(u"words").toInteger(), 4);
        }
    }
}

TEST(FriendsShareTest, ChangingNumbersGoEvery900SecondsAndUnchangedOnesNever)
{
    ShareRig t;
    t.choose(QStringLiteral("keys"));
    t.press(4);
    t.ready();
    t.share();
    ASSERT_EQ(t.sends(), 1);
    t.share(true);  // the same numbers: not even a forced send
    EXPECT_EQ(t.sends(), 1);
    t.press(4);
    t.clock.advance(std::chrono::seconds(899));
    t.share();
    EXPECT_EQ(t.sends(), 1);
    t.clock.advance(std::chrono::seconds(1));
    t.share();
    EXPECT_EQ(t.sends(), 2);

    // A new day with the same numbers compares equal: the day is not compared.
    t.clock.advance(std::chrono::hours(24));
    t.press(4);
    t.press(4);
    t.store.publishPending();
    t.share(true);
    EXPECT_EQ(t.sends(), 2);
}

TEST(FriendsShareTest, NothingChosenSendsNothingFirstAndAnEmptiedChoiceGoesAtOnce)
{
    ShareRig t;
    t.choose(QString());
    t.ready();
    t.share();
    EXPECT_EQ(t.sends(), 0);

    ShareRig u;
    u.choose(QStringLiteral("streak"));
    u.ready();
    u.share();
    ASSERT_EQ(u.sends(), 1);
    u.choose(QString());
    u.clock.advance(std::chrono::seconds(10));
    u.share();  // the tick's call, well within 900 s
    ASSERT_EQ(u.sends(), 2);
    EXPECT_TRUE(u.lastShared().isNull());
}

TEST(FriendsShareTest, NotJoinedOrRefusedChangesNothing)
{
    ShareRig t;
    t.choose(QStringLiteral("streak"));
    t.make();  // no profile here
    t.friends->upkeep.start(&t.model);
    t.share(true);
    EXPECT_EQ(t.sent(QStringLiteral("/v1/stats")), 0);

    ShareRig u;
    u.choose(QStringLiteral("streak"));
    u.server.refuseStats = 1;
    u.ready();
    u.share();
    EXPECT_EQ(u.sent(QStringLiteral("/v1/stats")), 1);
    EXPECT_EQ(u.sends(), 0);
    u.share();  // offered again on the next turn
    EXPECT_EQ(u.sends(), 1);
}

TEST(FriendsShareTest, ARemovalGoesAtOnceAdditionsTwoSecondsAfterTheLast)
{
    ShareRig t;
    t.choose(everything);
    t.ready();
    t.share();
    ASSERT_EQ(t.sends(), 1);

    // Presence taken away: friends stop seeing it now, not in two seconds.
    t.choose(QStringLiteral("keys,active,streak,week,peak,speed,app,collection"));
    t.friends->shared.shareChoiceChanged();
    t.settle();
    ASSERT_EQ(t.sends(), 2);
    EXPECT_FALSE(t.lastShared().toObject().contains(u"online"));

    t.choose(QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online"));
    t.friends->shared.shareChoiceChanged();
    t.advance(std::chrono::milliseconds(900), std::chrono::milliseconds(100));
    t.choose(everything);
    t.friends->shared.shareChoiceChanged();
    t.advance(std::chrono::milliseconds(900), std::chrono::milliseconds(100));
    t.friends->shared.shareChoiceChanged();  // a toggle back and forth ends where it was
    t.advance(std::chrono::milliseconds(1900), std::chrono::milliseconds(100));
    EXPECT_EQ(t.sends(), 2);
    t.advance(std::chrono::milliseconds(100), std::chrono::milliseconds(100));
    ASSERT_EQ(t.sends(), 3);
    EXPECT_TRUE(t.lastShared().toObject().contains(u"points"));
}

TEST(FriendsShareTest, AWaitingChangeGoesWhenTheEditorClosesOrTheAppQuits)
{
    ShareRig t;
    t.choose(QStringLiteral("keys"));
    t.ready();
    t.share();
    ASSERT_EQ(t.sends(), 1);

    t.choose(QStringLiteral("keys,streak"));
    t.friends->shared.shareChoiceChanged();
    t.advance(std::chrono::milliseconds(1000), std::chrono::milliseconds(100));
    t.friends->shared.shareChoiceSettled();
    t.settle();
    EXPECT_EQ(t.sends(), 2);
    t.advance(std::chrono::milliseconds(3000), std::chrono::milliseconds(100));
    EXPECT_EQ(t.sends(), 2);  // the delayed send was called off

    t.choose(QStringLiteral("keys,streak,week"));
    t.friends->shared.shareChoiceChanged();
    t.friends->shared.flushShareChoice();  // what the app does as it quits
    t.settle();
    EXPECT_EQ(t.sends(), 3);
    EXPECT_TRUE(t.lastShared().toObject().contains(u"week"));
}

} // namespace friendstest

#include "friends/FriendLook.h"
#include "friends/LiveRig.h"
#include "friends/PersonRecord.h"

#include "friends/FriendsLiveRules.h"
#include "friends/SharedStat.h"

namespace {

using namespace friendstest;
using friendsrecords::Look;

// --- the rules ---

TEST(FriendsPresenceRulesTest, TheLookComesFromFatigueAndAwayIsSleeping)
{
    const struct {
        bool away;
        double fatigue;
        Look look;
    } cases[] = {
        {false, 0, Look::calm},       {false, 0.7499, Look::calm},     {false, 0.75, Look::tired},
        {false, 0.99, Look::tired},   {false, 1.0, Look::exhausted},   {false, 1.4999, Look::exhausted},
        {false, 1.5, Look::fried},    {false, 9, Look::fried},         {true, 0, Look::sleeping},
        {true, 1.5, Look::sleeping},
    };
    for (const auto& c : cases)
        EXPECT_EQ(friendslive::lookOf(c.away, c.fatigue), c.look) << c.away << ' ' << c.fatigue;
}

TEST(FriendsPresenceRulesTest, FallingAsleepAndWakingAreDueAtOnceOtherChangesEveryTwoMinutes)
{
    const struct {
        Look look;
        std::optional<Look> said;
        double since;
        bool due;
    } cases[] = {
        {Look::sleeping, std::nullopt, 0, true},  {Look::sleeping, Look::tired, 1, true},
        {Look::sleeping, Look::sleeping, 999, false}, {Look::tired, Look::sleeping, 30, true},
        {Look::calm, Look::calm, 999, false},     {Look::tired, Look::calm, 60, false},
        {Look::tired, Look::calm, 119.9, false},  {Look::tired, Look::calm, 120, true},
        {Look::calm, std::nullopt, 0, false},
        {Look::calm, std::nullopt, std::numeric_limits<double>::infinity(), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(friendslive::lookDue(c.look, c.said, c.since), c.due)
            << int(c.look) << ' ' << (c.said ? int(*c.said) : -1) << ' ' << c.since;
}

TEST(FriendsPresenceRulesTest, TheBackOffDoublesFromFifteenSecondsToFiveMinutes)
{
    const double expected[] = {15, 30, 60, 120, 240, 300, 300, 300};
    for (int failures = 1; failures <= 8; ++failures)
        EXPECT_EQ(friendslive::backoff(failures), expected[failures - 1]) << failures;
    EXPECT_EQ(friendslive::backoff(std::numeric_limits<int>::max()), 300);
}

TEST(FriendsPresenceRulesTest, TheSharedChoiceAddsNewKindsOnlyToWhoSharedEverythingOffered)
{
    using sharedstat::chosen;
    const QString firstEight = QStringLiteral("keys,active,streak,week,peak,app,collection,online");
    const QString allTen = QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online,coins");
    const struct {
        const char* name;
        QString see;
        std::optional<QString> known;
        int count;
        bool online;
    } cases[] = {
        {"the first eight, nothing known stored", firstEight, std::nullopt, 10, true},
        {"seven of them, online left out", QStringLiteral("keys,active,streak,week,peak,app,collection"), std::nullopt,
         7, false},
        {"nothing", QString(), allTen, 0, false},
        {"all ten of ten", allTen, allTen, 10, true},
        {"coins left out", QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online"), allTen, 9, true},
        // A known set that names nothing reads as the first eight; an empty choice never grows.
        {"known names nothing", QStringLiteral("keys"), QString(), 1, false},
        {"known names nothing, the first eight shared", firstEight, QStringLiteral("kees"), 10, true},
        {"nothing chosen, known names nothing", QString(), QString(), 0, false},
        {"a space is no name", QStringLiteral("keys, online"), allTen, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QSet<SharedStat> stats = chosen(c.see, c.known);
        EXPECT_EQ(stats.size(), c.count);
        EXPECT_EQ(stats.contains(SharedStat::online), c.online);
    }
    platform::Defaults defaults;
    defaults.remove(platform::keys::friendsSee);
    EXPECT_EQ(chosen(defaults).size(), 10);
}

// --- presence said over the channel ---

struct PresenceRig : LiveRig {
    QList<QJsonObject> said() const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : primary.requests(QStringLiteral("/v1/presence")))
            bodies.append(request.json());
        return bodies;
    }
    static QJsonObject presence(bool away, const char* look)
    {
        return {{"away", away}, {"look", QString::fromLatin1(look)}};
    }
    // Says presence as the app does, and runs the events until whatever it sent has its answer.
    void say(bool away)
    {
        friends->presence.sayPresence(away);
        settle();
    }
};

TEST(FriendsPresenceTest, ANewChannelSaysPresenceThenTheLookWhenDueAndTheAwayFlagAtOnce)
{
    PresenceRig rig;
    rig.live();
    ASSERT_EQ(rig.said(), QList<QJsonObject>{PresenceRig::presence(false, "calm")});
    EXPECT_TRUE(rig.primary.requests(QStringLiteral("/v1/presence")).first().live);

    // Tired 60 s after the last look was said: not yet; from 120 s on.
    rig.model.tired = 0.75;
    rig.clock.advance(60s);
    rig.say(false);
    EXPECT_EQ(rig.said().size(), 1);
    rig.clock.advance(60s);
    rig.say(false);
    ASSERT_EQ(rig.said().size(), 2);
    EXPECT_EQ(rig.said().last(), PresenceRig::presence(false, "tired"));

    // Away: sleeping at once; back 30 s later, waking at once.
    rig.model.away = true;
    rig.say(true);
    ASSERT_EQ(rig.said().size(), 3);
    EXPECT_EQ(rig.said().last(), PresenceRig::presence(true, "sleeping"));
    rig.clock.advance(30s);
    rig.model.away = false;
    rig.model.tired = 1.5;
    rig.say(false);
    ASSERT_EQ(rig.said().size(), 4);
    EXPECT_EQ(rig.said().last(), PresenceRig::presence(false, "fried"));
    rig.say(false);
    EXPECT_EQ(rig.said().size(), 4);

    // A change of the away flag alone goes at once with the look last said.
    rig.model.tired = 1.0;
    rig.say(true);
    ASSERT_EQ(rig.said().size(), 5);
    EXPECT_EQ(rig.said().last(), PresenceRig::presence(true, "fried"));
}

TEST(FriendsPresenceTest, NothingIsSaidWithoutOnlineSharedAJoinedProfileOrAChannel)
{
    const struct {
        const char* name;
        std::function<void(PresenceRig&)> before;
    } cases[] = {
        {"online not shared",
         [](PresenceRig& rig) {
             rig.defaults.set(platform::keys::friendsSee, QStringLiteral("keys,active"));
             rig.defaults.set(platform::keys::friendsSeeKnown,
                              QStringLiteral("keys,active,streak,week,peak,speed,app,collection,online,coins"));
         }},
        {"left friends", [](PresenceRig& rig) { rig.holdToken(rig.server.add(QStringLiteral("bo"), true)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PresenceRig rig;
        c.before(rig);
        rig.live();
        rig.model.away = true;
        rig.say(true);
        EXPECT_TRUE(rig.said().isEmpty());
    }
    // No channel yet.
    PresenceRig rig;
    rig.joined();
    rig.model.away = true;
    rig.say(true);
    EXPECT_TRUE(rig.said().isEmpty());
}

// --- back at the keys ---

TEST(FriendsPresenceTest, BackAtTheKeysAfterALongPauseAsksTheInboxWhenHalfTheGapHasPassed)
{
    const struct {
        int rest;
        bool polls;
    } cases[] = {{90, false}, {119, false}, {150, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        PresenceRig rig;
        FriendsClients& friends = rig.joined();  // no channel: the gap with friends, app not in front, is 600 s
        rig.appActive = false;
        friends.inbox.poll();
        rig.settle();
        // One friend (set after the poll, whose list refresh brings the server's empty list).
        friendsrecords::Person bo;
        bo.id = QStringLiteral("a");
        friends.state.setFriends({bo});
        ASSERT_EQ(friends.upkeep.pollGap(), 600);
        const int polls = rig.sent(QStringLiteral("/v1/inbox"));
        rig.clock.advance(std::chrono::seconds(400 - c.rest));
        friends.upkeep.atTheKeys(true);
        rig.clock.advance(std::chrono::seconds(c.rest));
        friends.upkeep.atTheKeys(false);
        rig.settle();
        EXPECT_EQ(rig.sent(QStringLiteral("/v1/inbox")), polls + (c.polls ? 1 : 0));
    }
}

TEST(FriendsPresenceTest, BackAtTheKeysSaysPresence)
{
    PresenceRig rig;
    FriendsClients& friends = rig.live();
    rig.model.away = true;
    rig.say(true);
    friends.upkeep.atTheKeys(true);
    rig.clock.advance(90s);
    rig.model.away = false;
    friends.upkeep.atTheKeys(false);
    rig.settle();
    ASSERT_EQ(rig.said().size(), 3);
    EXPECT_EQ(rig.said().last(), PresenceRig::presence(false, "calm"));
}

// --- own quiet hours ---

TEST(FriendsPresenceTest, NewQuietHoursAreKeptAndToldAtOnceTheSameOnesDoNothing)
{
    PresenceRig rig;
    rig.defaults.set(platform::keys::userName, QStringLiteral("ana"));  // no rename on the way
    FriendsClients& friends = rig.joined();
    rig.settle();
    const int patches = rig.sent("PATCH", QStringLiteral("/v1/me"));
    friends.account.setQuiet(1320, 420);
    rig.settle();
    EXPECT_EQ(friends.state.quietStart(), 1320);
    EXPECT_EQ(friends.state.quietEnd(), 420);
    EXPECT_EQ(rig.defaults.get(platform::keys::friendsQuietStart), 1320);
    EXPECT_EQ(rig.defaults.get(platform::keys::friendsQuietEnd), 420);
    ASSERT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), patches + 1);
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/me")).value("quietStart").toInt(), 1320);
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/me")).value("quietEnd").toInt(), 420);

    rig.defaults.remove(platform::keys::friendsQuietStart);
    friends.account.setQuiet(1320, 420);
    rig.settle();
    EXPECT_FALSE(rig.defaults.contains(platform::keys::friendsQuietStart.name));
    EXPECT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), patches + 1);
}

} // namespace

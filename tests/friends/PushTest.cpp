#include "friends/FriendLook.h"
#include "friends/LiveRig.h"

#include "friends/FriendsSaved.h"

#include <QJsonArray>

namespace {

using namespace friendstest;
using Person = friendsrecords::Person;
using Look = friendsrecords::Look;

Person someone(const QString& id)
{
    Person person;
    person.id = id;
    person.nickname = QStringLiteral("Old");
    person.character = QStringLiteral("classic");
    person.costumes = {QStringLiteral("cap")};
    return person;
}

// A friend with everything the lists and the other pushes set.
Person knownFriend()
{
    Person a = someone("a");
    a.since = 1000;
    a.shared = friendsrecords::SharedStats();
    a.shared->keys = 12;
    a.finds = QList<Person::Find>{{"shell", 5}};
    a.online = true;
    a.away = true;
    a.awayAt = 7;
    a.seenAt = 8;
    a.look = Look::tired;
    a.coins = 30;
    a.version = "1.0";
    return a;
}

struct PushRig : LiveRig {
    PushRig()
    {
        live();
        friends->state.setFriends({knownFriend()});
        friends->state.setIncoming({someone("b")});
        defaults.remove(platform::keys::friends);
    }
    // Pushes, and runs the events until the client has read it and what it started is over.
    void push(const QString& json)
    {
        primary.sendLive(QStringLiteral(R"({"push": %1})").arg(json));
        heardAll();
        settle();
    }
    bool saved() const { return defaults.contains(platform::keys::friends.name); }
    const Person& a() const { return friends->state.friends().first(); }
};

TEST(FriendsPushTest, AFriendPushReplacesTheProfilePartAndThePointsAndKeepsWhatTheListsSet)
{
    PushRig rig;
    rig.push(QStringLiteral(R"({"kind": "friend", "friend": {"id": "a", "nickname": "New", "character": "ghost",
        "costumes": [], "quietStart": 60, "quietEnd": 120, "lamp": "lamp.moon", "favorite": "wave",
        "since": 1, "online": false, "away": false, "coins": 1, "look": "fried", "finds": []}})"));
    ASSERT_TRUE(rig.saved());
    Person expected = knownFriend();
    expected.nickname = "New";
    expected.character = "ghost";
    expected.costumes = {};
    expected.quietStart = 60;
    expected.quietEnd = 120;
    expected.lamp = "lamp.moon";
    expected.favorite = "wave";
    expected.coins = 1;  // the server's newest points, which the row shows
    EXPECT_EQ(rig.a(), expected);
    const auto saved = friendsrecords::SavedRead::load(rig.defaults, rig.clock);
    ASSERT_EQ(saved.kind, friendsrecords::SavedRead::Kind::read);
    EXPECT_EQ(saved.saved.friends.first().nickname, QStringLiteral("New"));
    EXPECT_EQ(saved.saved.friends.first().coins, 1);

    // A push that says nothing of the points leaves the last ones.
    rig.push(QStringLiteral(R"({"kind": "friend", "friend": {"id": "a", "nickname": "Newer", "character": "ghost",
        "costumes": []}})"));
    EXPECT_EQ(rig.a().nickname, QStringLiteral("Newer"));
    EXPECT_EQ(rig.a().coins, 1);
}

TEST(FriendsPushTest, APresencePushSetsEachPresenceFieldAsPushedAndClearsTheOthers)
{
    PushRig rig;
    rig.push(QStringLiteral(R"({"kind": "presence", "id": "a", "online": true})"));
    ASSERT_TRUE(rig.saved());
    Person expected = knownFriend();
    expected.online = true;
    expected.away.reset();
    expected.awayAt.reset();
    expected.seenAt.reset();
    expected.look.reset();
    EXPECT_EQ(rig.a(), expected);

    rig.push(QStringLiteral(R"({"kind": "presence", "id": "a", "online": false, "seenAt": 1e300, "look": "yawning"})"));
    EXPECT_EQ(rig.a().online, false);
    EXPECT_EQ(rig.a().seenAt, 1e300);
    EXPECT_FALSE(rig.a().look);  // no look this app knows
    // A time far out of range is read to the end of the calendar, not overflowed.
    ASSERT_TRUE(rig.a().presence());
    EXPECT_EQ(rig.a().presence()->lastSeen->date().year(), 9999);
}

TEST(FriendsPushTest, AFindIsRecordedOnceNewestFirstAndFiveAreKept)
{
    PushRig rig;
    rig.push(QStringLiteral(R"({"kind": "find", "from": "a", "item": "shell", "at": 99})"));
    EXPECT_FALSE(rig.saved());  // known, whatever its time
    EXPECT_EQ(rig.a().finds->size(), 1);
    for (const char* item : {"b1", "b2", "b3", "b4", "b5"})
        rig.push(QStringLiteral(R"({"kind": "find", "from": "a", "item": "%1", "at": 10})").arg(QLatin1StringView(item)));
    ASSERT_EQ(rig.a().finds->size(), 5);
    EXPECT_EQ(rig.a().finds->first().item, QStringLiteral("b5"));
    EXPECT_EQ(rig.a().finds->last().item, QStringLiteral("b1"));  // the shell, oldest, is gone
    EXPECT_TRUE(rig.saved());

    // A friend without finds gets a list of one.
    Person bare = knownFriend();
    bare.finds.reset();
    rig.friends->state.setFriends({bare});
    rig.push(QStringLiteral(R"({"kind": "find", "from": "a", "item": "pearl", "at": 3})"));
    ASSERT_TRUE(rig.a().finds);
    EXPECT_EQ(*rig.a().finds, (QList<Person::Find>{{"pearl", 3}}));
}

TEST(FriendsPushTest, ADuelPushStartsTheDuelRefreshAndChangesNothingElse)
{
    PushRig rig;
    const int before = rig.duelRefreshes;  // the list refresh of the first pong asks too
    rig.push(QStringLiteral(R"({"kind": "duel"})"));
    EXPECT_EQ(rig.duelRefreshes, before + 1);
    EXPECT_FALSE(rig.saved());
}

TEST(FriendsPushTest, WhatCannotBeUsedIsDroppedWithoutASave)
{
    const char* pushes[] = {
        R"({"kind": 3, "id": "a", "online": true})",
        R"({"kind": "Presence", "id": "a", "online": true})",
        R"({"kind": "weather"})",
        R"({"id": "a", "online": true})",
        R"({"kind": "presence", "id": "b", "online": true})",  // only a request
        R"({"kind": "presence", "id": "z", "online": true})",
        R"({"kind": "presence", "id": "a", "online": "yes"})",
        R"({"kind": "presence", "online": true})",
        R"({"kind": "friend", "friend": {"id": "b", "nickname": "B", "character": "c", "costumes": []}})",
        R"({"kind": "friend", "friend": {"id": "a", "nickname": "A"}})",
        R"({"kind": "find", "from": "a", "item": "x"})",
        R"({"kind": "find", "from": "b", "item": "x", "at": 1})",
    };
    PushRig rig;
    const int duelRefreshes = rig.duelRefreshes;
    for (const char* push : pushes) {
        SCOPED_TRACE(push);
        rig.push(QString::fromUtf8(push));
        EXPECT_FALSE(rig.saved());
        EXPECT_EQ(rig.friends->state.friends(), QList<Person>{knownFriend()});
        EXPECT_EQ(rig.friends->state.incoming(), QList<Person>{someone("b")});
    }
    rig.primary.sendLive(QStringLiteral(R"({"push": "presence"})"));
    rig.primary.sendLive(QStringLiteral(R"([1, 2])"));
    rig.primary.sendLive(QStringLiteral(R"({"push": )"));
    rig.heardAll();
    rig.settle();
    EXPECT_FALSE(rig.saved());
    EXPECT_TRUE(rig.friends->link.isLive());
    EXPECT_EQ(rig.duelRefreshes, duelRefreshes);
}

} // namespace

// The friends state kept across restarts: written whole, read back equal, never lost when damaged.
#include "friends/FriendLook.h"
#include "RecordSamples.h"
#include "friends/FriendsSaved.h"
#include "platform/DefaultsKey.h"
#include "platform/fake/FakeClock.h"
#include "platform/linux/FileDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using friendsrecords::Saved;
using friendsrecords::SavedRead;
using platform::native::FileDefaults;

Saved fullState()
{
    Saved saved;
    saved.me = friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana"));
    saved.me->lamp = QStringLiteral("lavaLamp");
    saved.me->wordsAt = 1.7e12;
    friendsrecords::Person max = friendstest::person(QStringLiteral("p2"), QStringLiteral("max"));
    max.apart = -180;
    max.shared = friendsrecords::SharedStats();
    max.shared->keys = 12000;
    max.shared->app = QStringLiteral("Kate");
    max.shared->at = 1.7e12 + 0.5;
    max.finds = QList<friendsrecords::Person::Find>{{QStringLiteral("hat"), 1.7e12}};
    max.online = true;
    max.look = friendsrecords::Look::fried;
    max.coins = 9223372036854775807LL;
    saved.friends = {max, friendstest::person(QStringLiteral("p3"), QStringLiteral("çağla"))};
    saved.incoming = {friendstest::person(QStringLiteral("p4"), QStringLiteral("zoë"))};
    saved.waiting = {friendstest::hello(QStringLiteral("h1"), QStringLiteral("p2"))};
    saved.waiting[0].outcome = friendsrecords::GiftOutcome::sentBack;
    saved.guestbook = {friendsrecords::Visit{.nickname = QStringLiteral("max"), .character = QStringLiteral("classic"),
                                      .move = QStringLiteral("wave"), .at = 788918400.25, .from = QStringLiteral("p2"),
                                      .costume = std::nullopt, .note = QStringLiteral("hi"), .id = QStringLiteral("h0"),
                                      .replied = true, .entrance = std::nullopt, .sentAt = 1.7e12, .free = false}};
    saved.sent = {friendsrecords::Sent{.to = QStringLiteral("p2"), .move = QStringLiteral("wave"), .at = 788918400.5,
                                .costume = std::nullopt, .note = std::nullopt, .id = QStringLiteral("s1"),
                                .deliveredAt = 788918401.0, .seenAt = std::nullopt}};
    saved.seenToReport = {QStringLiteral("h0")};
    return saved;
}

TEST(FriendsSaved, WrittenWholeAndReadBackEqualFromTheDefaultsFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    platform::fake::FakeClock clock;
    const Saved saved = fullState();
    {
        FileDefaults defaults(path);
        saved.store(defaults);
        ASSERT_TRUE(defaults.sync());
    }
    FileDefaults fresh(path);
    const SavedRead read = SavedRead::load(fresh, clock);
    ASSERT_EQ(read.kind, SavedRead::Kind::read);
    EXPECT_EQ(read.saved, saved);
}

TEST(FriendsSaved, WithoutAProfileTheOptionalListsAreStillWritten)
{
    platform::Defaults defaults;
    Saved saved;
    saved.friends = {friendstest::person(QStringLiteral("p2"), QStringLiteral("max"))};
    saved.store(defaults);
    const QJsonObject blob = QJsonDocument::fromJson(*defaults.data(QStringLiteral("friends"))).object();
    EXPECT_FALSE(blob.contains(QStringLiteral("me")));
    EXPECT_EQ(blob.value(QStringLiteral("sent")), QJsonArray());
    EXPECT_EQ(blob.value(QStringLiteral("seenToReport")), QJsonArray());

    // A blob of an older writer without them reads with both empty; keys it does not know go at
    // the next write.
    QJsonObject older = blob;
    older.remove(QStringLiteral("sent"));
    older.remove(QStringLiteral("seenToReport"));
    older.insert(QStringLiteral("someday"), true);
    defaults.set(platform::keys::friends, QJsonDocument(older).toJson());
    platform::fake::FakeClock clock;
    const SavedRead read = SavedRead::load(defaults, clock);
    ASSERT_EQ(read.kind, SavedRead::Kind::read);
    EXPECT_TRUE(read.saved.sent.isEmpty());
    EXPECT_TRUE(read.saved.seenToReport.isEmpty());
    EXPECT_EQ(read.saved.friends, saved.friends);
    read.saved.store(defaults);
    EXPECT_FALSE(QJsonDocument::fromJson(*defaults.data(QStringLiteral("friends"))).object().contains(QStringLiteral("someday")));
}

// One bad waiting hello makes the whole blob unreadable: it is kept aside, once, and the blob
// itself is left for the client to decide on.
TEST(FriendsSaved, AnUnreadableStateIsKeptAsideNeverLost)
{
    platform::Defaults defaults;
    platform::fake::FakeClock clock;
    EXPECT_EQ(SavedRead::load(defaults, clock).kind, SavedRead::Kind::absent);

    QJsonObject blob = fullState().toJson();
    QJsonArray waiting = blob.value(QStringLiteral("waiting")).toArray();
    QJsonObject hello = waiting[0].toObject();
    hello.remove(QStringLiteral("from"));
    waiting[0] = hello;
    blob.insert(QStringLiteral("waiting"), waiting);
    const QByteArray bytes = QJsonDocument(blob).toJson();
    defaults.set(platform::keys::friends, bytes);

    EXPECT_EQ(SavedRead::load(defaults, clock).kind, SavedRead::Kind::unreadable);
    const QString aside = QStringLiteral("friends.unreadable-%1").arg(clock.now().toSecsSinceEpoch());
    EXPECT_EQ(defaults.data(aside), bytes);
    EXPECT_EQ(defaults.data(QStringLiteral("friends")), bytes);
    clock.advance(std::chrono::seconds(60));
    EXPECT_EQ(SavedRead::load(defaults, clock).kind, SavedRead::Kind::unreadable);
    qsizetype copies = 0;
    for (const QString& key : defaults.keys())
        copies += key.startsWith(QStringLiteral("friends.unreadable-"));
    EXPECT_EQ(copies, 1);

    defaults.set(QStringLiteral("friends"), 42);  // not even data
    EXPECT_EQ(SavedRead::load(defaults, clock).kind, SavedRead::Kind::unreadable);
}

} // namespace

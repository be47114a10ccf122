// A profile brought in while the real keyring (gnome-keyring on this test's own session bus) is
// locked, and again once it is unlocked.
#include "friends/MoveRig.h"
#include "platform/linux/SecretKeychain.h"
#include "support/KeyringDaemon.h"
#include "support/Prerequisite.h"

namespace friendstest {
namespace {

TEST(ImportWithTheKeyring, ALockedKeyringSendsNothingAndOnceUnlockedTheSamePressBringsTheProfile)
{
    testsupport::KeyringDaemon daemon;
    VANTEL_REQUIRE(daemon.start(), "gnome-keyring-daemon on the session bus");
    // Made before the rig, whose clients are handed it, so that it outlives them.
    platform::native::SecretKeychain keyring;
    MoveRig t;
    t.joined();
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ASSERT_EQ(t.save(false).kind, ProfileMove::Outcome::Kind::saved);

    // bo's computer, its sign-in in the real keyring.
    std::optional<bool> written;
    BearerToken(keyring).write(t.boToken, [&](bool ok) { written = ok; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return written.has_value(); }, std::chrono::seconds(60)));
    ASSERT_TRUE(*written);
    t.keyring = &keyring;
    t.make();
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    const ProfileMove::Outcome read = t.open(t.file(QStringLiteral("ana.profile")));
    ASSERT_EQ(read.kind, ProfileMove::Outcome::Kind::confirm);
    ProfileMove::ImportCard card(*read.file, read.key, t.services());

    ASSERT_TRUE(daemon.lockAll());
    const auto bring = [&] {
        card.bring();
        EXPECT_TRUE(testsupport::waitUntil([&] { return card.state() != ProfileMove::ImportCard::State::working; },
                                           std::chrono::seconds(60)));
        t.settle();
    };
    bring();
    EXPECT_EQ(t.sent(QStringLiteral("/v1/recover")), 0);
    EXPECT_EQ(card.state(), ProfileMove::ImportCard::State::confirm);
    EXPECT_EQ(card.problem(), QStringLiteral("The keyring can't keep your sign-in right now. Unlock it, then bring "
                                             "your profile here again."));
    EXPECT_EQ(t.server.tokenFor(t.ana), t.anaToken);  // the other computer is still signed in

    ASSERT_TRUE(daemon.unlockLogin());
    bring();
    EXPECT_EQ(t.sent(QStringLiteral("/v1/recover")), 1);
    ASSERT_EQ(card.state(), ProfileMove::ImportCard::State::arrived) << card.problem().value_or(QString()).toStdString();
    EXPECT_EQ(t.friends->state.me()->id, t.ana);
    std::optional<BearerToken::Read> now;
    BearerToken(keyring).read([&](BearerToken::Read r) { now = r; });
    ASSERT_TRUE(testsupport::waitUntil([&] { return now.has_value(); }, std::chrono::seconds(60)));
    EXPECT_EQ(now->status, BearerToken::Status::found);
    EXPECT_EQ(now->token, t.server.tokenFor(t.ana));
}

} // namespace
} // namespace friendstest

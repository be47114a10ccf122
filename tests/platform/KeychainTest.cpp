// Runs on a private session bus with no secret service on it, as on a desktop whose keyring has
// not started yet, unless the case starts one.
#include "platform/fake/FakeKeychain.h"
#include "platform/linux/SecretKeychain.h"
#include "support/KeyringDaemon.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using platform::Keychain;

namespace {
std::optional<Keychain::Read> readNow(Keychain& keychain)
{
    std::optional<Keychain::Read> result;
    keychain.read(QStringLiteral("com.tesk.Vantel.test"), QStringLiteral("token"),
                  [&](Keychain::Read r) { result = r; });
    testsupport::waitUntil([&] { return result.has_value(); }, std::chrono::seconds(60));
    return result;
}

std::optional<bool> writeNow(Keychain& keychain, const QByteArray& secret)
{
    std::optional<bool> ok;
    keychain.write(QStringLiteral("com.tesk.Vantel.test"), QStringLiteral("token"), secret, [&](bool done) { ok = done; });
    testsupport::waitUntil([&] { return ok.has_value(); }, std::chrono::seconds(60));
    return ok;
}
} // namespace

TEST(Keychain, WithoutASecretServiceAReadIsUnavailableNotMissing)
{
    platform::native::SecretKeychain keychain;
    const auto read = readNow(keychain);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, Keychain::Status::unavailable);
    EXPECT_TRUE(read->secret.isEmpty());
}

TEST(Keychain, FakeTellsTheThreeOutcomesApart)
{
    platform::fake::FakeKeychain keychain;
    EXPECT_EQ(readNow(keychain)->status, Keychain::Status::notFound);
    keychain.write(QStringLiteral("com.tesk.Vantel.test"), QStringLiteral("token"), "s3cret", {});
    EXPECT_EQ(readNow(keychain)->secret, QByteArray("s3cret"));
    keychain.setAvailable(false);
    EXPECT_EQ(readNow(keychain)->status, Keychain::Status::unavailable);
}

// The keyring daemon restarts while the program runs (the session's keyring restarted or updated):
// what the keychain kept from the first daemon, a connection and a session, is gone with it, and
// saving and reading go on with the new one.
TEST(Keychain, SavesAndReadsAfterTheKeyringDaemonRestarts)
{
    platform::native::SecretKeychain keychain;
    {
        testsupport::KeyringDaemon first;
        VANTEL_REQUIRE(first.start(), "gnome-keyring-daemon on the session bus");
        EXPECT_EQ(writeNow(keychain, "before"), true);
        EXPECT_EQ(readNow(keychain)->secret, QByteArray("before"));
        first.stop();
    }
    const auto away = readNow(keychain);  // no daemon at all meanwhile: out of reach, not missing
    ASSERT_TRUE(away);
    EXPECT_EQ(away->status, Keychain::Status::unavailable);

    testsupport::KeyringDaemon second;
    ASSERT_TRUE(second.start());
    EXPECT_EQ(readNow(keychain)->status, Keychain::Status::notFound);  // a keyring of its own: empty
    EXPECT_EQ(writeNow(keychain, "after"), true);
    const auto read = readNow(keychain);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, Keychain::Status::found);
    EXPECT_EQ(read->secret, QByteArray("after"));
    EXPECT_EQ(second.itemCount(), 1);
}

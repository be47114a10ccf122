// The bearer token in the real Secret Service: gnome-keyring on this test's own session bus.
#include "friends/BearerToken.h"
#include "platform/linux/SecretKeychain.h"
#include "support/KeyringDaemon.h"
#include "support/Prerequisite.h"

namespace {

struct Keyring {
    testsupport::KeyringDaemon daemon;
    platform::native::SecretKeychain keychain;
    BearerToken token{keychain};

    BearerToken::Read read()
    {
        std::optional<BearerToken::Read> result;
        token.read([&](BearerToken::Read read) { result = read; });
        EXPECT_TRUE(testsupport::waitUntil([&] { return result.has_value(); }, std::chrono::seconds(60)));
        return result.value_or(BearerToken::Read{});
    }
    std::optional<bool> write(const std::optional<QByteArray>& value)
    {
        std::optional<bool> ok;
        token.write(value, [&](bool done) { ok = done; });
        EXPECT_TRUE(testsupport::waitUntil([&] { return ok.has_value(); }, std::chrono::seconds(60)));
        return ok;
    }
};

TEST(BearerTokenInTheKeyring, WritesInPlaceAndTellsMissingFromOutOfReach)
{
    Keyring keyring;
    VANTEL_REQUIRE(keyring.daemon.start(), "gnome-keyring-daemon on the session bus");

    EXPECT_EQ(keyring.read().status, BearerToken::Status::missing);  // a fresh install
    EXPECT_EQ(keyring.write(std::nullopt), true);                    // deleting none is fine

    EXPECT_EQ(keyring.write(QByteArray("first")), true);
    EXPECT_EQ(keyring.write(QByteArray("second")), true);
    EXPECT_EQ(keyring.daemon.itemCount(), 1);
    const BearerToken::Read read = keyring.read();
    EXPECT_EQ(read.status, BearerToken::Status::found);
    EXPECT_EQ(read.token, "second");

    // A locked keyring hides its items: that is out of reach, never a missing token.
    ASSERT_TRUE(keyring.daemon.lockAll());
    EXPECT_EQ(keyring.read().status, BearerToken::Status::unavailable);
}

TEST(BearerTokenInTheKeyring, AFailedWriteIsReported)
{
    Keyring keyring;
    VANTEL_REQUIRE(keyring.daemon.start(), "gnome-keyring-daemon on the session bus");
    ASSERT_EQ(keyring.write(QByteArray("kept")), true);
    keyring.daemon.stop();
    EXPECT_EQ(keyring.write(QByteArray("lost")), false);
    EXPECT_EQ(keyring.read().status, BearerToken::Status::unavailable);
}

} // namespace

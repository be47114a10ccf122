// Runs on a private session bus with no secret service on it, as on a desktop whose keyring has
// not started yet.
#include "platform/fake/FakeKeychain.h"
#include "platform/linux/SecretKeychain.h"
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

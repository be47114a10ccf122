// The device log reaches the defaults file before the computer sleeps and when the program is
// told to end.
#include "e2e/SystemServices.h"

#include <QJsonArray>

#include <csignal>

using namespace e2e;
using namespace std::chrono_literals;

TEST_F(DeviceWatchTest, TheLogIsSavedBeforeSleepAndOnSigterm)
{
    start();
    ASSERT_TRUE(waitUntil([&] { return logind.inhibitors.taken == 1 && lowestSaved() == 90; }, 20s))
        << "the first reading is saved at once";

    // Sleep from anyone but logind changes nothing: the program goes on holding the sleep back.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    ASSERT_TRUE(other.isConnected());
    prepareForSleep(true, other);
    ASSERT_TRUE(testsupport::busRoundTrip(other));
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
    // UPower's own news reach the program after the forged signal: once it asks again, it has had both.
    const int enumerations = upower.enumerations;
    bus().send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/UPower"),
                                          QStringLiteral("org.freedesktop.UPower"), QStringLiteral("DeviceAdded"))
               << QVariant::fromValue(QDBusObjectPath(kBattery)));
    ASSERT_TRUE(waitUntil([&] { return upower.enumerations > enumerations; }));
    EXPECT_FALSE(logind.inhibitors.released());

    // A new level is held by the save throttle, but logind's sleep saves it before letting go.
    setEnergy(40);
    prepareForSleep(true);
    ASSERT_TRUE(waitUntil([&] { return logind.inhibitors.released(); }));
    EXPECT_EQ(lowestSaved(), 80);

    // Awake again, the program holds the next sleep back; the level read since waits for the
    // throttle until SIGTERM saves it.
    setEnergy(35);
    prepareForSleep(false);
    ASSERT_TRUE(waitUntil([&] { return logind.inhibitors.taken == 2; }));
    EXPECT_EQ(lowestSaved(), 80);
    ::kill(pid_t(app.processId()), SIGTERM);
    ASSERT_TRUE(app.waitForFinished(30000));
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(lowestSaved(), 70);
    EXPECT_EQ(deviceDays()[QStringLiteral("today")].toObject()[QStringLiteral("levels")].toArray().size(), 3);
}


// The network state against a NetworkManager the test serves on a private bus.
#include "platform/linux/NetworkReachability.h"
#include "support/BusServices.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using platform::native::NetworkReachability;

namespace {

// NetworkManager's main object as far as the state goes.
class FakeNetworkManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.NetworkManager")
    Q_PROPERTY(uint State READ state)
public:
    std::atomic<uint> value = 70;
    uint state() const { return value; }
};

struct ServedNetworkManager {
    // The program asks it with a blocking call: it answers from a thread of its own.
    explicit ServedNetworkManager(uint state)
    {
        manager.value = state;
        answering.start();
        manager.moveToThread(&answering);
        EXPECT_TRUE(services.serve(QStringLiteral("org.freedesktop.NetworkManager"),
                                   QStringLiteral("/org/freedesktop/NetworkManager"), &manager));
    }
    ~ServedNetworkManager()
    {
        services.clear();
        QThread* here = QThread::currentThread();
        QMetaObject::invokeMethod(&manager, [this, here] { manager.moveToThread(here); }, Qt::BlockingQueuedConnection);
        answering.quit();
        answering.wait();
    }
    void change(uint state)
    {
        manager.value = state;
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/NetworkManager"),
                                                         QStringLiteral("org.freedesktop.NetworkManager"),
                                                         QStringLiteral("StateChanged"));
        signal << state;
        serving.send(signal);
    }
    QThread answering;
    FakeNetworkManager manager;
    // Served from a connection of its own, as the real one is another process.
    QDBusConnection serving = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-nm"));
    testsupport::BusServices services{serving};
};

} // namespace

TEST(NetworkReachability, OnlyNoNetworkOrALocalOneIsOffline)
{
    const struct {
        uint state;
        bool online;
    } rows[] = {{0, true}, {10, true}, {20, false}, {30, false}, {40, true}, {50, false}, {60, false}, {70, true},
                {80, true}};
    for (const auto& row : rows)
        EXPECT_EQ(NetworkReachability::onlineInState(row.state), row.online) << row.state;
}

TEST(NetworkReachabilityBus, FollowsNetworkManagerFromItsFirstAnswer)
{
    ServedNetworkManager nm(20);
    NetworkReachability reachability(QDBusConnection::sessionBus());
    ASSERT_TRUE(reachability.byNetworkManager());
    EXPECT_FALSE(reachability.online());
    QList<bool> changed;
    QObject::connect(&reachability, &NetworkReachability::changed, [&](bool online) { changed << online; });

    nm.change(70);
    ASSERT_TRUE(testsupport::waitUntil([&] { return changed.size() == 1; }));
    EXPECT_TRUE(reachability.online());
    EXPECT_TRUE(changed.at(0));

    // A change that keeps it online says nothing; a site-only network is offline again.
    nm.change(40);
    nm.change(60);
    ASSERT_TRUE(testsupport::waitUntil([&] { return changed.size() == 2; }));
    EXPECT_FALSE(reachability.online());
    EXPECT_FALSE(changed.at(1));
}

TEST(NetworkReachabilityBus, WithoutNetworkManagerTheQtBackendsAnswer)
{
    NetworkReachability reachability(QDBusConnection::sessionBus());
    EXPECT_FALSE(reachability.byNetworkManager());
    // No bus at all: the same.
    EXPECT_FALSE(NetworkReachability(QDBusConnection(QStringLiteral("none"))).byNetworkManager());
}

#include "NetworkReachabilityBusTest.moc"

// Runs on a private session bus (dbus-run-session), where this test itself serves a screensaver and,
// in place of the system bus, logind with one session object.
#include "platform/linux/DBusSession.h"
#include "support/BusRoundTrip.h"
#include "support/BusServices.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>

#include <gtest/gtest.h>

#include <unistd.h>

using platform::native::DBusSession;

namespace {

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

class ScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    bool active = false;
public Q_SLOTS:
    bool GetActive() { return active; }
};

class LoginManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    static inline const QString kById = QStringLiteral("/org/freedesktop/login1/session/c7");
    static inline const QString kByPid = QStringLiteral("/org/freedesktop/login1/session/_32");
public Q_SLOTS:
    QDBusObjectPath GetSession(const QString& id)
    {
        if (id == QLatin1String("c7"))
            return QDBusObjectPath(kById);
        sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"), QStringLiteral("no such session"));
        return {};
    }
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        if (pid == uint(::getpid()))
            return QDBusObjectPath(kByPid);
        sendErrorReply(QStringLiteral("org.freedesktop.login1.NoSessionForPID"), QStringLiteral("no session"));
        return {};
    }
    // A delay inhibitor for sleep, as logind hands one out.
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString&, const QString&, const QString& mode)
    {
        if (what == QLatin1String("sleep") && mode == QLatin1String("delay"))
            return inhibitors.take();
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), QStringLiteral("no"));
        return {};
    }

public:
    testsupport::Inhibitors inhibitors;
};

class LoginSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Session")
    Q_PROPERTY(bool LockedHint MEMBER lockedHint)
    Q_PROPERTY(bool Active MEMBER active)
public:
    bool lockedHint = false;
    bool active = true;
};

// A signal as a service sends it, from our own connection unless another is given.
void emitSignal(const QString& path, const QString& interface, const QString& name, const QVariantList& args,
                QDBusConnection from = bus())
{
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    from.send(signal);
}

void propertiesChanged(const QString& path, const QVariantMap& changed, const QStringList& invalidated = {})
{
    emitSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
               {QStringLiteral("org.freedesktop.login1.Session"), changed, invalidated});
}

using testsupport::busRoundTrip;
using testsupport::waitUntil;

class SessionOnABus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus().isConnected()) << "needs a session bus: run under dbus-run-session";
        m_sessionId = qgetenv("XDG_SESSION_ID");
        qunsetenv("XDG_SESSION_ID");
    }
    void TearDown() override
    {
        services.clear();
        qputenv("XDG_SESSION_ID", m_sessionId);
    }
    void serve(const QString& service, const QString& path, QObject* object)
    {
        ASSERT_TRUE(services.serve(service, path, object));
    }
    void serveLogind()
    {
        serve(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"), &manager);
        serve(QStringLiteral("org.freedesktop.login1"), LoginManager::kById, &session);
        serve(QStringLiteral("org.freedesktop.login1"), LoginManager::kByPid, &session);
    }
    ScreenSaver saver;
    LoginManager manager;
    LoginSession session;

private:
    testsupport::BusServices services;
    QByteArray m_sessionId;
};

} // namespace

TEST_F(SessionOnABus, WithoutServicesNothingIsReported)
{
    DBusSession watched(bus(), bus());
    int reports = 0;
    QObject::connect(&watched, &DBusSession::screensAsleepChanged, [&] { ++reports; });
    QObject::connect(&watched, &DBusSession::lockedChanged, [&] { ++reports; });
    QObject::connect(&watched, &DBusSession::activeChanged, [&] { ++reports; });
    ASSERT_TRUE(busRoundTrip(bus()));  // its questions were answered (by nobody) before this one
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(watched.screensAsleep());
    EXPECT_FALSE(watched.locked());
    EXPECT_TRUE(watched.active());
    EXPECT_TRUE(watched.sessionPath().isEmpty());

    DBusSession disconnected(QDBusConnection(QStringLiteral("none")), QDBusConnection(QStringLiteral("none")));
    EXPECT_TRUE(disconnected.active());
}

TEST_F(SessionOnABus, TheScreensaverPutsTheScreensToSleepAndWakesThem)
{
    saver.active = true;  // already blanked when the app starts
    serve(QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"), &saver);
    DBusSession watched(bus(), bus());
    QList<bool> reports;
    QObject::connect(&watched, &DBusSession::screensAsleepChanged, [&](bool asleep) { reports << asleep; });
    ASSERT_TRUE(waitUntil([&] { return watched.screensAsleep(); }));

    emitSignal(QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {false});
    ASSERT_TRUE(waitUntil([&] { return !watched.screensAsleep(); }));
    // GNOME's own screensaver, on its own path.
    emitSignal(QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {true});
    ASSERT_TRUE(waitUntil([&] { return watched.screensAsleep(); }));
    emitSignal(QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {true});
    ASSERT_TRUE(busRoundTrip(bus()));
    EXPECT_EQ(reports, (QList<bool>{true, false, true}));  // on change only
}

TEST_F(SessionOnABus, LogindTellsLocksAndUserSwitchesOfTheSessionNamedByTheEnvironment)
{
    serveLogind();
    qputenv("XDG_SESSION_ID", "c7");
    DBusSession watched(bus(), bus());
    ASSERT_TRUE(waitUntil([&] { return !watched.sessionPath().isEmpty(); }));
    EXPECT_EQ(watched.sessionPath(), LoginManager::kById);
    const QString path = watched.sessionPath();
    const QString iface = QStringLiteral("org.freedesktop.login1.Session");

    emitSignal(path, iface, QStringLiteral("Lock"), {});
    ASSERT_TRUE(waitUntil([&] { return watched.locked(); }));
    emitSignal(path, iface, QStringLiteral("Unlock"), {});
    ASSERT_TRUE(waitUntil([&] { return !watched.locked(); }));
    propertiesChanged(path, {{QStringLiteral("LockedHint"), true}});
    ASSERT_TRUE(waitUntil([&] { return watched.locked(); }));

    propertiesChanged(path, {{QStringLiteral("Active"), false}});
    ASSERT_TRUE(waitUntil([&] { return !watched.active(); }));
    // Only named as changed: read again.
    session.active = true;
    propertiesChanged(path, {}, {QStringLiteral("Active")});
    ASSERT_TRUE(waitUntil([&] { return watched.active(); }));

    // Another session's signals, and anyone but logind on this one, change nothing.
    emitSignal(LoginManager::kByPid, iface, QStringLiteral("Unlock"), {});
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    ASSERT_TRUE(other.isConnected());
    emitSignal(path, iface, QStringLiteral("Unlock"), {}, other);
    ASSERT_TRUE(busRoundTrip(other));  // the bus has passed the other's signal on...
    ASSERT_TRUE(busRoundTrip(bus()));  // ...and it has reached us and been handled
    EXPECT_TRUE(watched.locked());
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

TEST_F(SessionOnABus, AnAnswerOvertakenByASignalLeavesWhatTheSignalToldBe)
{
    // logind on a connection of its own, so that its answers travel through the bus and can wait.
    QDBusConnection logind = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("logind"));
    ASSERT_TRUE(logind.isConnected());
    testsupport::HeldObject held;
    {
        testsupport::BusServices services(logind);
        ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                   &manager));
        ASSERT_TRUE(logind.registerVirtualObject(LoginManager::kById, &held));
        qputenv("XDG_SESSION_ID", "c7");
        DBusSession watched(bus(), bus());
        ASSERT_TRUE(waitUntil([&] { return !held.questions.isEmpty(); }));

        emitSignal(LoginManager::kById, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"), {},
                   logind);
        ASSERT_TRUE(waitUntil([&] { return watched.locked(); }));
        // Asked before the lock, answered after it: the lock stands, the rest of the answer holds.
        const QVariantMap before{{QStringLiteral("LockedHint"), false}, {QStringLiteral("Active"), false}};
        logind.send(held.questions.takeFirst().createReply(QVariant::fromValue(before)));
        ASSERT_TRUE(waitUntil([&] { return !watched.active(); }));
        EXPECT_TRUE(watched.locked());
        logind.unregisterObject(LoginManager::kById);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
}

TEST_F(SessionOnABus, AnUnknownSessionIdFallsBackToThisProcessAndReadsItsStateAtOnce)
{
    session.lockedHint = true;
    session.active = false;
    serveLogind();
    qputenv("XDG_SESSION_ID", "gone");
    DBusSession watched(bus(), bus());
    ASSERT_TRUE(waitUntil([&] { return watched.locked() && !watched.active(); }));
    EXPECT_EQ(watched.sessionPath(), LoginManager::kByPid);
}

TEST_F(SessionOnABus, LogindsSleepIsHeardWhileAnInhibitorHoldsItAndLetGoAfterwards)
{
    serveLogind();
    DBusSession watched(bus(), bus());
    ASSERT_TRUE(waitUntil([&] { return watched.holdsSleep(); }));
    int sleeps = 0, wakes = 0;
    bool heldWhileSaving = false;
    QObject::connect(&watched, &DBusSession::aboutToSleep, [&] {
        ++sleeps;
        heldWhileSaving = watched.holdsSleep() && !manager.inhibitors.released();
    });
    QObject::connect(&watched, &DBusSession::woke, [&] { ++wakes; });
    const QString login1 = QStringLiteral("/org/freedesktop/login1");
    const QString iface = QStringLiteral("org.freedesktop.login1.Manager");

    // Anyone but logind changes nothing.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other"));
    ASSERT_TRUE(other.isConnected());
    emitSignal(login1, iface, QStringLiteral("PrepareForSleep"), {true}, other);
    ASSERT_TRUE(busRoundTrip(other));
    ASSERT_TRUE(busRoundTrip(bus()));
    EXPECT_EQ(sleeps, 0);
    EXPECT_TRUE(watched.holdsSleep());
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));

    emitSignal(login1, iface, QStringLiteral("PrepareForSleep"), {true});
    ASSERT_TRUE(waitUntil([&] { return sleeps == 1; }));
    EXPECT_TRUE(heldWhileSaving);
    EXPECT_FALSE(watched.holdsSleep());
    EXPECT_TRUE(waitUntil([&] { return manager.inhibitors.released(); }));

    emitSignal(login1, iface, QStringLiteral("PrepareForSleep"), {false});
    ASSERT_TRUE(waitUntil([&] { return wakes == 1 && watched.holdsSleep(); }));
    EXPECT_EQ(manager.inhibitors.taken, 2);
    EXPECT_EQ(sleeps, 1);
}

#include "DBusSessionTest.moc"

// Runs on a private session bus (dbus-run-session), where this test itself serves a screensaver and,
// in place of the system bus, logind with one session object.
#include "platform/linux/DBusSession.h"
#include "support/BusRoundTrip.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>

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
        for (const QString& service : std::as_const(m_services))
            bus().unregisterService(service);
        for (const QString& path : std::as_const(m_paths))
            bus().unregisterObject(path);
        qputenv("XDG_SESSION_ID", m_sessionId);
    }
    void serve(const QString& service, const QString& path, QObject* object)
    {
        ASSERT_TRUE(bus().registerObject(path, object,
                                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
        m_paths << path;
        if (!m_services.contains(service)) {
            ASSERT_TRUE(bus().registerService(service));
            m_services << service;
        }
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
    QStringList m_services, m_paths;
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

#include "DBusSessionTest.moc"

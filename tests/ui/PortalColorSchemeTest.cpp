#include "platform/linux/PortalColorScheme.h"
#include "support/BusRoundTrip.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

#include <gtest/gtest.h>

using Scheme = platform::ColorScheme::Scheme;

namespace {

// The settings portal as a desktop serves it: Read answers a variant inside a variant.
// With `hold` set it keeps the questions and answers them when the test says.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint value = 1;
    bool hold = false;
    QList<QDBusMessage> held;
    void answerHeld(QDBusConnection& bus)
    {
        for (const QDBusMessage& question : std::exchange(held, {}))
            bus.send(question.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value))))));
    }

public slots:
    QDBusVariant Read(const QString& group, const QString& key)
    {
        if (hold) {
            setDelayedReply(true);
            held << message();
            return {};
        }
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
        return QDBusVariant(QVariant::fromValue(QDBusVariant(value)));
    }

};

// The portal announcing a change on the bus.
void announce(QDBusConnection& bus, const QString& key, const QVariant& value)
{
    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/portal/desktop",
                                                     "org.freedesktop.portal.Settings", "SettingChanged");
    signal << QStringLiteral("org.freedesktop.appearance") << key << QVariant::fromValue(QDBusVariant(value));
    bus.send(signal);
}

QDBusMessage readColorScheme()
{
    return QDBusMessage::createMethodCall("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                          "org.freedesktop.portal.Settings", "Read")
        << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
}

// A private session bus for one test, so the real desktop's portal never answers.
struct PrivateBus : ::testing::Test {
    QProcess daemon;
    QString address;

    void SetUp() override
    {
        daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        VANTEL_REQUIRE(daemon.waitForStarted(5000) && daemon.waitForReadyRead(5000),
                       "dbus-daemon for a private session bus");
        address = QString::fromLatin1(daemon.readLine()).trimmed();
    }
    void TearDown() override
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            daemon.waitForFinished(5000);
        }
    }
    QDBusConnection connect(const QString& name) { return QDBusConnection::connectToBus(address, name); }

    static bool waitFor(const std::function<bool()>& done) { return testsupport::waitUntil(done); }
};

} // namespace

TEST(PortalColorScheme, PortalValues)
{
    EXPECT_EQ(platform::PortalColorScheme::fromPortalValue(1), Scheme::dark);
    EXPECT_EQ(platform::PortalColorScheme::fromPortalValue(2), Scheme::light);
    EXPECT_EQ(platform::PortalColorScheme::fromPortalValue(0), Scheme::noPreference);
    EXPECT_EQ(platform::PortalColorScheme::fromPortalValue(7), Scheme::noPreference);
}

TEST_F(PrivateBus, ReadsThePortalAndFollowsItsChanges)
{
    QDBusConnection service = connect("portal-side");
    ASSERT_TRUE(service.isConnected());
    FakePortal portal;
    ASSERT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &portal,
                                       QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));

    platform::PortalColorScheme scheme(connect("app-side"));
    EXPECT_EQ(scheme.scheme(), Scheme::light);  // the application palette, until the portal answers
    QList<Scheme> seen;
    QObject::connect(&scheme, &platform::ColorScheme::schemeChanged, [&](Scheme s) { seen << s; });
    ASSERT_TRUE(waitFor([&] { return scheme.scheme() == Scheme::dark; }));

    announce(service, "color-scheme", uint(2));
    ASSERT_TRUE(waitFor([&] { return scheme.scheme() == Scheme::light; }));
    // Other settings and odd values change nothing.
    announce(service, "accent-color", uint(1));
    announce(service, "color-scheme", QStringLiteral("dark"));
    announce(service, "color-scheme", uint(1));
    ASSERT_TRUE(waitFor([&] { return scheme.scheme() == Scheme::dark; }));
    EXPECT_EQ(seen, (QList<Scheme>{Scheme::dark, Scheme::light, Scheme::dark}));
    QDBusConnection::disconnectFromBus("portal-side");
    QDBusConnection::disconnectFromBus("app-side");
}

TEST_F(PrivateBus, AFirstAnswerOvertakenByAChangeIsStale)
{
    QDBusConnection service = connect("slow-portal");
    FakePortal portal;
    portal.hold = true;
    ASSERT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
    platform::PortalColorScheme scheme(connect("asks-slow"));
    ASSERT_TRUE(waitFor([&] { return !portal.held.isEmpty(); }));
    announce(service, "color-scheme", uint(1));
    ASSERT_TRUE(waitFor([&] { return scheme.scheme() == Scheme::dark; }));
    portal.value = 2;  // what the portal thought before the change
    portal.answerHeld(service);
    portal.hold = false;
    // The portal's answer to a later question comes after the held one.
    ASSERT_TRUE(testsupport::busRoundTrip(QDBusConnection(QStringLiteral("asks-slow")), readColorScheme()));
    EXPECT_EQ(scheme.scheme(), Scheme::dark);
    QDBusConnection::disconnectFromBus("slow-portal");
    QDBusConnection::disconnectFromBus("asks-slow");
}

TEST_F(PrivateBus, NoPortalOrNoPreferenceLeavesItToTheApplicationPalette)
{
    QDBusConnection service = connect("quiet-portal");
    FakePortal portal;
    portal.value = 0;  // "no preference"
    ASSERT_TRUE(service.registerObject("/org/freedesktop/portal/desktop", &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(service.registerService("org.freedesktop.portal.Desktop"));
    platform::PortalColorScheme withPortal(connect("asks-quiet"));
    platform::PortalColorScheme lonely(connect("asks-nobody"));  // nothing answers at all
    int changes = 0;
    QObject::connect(&withPortal, &platform::ColorScheme::schemeChanged, [&] { ++changes; });
    QObject::connect(&lonely, &platform::ColorScheme::schemeChanged, [&] { ++changes; });
    // Both questions have been answered once a question of ours, asked after them, is: the portal
    // answers in order, and the bus answers for the missing one.
    ASSERT_TRUE(testsupport::busRoundTrip(QDBusConnection(QStringLiteral("asks-quiet")), readColorScheme()));
    ASSERT_TRUE(testsupport::busRoundTrip(QDBusConnection(QStringLiteral("asks-nobody"))));
    EXPECT_EQ(withPortal.scheme(), Scheme::light);  // the offscreen palette is light
    EXPECT_EQ(lonely.scheme(), Scheme::light);
    EXPECT_EQ(changes, 0);
    QDBusConnection::disconnectFromBus("quiet-portal");
    QDBusConnection::disconnectFromBus("asks-quiet");
    QDBusConnection::disconnectFromBus("asks-nobody");
}

#include "PortalColorSchemeTest.moc"

// Runs on a private session bus (dbus-run-session), where the test serves the settings portal on a
// connection of its own and answers its reads when it likes.
#include "platform/linux/PortalMotion.h"
#include "support/BusServices.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>

#include <gtest/gtest.h>

using platform::native::PortalMotion;
using testsupport::waitUntil;

TEST(PortalMotionOnABus, AFirstAnswerOvertakenByAChangeIsStale)
{
    QDBusConnection portal = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("portal"));
    ASSERT_TRUE(portal.isConnected());
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    testsupport::HeldObject held;
    ASSERT_TRUE(portal.registerVirtualObject(path, &held));
    ASSERT_TRUE(portal.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    {
        PortalMotion motion(QDBusConnection::sessionBus());
        ASSERT_TRUE(waitUntil([&] { return held.questions.size() == 2; }));  // GNOME's setting and KDE's

        const QString settings = QStringLiteral("org.freedesktop.portal.Settings");
        QDBusMessage changed = QDBusMessage::createSignal(path, settings, QStringLiteral("SettingChanged"));
        changed << QStringLiteral("org.gnome.desktop.interface") << QStringLiteral("enable-animations")
                << QVariant::fromValue(QDBusVariant(false));
        portal.send(changed);
        ASSERT_TRUE(waitUntil([&] { return motion.reduced(); }));

        // Both reads answer as things stood before: GNOME's answer is stale, KDE's (speed 1) counts
        // but reduces nothing.
        const auto answer = [&](const QDBusMessage& question, const QVariant& value) {
            const QVariant wrapped = QVariant::fromValue(QDBusVariant(value));  // a variant in a variant
            portal.send(question.createReply(QVariant::fromValue(QDBusVariant(wrapped))));
        };
        for (const QDBusMessage& question : std::exchange(held.questions, {})) {
            const bool gnome = question.arguments().value(0).toString() == QLatin1String("org.gnome.desktop.interface");
            answer(question, gnome ? QVariant(true) : QVariant(1.0));
        }
        // A question of ours, answered after them by the same portal, comes back after them.
        QDBusPendingCallWatcher barrier(QDBusConnection::sessionBus().asyncCall(
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"), path, settings,
                                           QStringLiteral("Read"))
            << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")));
        bool through = false;
        QObject::connect(&barrier, &QDBusPendingCallWatcher::finished, [&] { through = true; });
        ASSERT_TRUE(waitUntil([&] { return !held.questions.isEmpty(); }));
        answer(held.questions.takeFirst(), 0u);
        ASSERT_TRUE(waitUntil([&] { return through; }));
        EXPECT_TRUE(motion.reduced());
    }
    portal.unregisterObject(path);
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
}

#pragma once
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

namespace testsupport {

// The barrier for "nothing happened" on a bus: a call and its answer. Whoever answers handles calls
// in the order they came, and the answer comes back on the connection after everything sent to us
// before it, so once it is here every earlier reply and signal has been delivered and handled.
// By default the bus itself answers; pass a service of the test's own to go through it instead.
inline bool busRoundTrip(const QDBusConnection& connection,
                         const QDBusMessage& call = QDBusMessage::createMethodCall(
                             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")))
{
    QDBusPendingCallWatcher watcher(connection.asyncCall(call));
    bool answered = false;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, [&] { answered = true; });
    return waitUntil([&] { return answered; });
}

} // namespace testsupport

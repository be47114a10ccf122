#pragma once
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QObject>

#include <functional>

namespace platform::native {

// Sends without waiting and hands the answer (a reply or an error) to done on context's thread.
// Never starts a service just to ask it.
template <typename Done>
void ask(const QDBusConnection& bus, QDBusMessage message, QObject* context, Done done)
{
    message.setAutoStartService(false);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        watcher->deleteLater();
        done(watcher->reply());
    });
}

inline bool answered(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty();
}

// The unique name that owns a well-known one, or empty when none does. Only that name's signals
// are to be believed on a bus that others share.
inline void askOwner(const QDBusConnection& bus, const QString& name, QObject* context,
                     std::function<void(const QString&)> done)
{
    auto message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                  QStringLiteral("/org/freedesktop/DBus"),
                                                  QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
    message << name;
    ask(bus, message, context, [done](const QDBusMessage& reply) {
        done(answered(reply) ? reply.arguments().first().toString() : QString());
    });
}

} // namespace platform::native

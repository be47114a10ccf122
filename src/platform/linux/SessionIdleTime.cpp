#include "platform/linux/SessionIdleTime.h"

#include "platform/linux/CaptureCore.h"
#include "platform/linux/WaylandIdleTime.h"
#include "platform/linux/XConnection.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace platform::native {
namespace {

constexpr qint64 kAskEveryMs = 1000;
constexpr qint64 kAnswerHoldsMs = 5000;   // a service that stopped answering tells nothing
constexpr qint64 kRetryAbsentMs = 30000;  // a service not on the bus may come with the desktop
constexpr int kTimeoutMs = 2000;

} // namespace

BusIdleTime::Method BusIdleTime::mutter()
{
    return {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
            QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")};
}

BusIdleTime::Method BusIdleTime::screenSaver()
{
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime")};
}

BusIdleTime::BusIdleTime(QDBusConnection bus, Method method, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_method(std::move(method))
{
}

std::optional<double> BusIdleTime::secondsSinceInput()
{
    const qint64 now = CaptureCore::nowMs();
    askIfDue(now);
    if (m_answeredAt < 0 || now - m_answeredAt > kAnswerHoldsMs)
        return std::nullopt;
    return m_idle + double(now - m_answeredAt) / 1000.0;
}

void BusIdleTime::askIfDue(qint64 now)
{
    if (m_asking || !m_bus.isConnected())
        return;
    if (m_askedAt >= 0 && now - m_askedAt < kAskEveryMs)
        return;
    if (m_failedAt >= 0 && now - m_failedAt < kRetryAbsentMs)
        return;
    auto message = QDBusMessage::createMethodCall(m_method.service, m_method.path, m_method.interface, m_method.name);
    message.setAutoStartService(false);  // a screensaver is not started just to be asked
    m_asking = true;
    m_askedAt = now;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        const QDBusMessage reply = watcher->reply();
        bool number = false;
        // GNOME answers an unsigned 64-bit count, KDE a 32-bit one; both of milliseconds.
        const qulonglong ms = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                                  ? reply.arguments().constFirst().toULongLong(&number)
                                  : 0;
        if (!number) {
            // Not there, not allowed, or no such method (GNOME's screensaver has none): ask the others.
            m_failedAt = CaptureCore::nowMs();
            m_answeredAt = -1;
            return;
        }
        m_failedAt = -1;
        m_answeredAt = CaptureCore::nowMs();
        m_idle = double(ms) / 1000.0;
    });
}

XScreenSaverIdleTime::XScreenSaverIdleTime() = default;
XScreenSaverIdleTime::~XScreenSaverIdleTime() = default;

std::optional<double> XScreenSaverIdleTime::secondsSinceInput()
{
    if (m_connection && m_connection->lost())
        m_connection.reset();
    if (!m_connection)
        m_connection = XConnection::open();
    if (!m_connection)
        return std::nullopt;
    Display* dpy = m_connection->display();
    int event = 0, error = 0;
    if (!XScreenSaverQueryExtension(dpy, &event, &error))
        return std::nullopt;
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    std::optional<double> idle;
    if (info && XScreenSaverQueryInfo(dpy, DefaultRootWindow(dpy), info))
        idle = double(info->idle) / 1000.0;
    if (info)
        XFree(info);
    return idle;
}

SessionIdleTime::SessionIdleTime()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    m_sources.push_back(std::make_unique<BusIdleTime>(bus, BusIdleTime::mutter()));
    m_sources.push_back(std::make_unique<WaylandIdleTime>());
    m_sources.push_back(std::make_unique<BusIdleTime>(bus, BusIdleTime::screenSaver()));
    m_sources.push_back(std::make_unique<XScreenSaverIdleTime>());
}

std::optional<double> SessionIdleTime::secondsSinceInput()
{
    // The sources before the one that answers have been asked too: one that comes to answer later
    // (the desktop's service starting after us) takes over once it does.
    for (const auto& source : m_sources)
        if (const std::optional<double> idle = source->secondsSinceInput())
            return idle;
    return std::nullopt;
}

} // namespace platform::native

#pragma once
#include "platform/IdleTime.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace platform::native {

class XConnection;

// An idle time that a desktop service tells on the user's bus, in milliseconds: GNOME's idle
// monitor, or the screensaver's session idle time that KDE and others answer. Asked without
// waiting, at most once a second; the last answer ages with the clock until the next one comes, so
// a reader every second sees it count up. A service that is not there is asked again only after a
// while.
class BusIdleTime final : public QObject, public IdleTime {
    Q_OBJECT
public:
    struct Method {
        QString service, path, interface, name;
    };
    static Method mutter();       // org.gnome.Mutter.IdleMonitor, the core monitor
    static Method screenSaver();  // org.freedesktop.ScreenSaver.GetSessionIdleTime

    BusIdleTime(QDBusConnection bus, Method method, QObject* parent = nullptr);
    std::optional<double> secondsSinceInput() override;

private:
    void askIfDue(qint64 now);

    QDBusConnection m_bus;
    Method m_method;
    bool m_asking = false;
    qint64 m_askedAt = -1;
    qint64 m_failedAt = -1;
    qint64 m_answeredAt = -1;  // when the answer came; -1: no answer holds
    double m_idle = 0;         // seconds, as told at m_answeredAt
};

// The X server's own idle time (the screensaver extension), asked on a connection of its own. Under
// Wayland the server is XWayland and knows only the input into X windows: the last resort there.
class XScreenSaverIdleTime final : public IdleTime {
public:
    XScreenSaverIdleTime();
    ~XScreenSaverIdleTime() override;
    std::optional<double> secondsSinceInput() override;

private:
    std::unique_ptr<XConnection> m_connection;
};

// The first of the session's idle sources that can tell: GNOME's compositor on the user's bus, then
// the compositor's idle notifications on a Wayland session (sway, KWin), then the screensaver's
// service, then the X server's. The compositors see all the seat's input; a screensaver service may
// be an X program under XWayland, seeing what the X server sees.
class SessionIdleTime final : public IdleTime {
public:
    SessionIdleTime();  // the session bus and DISPLAY
    explicit SessionIdleTime(std::vector<std::unique_ptr<IdleTime>> sources) : m_sources(std::move(sources)) {}
    std::optional<double> secondsSinceInput() override;

private:
    std::vector<std::unique_ptr<IdleTime>> m_sources;
};

} // namespace platform::native

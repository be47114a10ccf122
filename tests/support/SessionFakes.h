#pragma once
// The session as a Wayland desktop without an X server would have it: the environment, and GNOME's
// idle monitor to serve on a test's bus.
#include <QByteArray>
#include <QObject>

namespace testsupport {

// A Wayland session with no X server to ask, not even XWayland; the environment comes back after.
class WaylandWithoutX {
public:
    WaylandWithoutX() : m_display(qgetenv("DISPLAY")), m_type(qgetenv("XDG_SESSION_TYPE"))
    {
        qunsetenv("DISPLAY");
        qputenv("XDG_SESSION_TYPE", "wayland");
    }
    ~WaylandWithoutX()
    {
        m_display.isNull() ? void(qunsetenv("DISPLAY")) : void(qputenv("DISPLAY", m_display));
        m_type.isNull() ? void(qunsetenv("XDG_SESSION_TYPE")) : void(qputenv("XDG_SESSION_TYPE", m_type));
    }
    WaylandWithoutX(const WaylandWithoutX&) = delete;
    WaylandWithoutX& operator=(const WaylandWithoutX&) = delete;

private:
    QByteArray m_display, m_type;
};

// GNOME's compositor telling the idle time of all the session's input, in milliseconds; serve it
// at /org/gnome/Mutter/IdleMonitor/Core under org.gnome.Mutter.IdleMonitor.
class MutterIdleMonitor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    qulonglong idleMs = 0;
    int asked = 0;
public Q_SLOTS:
    qulonglong GetIdletime()
    {
        ++asked;
        return idleMs;
    }
};

} // namespace testsupport

#include "platform/linux/X11Workspace.h"

#include "platform/linux/XConnection.h"

#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace platform::native {
namespace {

// One CARDINAL or WINDOW value of a window property; 0 when missing.
unsigned long propertyValue(Display* dpy, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    unsigned long value = 0;
    if (XGetWindowProperty(dpy, window, property, 0, 1, False, type, &actualType, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long*>(data);
    if (data)
        XFree(data);
    return value;
}

} // namespace

X11Workspace::X11Workspace(QObject* parent) : Workspace(parent) {}

X11Workspace::~X11Workspace()
{
    stopWatching();
}

bool X11Workspace::isAvailable() const
{
    const char* name = std::getenv("DISPLAY");
    return m_connection || (name && *name);
}

void X11Workspace::startWatching()
{
    if (m_connection)
        return;
    m_connection = XConnection::open();
    if (!m_connection)
        return;
    Display* dpy = m_connection->display();
    m_activeAtom = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    m_pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
    m_desktopAtom = XInternAtom(dpy, "_NET_CURRENT_DESKTOP", False);
    XSelectInput(dpy, DefaultRootWindow(dpy), PropertyChangeMask);
    XFlush(dpy);
    m_notifier = new QSocketNotifier(ConnectionNumber(dpy), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11Workspace::readEvents);
    refresh();
}

void X11Workspace::stopWatching()
{
    delete m_notifier;
    m_notifier = nullptr;
    m_connection.reset();
    m_window = 0;
}

void X11Workspace::readEvents()
{
    Display* dpy = m_connection->display();
    bool activeChanged = false;
    bool desktopChanged = false;
    while (!m_connection->lost() && XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == m_activeAtom)
            activeChanged = true;
        if (event.type == PropertyNotify && event.xproperty.atom == m_desktopAtom)
            desktopChanged = true;
    }
    if (m_connection->lost()) {
        // The server went away: no app is known in front until watching starts again.
        qWarning("Vantel: the X server went away; the app in front is no longer known");
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();  // we are inside its signal
        m_notifier = nullptr;
        m_connection.reset();
        m_window = 0;
        if (m_front) {
            m_front.reset();
            emit frontAppChanged();
        }
        return;
    }
    if (activeChanged)
        refresh();
    if (desktopChanged)
        emit workspaceChanged();
}

void X11Workspace::refresh()
{
    Display* dpy = m_connection->display();
    // A window that has gone away between the event and our question is no error worth dying for.
    const XConnection::IgnoreErrors ignore(dpy);
    // No active window, or the root, is no app: under Wayland that is how a native window having
    // the focus shows here, and the X app that had it last is not in front any more.
    Window window = propertyValue(dpy, DefaultRootWindow(dpy), m_activeAtom, XA_WINDOW);
    if (window == DefaultRootWindow(dpy))
        window = 0;
    if (window == m_window && window != 0)
        return;
    m_window = window;
    std::optional<QString> front;
    if (window) {
        const qint64 pid = qint64(propertyValue(dpy, window, m_pidAtom, XA_CARDINAL));
        QString windowClass, windowName;
        XClassHint hint{};
        if (XGetClassHint(dpy, window, &hint)) {
            windowClass = QString::fromLocal8Bit(hint.res_class);
            windowName = QString::fromLocal8Bit(hint.res_name);
            XFree(hint.res_class);
            XFree(hint.res_name);
        }
        front = m_apps.idFor(pid, windowClass, windowName);
    }
    if (front == m_front)
        return;
    m_front = std::move(front);
    emit frontAppChanged();
}

} // namespace platform::native

#include "platform/linux/X11Workspace.h"

#include "platform/AppAliases.h"
#include "platform/linux/XConnection.h"

#include <QList>
#include <QScopeGuard>
#include <QSet>
#include <QSize>

#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <unistd.h>

#include <algorithm>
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
    readQueuedSoon();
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
    if (!m_connection)
        return;  // stopped since this was queued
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
    readQueuedSoon();
}

void X11Workspace::readQueuedSoon() const
{
    if (m_connection && !m_connection->lost() && XEventsQueued(m_connection->display(), QueuedAlready) > 0)
        QMetaObject::invokeMethod(const_cast<X11Workspace*>(this), &X11Workspace::readEvents, Qt::QueuedConnection);
}

std::optional<QString> X11Workspace::appOf(_XDisplay* dpy, unsigned long window, QString* key) const
{
    const qint64 pid = qint64(propertyValue(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL));
    QString windowClass, windowName;
    XClassHint hint{};
    if (XGetClassHint(dpy, window, &hint)) {
        windowClass = QString::fromLocal8Bit(hint.res_class);
        windowName = QString::fromLocal8Bit(hint.res_name);
        XFree(hint.res_class);
        XFree(hint.res_name);
    }
    std::optional<QString> id = m_apps.idFor(pid, windowClass, windowName);
    if (key)
        *key = id ? *id
               : pid > 0 ? QStringLiteral("pid:%1").arg(pid)
                         : QStringLiteral("class:") + windowClass + u':' + windowName;
    return id;
}

Workspace::OpenApps X11Workspace::openApps() const
{
    // Under Wayland the X server sees only the apps that still speak X: a count of them would be wrong.
    if (waylandSession())
        return {};
    std::unique_ptr<XConnection> own;
    XConnection* connection = ask(own);
    if (!connection)
        return {};
    const auto readLater = qScopeGuard([this] { readQueuedSoon(); });
    Display* dpy = connection->display();
    const XConnection::IgnoreErrors ignore(dpy);
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    OpenApps open;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), XInternAtom(dpy, "_NET_CLIENT_LIST", False), 0, 4096, False,
                           XA_WINDOW, &actualType, &format, &count, &after, &data)
            != Success
        || !data || format != 32) {
        if (data)
            XFree(data);
        return {};
    }
    const auto* windows = reinterpret_cast<const unsigned long*>(data);
    QSet<QString> apps;
    for (unsigned long i = 0; i < count; ++i) {
        QString key;
        const std::optional<QString> id = appOf(dpy, windows[i], &key);
        // Our own windows are not an app of the user's; a window that tells nothing (gone since the
        // list was written) is no app at all.
        if (id == ownAppId() || key == u"class::" || apps.contains(key))
            continue;
        apps.insert(key);
        if (id)
            open.ids.append(*id);
    }
    XFree(data);
    open.count = int(apps.size());
    return open;
}

XConnection* X11Workspace::ask(std::unique_ptr<XConnection>& own) const
{
    // Asked now and then, not followed: a connection of its own when the front app is not watched.
    XConnection* connection = m_connection.get();
    if (!connection) {
        own = XConnection::open();
        connection = own.get();
    }
    return connection && !connection->lost() ? connection : nullptr;
}

bool X11Workspace::fullScreenInFront() const
{
    std::unique_ptr<XConnection> own;
    XConnection* connection = ask(own);
    if (!connection)
        return false;
    const auto readLater = qScopeGuard([this] { readQueuedSoon(); });
    Display* dpy = connection->display();
    const XConnection::IgnoreErrors ignore(dpy);
    const Window root = DefaultRootWindow(dpy);
    const Window window = propertyValue(dpy, root, XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False), XA_WINDOW);
    if (!window || window == root)
        return false;
    const unsigned long pid = propertyValue(dpy, window, XInternAtom(dpy, "_NET_WM_PID", False), XA_CARDINAL);
    if (pid == static_cast<unsigned long>(getpid()))
        return false;  // our own windows never count

    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom fullScreen = XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False);
    bool full = false;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &actualType,
                           &format, &count, &after, &data)
            == Success
        && data && format == 32) {
        const auto* states = reinterpret_cast<const unsigned long*>(data);
        full = std::find(states, states + count, fullScreen) != states + count;
    }
    if (data)
        XFree(data);
    if (full)
        return true;

    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(dpy, window, &attributes))
        return false;
    QList<QSize> screens;
    int monitors = 0;
    if (XRRMonitorInfo* info = XRRGetMonitors(dpy, root, True, &monitors)) {
        for (int i = 0; i < monitors; ++i)
            screens.append(QSize(info[i].width, info[i].height));
        XRRFreeMonitors(info);
    }
    if (screens.isEmpty())
        screens.append(QSize(DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy))));
    return std::any_of(screens.cbegin(), screens.cend(), [&](const QSize& screen) {
        return std::abs(attributes.width - screen.width()) <= 1 && std::abs(attributes.height - screen.height()) <= 1;
    });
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
    if (window)
        front = appOf(dpy, window, nullptr);
    if (front == m_front)
        return;
    m_front = std::move(front);
    emit frontAppChanged();
}

} // namespace platform::native

#include "platform/linux/X11Workspace.h"

#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace platform::native {
namespace {

Display* display(void* p)
{
    return static_cast<Display*>(p);
}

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

// A window that has gone away between the event and our question is no error worth dying for.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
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
    return m_display || (name && *name);
}

void X11Workspace::startWatching()
{
    if (m_display)
        return;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return;
    m_display = dpy;
    XSetErrorHandler(ignoreErrors);
    m_activeAtom = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    m_pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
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
    if (m_display)
        XCloseDisplay(display(m_display));
    m_display = nullptr;
    m_window = 0;
}

void X11Workspace::readEvents()
{
    Display* dpy = display(m_display);
    bool activeChanged = false;
    while (XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == PropertyNotify && event.xproperty.atom == m_activeAtom)
            activeChanged = true;
    }
    if (activeChanged)
        refresh();
}

void X11Workspace::refresh()
{
    Display* dpy = display(m_display);
    const Window window = propertyValue(dpy, DefaultRootWindow(dpy), m_activeAtom, XA_WINDOW);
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

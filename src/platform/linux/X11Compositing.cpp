#include "platform/linux/X11Compositing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

// Last: the X headers define names that Qt uses.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace platform::native {

namespace {

Atom selectionOf(Display* dpy, int screen)
{
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    return XInternAtom(dpy, name.constData(), False);
}

} // namespace

X11Compositing::X11Compositing(QObject* parent) : Compositing(parent)
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    m_display = x11 ? x11->display() : nullptr;
    if (!m_display)
        return;
    m_screen = DefaultScreen(m_display);
    m_blends = managerRuns(m_display, m_screen);
    int errors = 0;
    if (!XFixesQueryExtension(m_display, &m_fixesEvents, &errors)) {
        m_fixesEvents = -1;
        return;  // asked once: the look chosen now stays
    }
    int major = 0, minor = 0;
    XFixesQueryVersion(m_display, &major, &minor);
    XFixesSelectSelectionInput(m_display, RootWindow(m_display, m_screen), selectionOf(m_display, m_screen),
                               XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
    XFlush(m_display);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11Compositing::~X11Compositing()
{
    if (m_fixesEvents >= 0 && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11Compositing::managerRuns(Display* dpy, int screen)
{
    return XGetSelectionOwner(dpy, selectionOf(dpy, screen)) != None;
}

bool X11Compositing::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_fixesEvents < 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != m_fixesEvents + XFixesSelectionNotify)
        return false;
    // The owner changed, went or closed: ask again rather than trust the event's order.
    const bool now = managerRuns(m_display, m_screen);
    if (now != m_blends) {
        m_blends = now;
        emit blendsChanged(now);
    }
    return false;
}

} // namespace platform::native

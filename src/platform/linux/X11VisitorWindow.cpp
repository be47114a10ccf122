#include "platform/linux/X11VisitorWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <array>
#include <vector>

// Last: the X headers define names that Qt uses.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace platform::native {

namespace {

constexpr std::array<const char*, 4> asideStates{"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY",
                                                 "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

bool mapped(Display* dpy, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(dpy, window, &attributes) && attributes.map_state != IsUnmapped;
}

} // namespace

Display* X11VisitorWindow::display()
{
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool X11VisitorWindow::isAvailable() const
{
    return display() != nullptr && QGuiApplication::primaryScreen() != nullptr;
}

QRect X11VisitorWindow::availableArea() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void X11VisitorWindow::prepare(QWindow& window)
{
    window.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus |
                    Qt::NoDropShadowWindowHint);
    window.create();
    if (Display* dpy = display()) {
        keepAside(dpy, window.winId());
        setInputShape(dpy, window.winId(), {});  // click-through from the first frame
    }
}

void X11VisitorWindow::setClickable(QWindow& window, const std::optional<QRect>& area)
{
    Display* dpy = display();
    if (!dpy || !window.handle())
        return;
    QList<QRect> rects;
    if (area) {
        const qreal ratio = window.devicePixelRatio();
        rects.append(QRectF(QPointF(area->topLeft()) * ratio, QSizeF(area->size()) * ratio).toAlignedRect());
    }
    setInputShape(dpy, window.winId(), rects);
    XFlush(dpy);
}

void X11VisitorWindow::setInputShape(Display* dpy, unsigned long window, const QList<QRect>& rects)
{
    std::vector<XRectangle> xrects;
    xrects.reserve(std::size_t(rects.size()));
    for (const QRect& r : rects)
        xrects.push_back({short(r.x()), short(r.y()), (unsigned short)(std::max(0, r.width())),
                          (unsigned short)(std::max(0, r.height()))});
    XShapeCombineRectangles(dpy, window, ShapeInput, 0, 0, xrects.data(), int(xrects.size()), ShapeSet, Unsorted);
}

QList<QRect> X11VisitorWindow::inputShape(Display* dpy, unsigned long window)
{
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(dpy, window, ShapeInput, &count, &ordering);
    QList<QRect> result;
    for (int i = 0; i < count; ++i)
        result.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
    if (rects)
        XFree(rects);
    return result;
}

void X11VisitorWindow::keepAside(Display* dpy, unsigned long window)
{
    std::array<Atom, asideStates.size()> atoms{};
    for (std::size_t i = 0; i < asideStates.size(); ++i)
        atoms[i] = XInternAtom(dpy, asideStates[i], False);
    const Atom state = XInternAtom(dpy, "_NET_WM_STATE", False);
    if (!mapped(dpy, window)) {
        // Qt keeps the states it does not manage itself when it maps the window.
        XChangeProperty(dpy, window, state, XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(atoms.data()),
                        int(atoms.size()));
        return;
    }
    for (std::size_t i = 0; i < atoms.size(); i += 2) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = state;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1;  // add
        event.xclient.data.l[1] = long(atoms[i]);
        event.xclient.data.l[2] = long(atoms[i + 1]);
        event.xclient.data.l[3] = 1;  // a normal application
        XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
}

} // namespace platform::native

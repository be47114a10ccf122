#include "platform/linux/X11TrayLook.h"

#include "platform/linux/XConnection.h"

#include <QList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace platform::native {
namespace {

// The normal colour of _NET_SYSTEM_TRAY_COLORS: twelve CARDINALs, 16-bit red, green and blue of the
// normal, error, warning and success colours.
std::optional<QColor> askedInk(Display* dpy)
{
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(dpy));
    const Window owner = XGetSelectionOwner(dpy, XInternAtom(dpy, selection.constData(), False));
    if (owner == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::optional<QColor> ink;
    const Atom colors = XInternAtom(dpy, "_NET_SYSTEM_TRAY_COLORS", False);
    if (XGetWindowProperty(dpy, owner, colors, 0, 12, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && format == 32 && count >= 3) {
        const auto* v = reinterpret_cast<const unsigned long*>(data);
        ink = QColor::fromRgba64(quint16(v[0]), quint16(v[1]), quint16(v[2]));
    }
    if (data)
        XFree(data);
    return ink;
}

// The median of the pixels in a column one pixel left and one right of the icon: the tray's own
// background there, whatever the neighbours draw in their middles.
std::optional<QColor> besideIcon(Display* dpy, const QRect& icon)
{
    const Window root = DefaultRootWindow(dpy);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(dpy, root, &attributes))
        return std::nullopt;
    QList<int> lightness;
    QList<QColor> colours;
    for (const int x : {icon.left() - 1, icon.right() + 1}) {
        if (x < 0 || x >= attributes.width)
            continue;
        const int top = std::max(icon.top(), 0), bottom = std::min(icon.bottom(), attributes.height - 1);
        if (bottom < top)
            continue;
        XImage* image = XGetImage(dpy, root, x, top, 1, unsigned(bottom - top + 1), AllPlanes, ZPixmap);
        if (!image)
            continue;
        for (int y = 0; y < image->height; ++y) {
            const unsigned long pixel = XGetPixel(image, 0, y);
            colours.append(QColor(int((pixel & image->red_mask) >> 16), int((pixel & image->green_mask) >> 8),
                                  int(pixel & image->blue_mask)));
        }
        XDestroyImage(image);
    }
    if (colours.isEmpty())
        return std::nullopt;
    std::sort(colours.begin(), colours.end(), [](const QColor& a, const QColor& b) { return a.lightness() < b.lightness(); });
    return colours[colours.size() / 2];
}

} // namespace

X11TrayLook::X11TrayLook(QString desktop)
    : m_desktop(desktop.isEmpty() ? qEnvironmentVariable("XDG_CURRENT_DESKTOP") : std::move(desktop))
{
}

TrayLook::Reading X11TrayLook::read(const QRect& icon) const
{
    Reading reading;
    if (!waylandSession()) {
        if (const auto connection = XConnection::open()) {
            const XConnection::IgnoreErrors quiet(connection->display());
            reading.ink = askedInk(connection->display());
            if (!icon.isEmpty())
                reading.background = besideIcon(connection->display(), icon);
        }
    }
    if (!reading.background && icon.isEmpty() && m_desktop.split(QLatin1Char(':')).contains(QStringLiteral("GNOME")))
        reading.background = QColor(Qt::black);
    return reading;
}

} // namespace platform::native

#include "e2e/RunningApp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace e2e {

Home::Home(const QString& display) : m_env(QProcessEnvironment::systemEnvironment())
{
    const QString base = m_dir.path();
    for (const char* name : {"config", "data", "cache", "state", "runtime"}) {
        QDir().mkpath(base + QLatin1Char('/') + QLatin1String(name));
    }
    QFile::setPermissions(base + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_env.insert(QStringLiteral("HOME"), base);
    m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), base + QStringLiteral("/config"));
    m_env.insert(QStringLiteral("XDG_DATA_HOME"), base + QStringLiteral("/data"));
    m_env.insert(QStringLiteral("XDG_CACHE_HOME"), base + QStringLiteral("/cache"));
    m_env.insert(QStringLiteral("XDG_STATE_HOME"), base + QStringLiteral("/state"));
    m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), base + QStringLiteral("/runtime"));
    m_env.insert(QStringLiteral("DISPLAY"), display);
    m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
}

QJsonObject Home::readJson(const QString& relative) const
{
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

namespace {
// Windows come and go while we look; a request about one that just went away is no failure.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

Screen::Screen(const QString& display) : m_display(XOpenDisplay(display.toLocal8Bit().constData()))
{
    XSetErrorHandler(&ignoreErrors);
}

Screen::~Screen()
{
    if (m_display)
        XCloseDisplay(m_display);
}

namespace {

// A window of the given title among `window` and its descendants, the depth a reparenting window
// manager's frames add included.
Window findBelow(Display* dpy, Window window, const QString& title, bool viewableOnly, int depth)
{
    char* name = nullptr;
    if (XFetchName(dpy, window, &name) && name) {
        const bool match = QString::fromUtf8(name) == title;
        XFree(name);
        XWindowAttributes attributes{};
        if (match && (!viewableOnly || (XGetWindowAttributes(dpy, window, &attributes)
                                        && attributes.map_state == IsViewable)))
            return window;
    }
    if (depth == 0)
        return 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = findBelow(dpy, children[i], title, viewableOnly, depth - 1);
    if (children)
        XFree(children);
    return found;
}

} // namespace

unsigned long Screen::find(const QString& title, bool viewableOnly)
{
    return findBelow(m_display, DefaultRootWindow(m_display), title, viewableOnly, 3);
}

QRect Screen::frameGeometry(const QString& title)
{
    XSync(m_display, False);
    Window window = find(title, true);
    if (!window)
        return {};
    // Up to the child of the root: the window manager's frame, or the window itself without one.
    const Window root = DefaultRootWindow(m_display);
    for (;;) {
        Window top = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, window, &top, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        window = parent;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return {};
    return {attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
            attributes.height + 2 * attributes.border_width};
}

bool Screen::clipboardTaken()
{
    XSync(m_display, False);
    return XGetSelectionOwner(m_display, XInternAtom(m_display, "CLIPBOARD", False)) != None;
}

bool Screen::windowManagerRuns()
{
    XSync(m_display, False);
    return XGetSelectionOwner(m_display, XInternAtom(m_display, "WM_S0", False)) != None;
}

bool Screen::windowShown(const QString& title)
{
    XSync(m_display, False);
    return find(title, true) != 0;
}

QSize Screen::windowSize(const QString& title)
{
    XSync(m_display, False);
    const Window window = find(title, true);
    XWindowAttributes attributes{};
    if (!window || !XGetWindowAttributes(m_display, window, &attributes))
        return {};
    return {attributes.width, attributes.height};
}

QList<QImage> Screen::windowIcons(const QString& title)
{
    XSync(m_display, False);
    const Window window = find(title, true);
    if (!window)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_ICON", False), 0, 1 << 24, False,
                           XA_CARDINAL, &type, &format, &count, &left, &data) != Success)
        return {};
    // Each icon is its width and height, then its pixels as ARGB; Xlib hands 32-bit items as longs.
    QList<QImage> icons;
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; type == XA_CARDINAL && format == 32 && at + 2 <= count;) {
        const unsigned long width = items[at], height = items[at + 1];
        if (width == 0 || height == 0 || width > 4096 || height > 4096 || at + 2 + width * height > count)
            break;
        QImage icon(int(width), int(height), QImage::Format_ARGB32);
        for (unsigned long i = 0; i < width * height; ++i)
            icon.setPixel(int(i % width), int(i / width), QRgb(items[at + 2 + i] & 0xFFFFFFFF));
        icons.append(icon);
        at += 2 + width * height;
    }
    if (data)
        XFree(data);
    return icons;
}

QStringList Screen::windowClass(const QString& title)
{
    XSync(m_display, False);
    const Window window = find(title, true);
    XClassHint hint{};
    if (!window || !XGetClassHint(m_display, window, &hint))
        return {};
    const QStringList names{QString::fromLatin1(hint.res_name), QString::fromLatin1(hint.res_class)};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

QImage Screen::windowImage(const QString& title)
{
    XSync(m_display, False);
    const Window window = find(title, true);
    XWindowAttributes attributes{};
    if (!window || !XGetWindowAttributes(m_display, window, &attributes))
        return {};
    XImage* shot = XGetImage(m_display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                             ZPixmap);
    if (!shot)
        return {};
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            image.setPixel(x, y, QRgb(XGetPixel(shot, x, y) & 0xFFFFFF));
    XDestroyImage(shot);
    return image;
}

void Screen::closeWindow(const QString& title)
{
    const Window window = find(title, true);
    if (!window)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

bool capturing(const QProcess& program)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(program.processId()));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "KeyMonitor")
            return true;
    }
    return false;
}

QString binary()
{
    return QStringLiteral(VANTEL_BINARY);
}

} // namespace e2e

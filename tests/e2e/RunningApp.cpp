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

unsigned long Screen::find(const QString& title, bool viewableOnly)
{
    Window root = DefaultRootWindow(m_display), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, root, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (!XFetchName(m_display, children[i], &name) || !name)
            continue;
        const bool match = QString::fromUtf8(name) == title;
        XFree(name);
        if (!match)
            continue;
        XWindowAttributes attributes{};
        if (!viewableOnly || (XGetWindowAttributes(m_display, children[i], &attributes)
                              && attributes.map_state == IsViewable))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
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

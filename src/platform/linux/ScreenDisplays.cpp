#include "platform/linux/ScreenDisplays.h"

#include "platform/linux/Edid.h"
#include "platform/linux/XConnection.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <map>

namespace platform::native {
namespace {

double refresh(const XRRModeInfo& mode)
{
    double lines = double(mode.vTotal);
    if (mode.modeFlags & RR_DoubleScan)
        lines *= 2;
    if (mode.modeFlags & RR_Interlace)
        lines /= 2;
    if (mode.hTotal == 0 || lines <= 0)
        return 0;
    return double(mode.dotClock) / (double(mode.hTotal) * lines);
}

const XRRModeInfo* findMode(const XRRScreenResources* res, RRMode id)
{
    for (int i = 0; i < res->nmode; ++i)
        if (res->modes[i].id == id)
            return &res->modes[i];
    return nullptr;
}

QByteArray outputEdid(Display* dpy, RROutput output)
{
    const Atom edidAtom = XInternAtom(dpy, RR_PROPERTY_RANDR_EDID, True);
    if (edidAtom == None)
        return {};
    unsigned char* data = nullptr;
    int format = 0;
    unsigned long count = 0, after = 0;
    Atom type = None;
    QByteArray out;
    if (XRRGetOutputProperty(dpy, output, edidAtom, 0, 256, False, False, AnyPropertyType, &type, &format, &count,
                             &after, &data)
            == Success
        && data && format == 8)
        out = QByteArray(reinterpret_cast<const char*>(data), qsizetype(count));
    if (data)
        XFree(data);
    return out;
}

void applyEdid(Displays::Reading& r, const QByteArray& data)
{
    if (const auto edid = Edid::parse(data)) {
        r.vendor = edid->vendor;
        r.model = edid->product;
        r.serial = edid->serial;
        r.name = edid->name;
    }
}

} // namespace

ScreenDisplays::ScreenDisplays(QObject* parent, QString drmRoot)
    : Displays(parent), m_drmRoot(std::move(drmRoot)),
      m_x11(!waylandSession() && !qEnvironmentVariableIsEmpty("DISPLAY"))
{
}

ScreenDisplays::~ScreenDisplays() = default;

bool ScreenDisplays::isBuiltInConnector(const QString& connector)
{
    return connector.startsWith(QLatin1String("eDP")) || connector.startsWith(QLatin1String("LVDS"))
           || connector.startsWith(QLatin1String("DSI"));
}

int ScreenDisplays::count() const
{
    return int(QGuiApplication::screens().size());
}

std::vector<Displays::Reading> ScreenDisplays::read() const
{
    return m_x11 ? readRandr() : readScreens();
}

std::vector<Displays::Reading> ScreenDisplays::readRandr() const
{
    std::vector<Reading> list;
    const auto connection = XConnection::open();
    if (!connection)
        return list;
    Display* dpy = connection->display();
    const XConnection::IgnoreErrors ignore(dpy);
    int event = 0, error = 0;
    if (!XRRQueryExtension(dpy, &event, &error))
        return list;
    const Window root = DefaultRootWindow(dpy);
    XRRScreenResources* res = XRRGetScreenResourcesCurrent(dpy, root);
    if (!res)
        return list;
    const RROutput primary = XRRGetOutputPrimary(dpy, root);
    std::map<RRCrtc, int> sharing;
    std::vector<RRCrtc> crtcs;
    for (int i = 0; i < res->noutput; ++i) {
        XRROutputInfo* info = XRRGetOutputInfo(dpy, res, res->outputs[i]);
        if (!info)
            continue;
        if (info->connection == RR_Connected && info->crtc) {
            Reading r;
            r.id = quint32(res->outputs[i]);
            r.connector = QString::fromLatin1(info->name, info->nameLen);
            r.builtIn = isBuiltInConnector(r.connector);
            r.main = res->outputs[i] == primary;
            r.widthMm = double(info->mm_width);
            r.heightMm = double(info->mm_height);
            for (int m = 0; m < info->nmode; ++m) {
                if (const XRRModeInfo* mode = findMode(res, info->modes[m]))
                    r.modes.push_back({int(mode->width), int(mode->height), refresh(*mode), m < info->npreferred});
            }
            if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy, res, info->crtc)) {
                if (const XRRModeInfo* mode = findMode(res, crtc->mode))
                    r.current = Mode{int(mode->width), int(mode->height), refresh(*mode), false};
                XRRFreeCrtcInfo(crtc);
            }
            applyEdid(r, outputEdid(dpy, res->outputs[i]));
            ++sharing[info->crtc];
            crtcs.push_back(info->crtc);
            list.push_back(std::move(r));
        }
        XRRFreeOutputInfo(info);
    }
    // Outputs sharing one CRTC show one picture: they mirror each other.
    for (size_t i = 0; i < list.size(); ++i)
        list[i].mirrored = sharing[crtcs[i]] > 1;
    XRRFreeScreenResources(res);
    if (list.empty()) {
        // A server whose outputs have no CRTC (some virtual ones) shows one screen, the root.
        const int screen = DefaultScreen(dpy);
        Reading r;
        r.id = quint32(root);
        r.connector = QStringLiteral("screen");
        r.current = Mode{DisplayWidth(dpy, screen), DisplayHeight(dpy, screen), 0, false};
        r.widthMm = DisplayWidthMM(dpy, screen);
        r.heightMm = DisplayHeightMM(dpy, screen);
        list.push_back(std::move(r));
    }
    if (!list.empty() && std::none_of(list.begin(), list.end(), [](const Reading& r) { return r.main; }))
        list.front().main = true;
    return list;
}

std::vector<Displays::Reading> ScreenDisplays::readScreens() const
{
    std::vector<Reading> list;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    quint32 id = 0;
    for (QScreen* screen : screens) {
        Reading r;
        r.id = ++id;
        r.connector = screen->name();
        r.builtIn = isBuiltInConnector(r.connector);
        r.main = screen == primary;
        const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
        r.current = Mode{pixels.width(), pixels.height(), screen->refreshRate(), false};
        r.widthMm = screen->physicalSize().width();
        r.heightMm = screen->physicalSize().height();
        r.name = screen->model();
        // The connector's own EDID: card0-DP-1/edid for the screen named DP-1.
        const QStringList cards = QDir(m_drmRoot).entryList({QStringLiteral("card*-") + r.connector}, QDir::Dirs | QDir::System);
        for (const QString& card : cards) {
            QFile file(m_drmRoot + QLatin1Char('/') + card + QStringLiteral("/edid"));
            if (file.open(QIODevice::ReadOnly))
                applyEdid(r, file.read(32768));
        }
        for (QScreen* other : screens)
            if (other != screen && other->geometry() == screen->geometry())
                r.mirrored = true;
        list.push_back(std::move(r));
    }
    return list;
}

void ScreenDisplays::watch()
{
    if (!m_x11) {
        for (auto signal : {&QGuiApplication::screenAdded, &QGuiApplication::screenRemoved})
            connect(qGuiApp, signal, this, &Displays::changed);
        connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &Displays::changed);
        return;
    }
    if (m_connection)
        return;
    m_connection = XConnection::open();
    if (!m_connection)
        return;
    Display* dpy = m_connection->display();
    int error = 0;
    if (!XRRQueryExtension(dpy, &m_randrEvent, &error)) {
        m_connection.reset();
        return;
    }
    XRRSelectInput(dpy, DefaultRootWindow(dpy), RRScreenChangeNotifyMask);
    XFlush(dpy);
    m_notifier = new QSocketNotifier(ConnectionNumber(dpy), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ScreenDisplays::readEvents);
}

void ScreenDisplays::readEvents()
{
    Display* dpy = m_connection->display();
    bool changedNow = false;
    while (!m_connection->lost() && XPending(dpy)) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == m_randrEvent + RRScreenChangeNotify) {
            XRRUpdateConfiguration(&event);
            changedNow = true;
        }
    }
    if (m_connection->lost()) {
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();  // we are inside its signal
        m_notifier = nullptr;
        m_connection.reset();
        changedNow = true;  // the list now reads empty
    }
    if (changedNow)
        emit changed();
}

} // namespace platform::native

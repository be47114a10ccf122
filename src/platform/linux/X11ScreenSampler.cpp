#include "platform/linux/X11ScreenSampler.h"

#include "platform/linux/XConnection.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/Xrender.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace platform::native {
namespace {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where the named output (or the primary one) lies on the root window. A server without outputs
// that have a CRTC (some virtual ones) has the whole root as its one screen.
std::optional<Area> outputArea(Display* dpy, const QString& name)
{
    const Window root = DefaultRootWindow(dpy);
    std::optional<Area> found, first;
    int event = 0, error = 0;
    if (XRRQueryExtension(dpy, &event, &error)) {
        if (XRRScreenResources* res = XRRGetScreenResourcesCurrent(dpy, root)) {
            const RROutput primary = XRRGetOutputPrimary(dpy, root);
            for (int i = 0; i < res->noutput && !found; ++i) {
                XRROutputInfo* info = XRRGetOutputInfo(dpy, res, res->outputs[i]);
                if (!info)
                    continue;
                if (info->crtc && info->connection == RR_Connected) {
                    if (XRRCrtcInfo* crtc = XRRGetCrtcInfo(dpy, res, info->crtc)) {
                        const Area area{crtc->x, crtc->y, int(crtc->width), int(crtc->height)};
                        const QString outputName = QString::fromLatin1(info->name, info->nameLen);
                        if (area.width > 0 && area.height > 0) {
                            if (name.isEmpty() ? res->outputs[i] == primary : outputName == name)
                                found = area;
                            else if (!first)
                                first = area;
                        }
                        XRRFreeCrtcInfo(crtc);
                    }
                }
                XRRFreeOutputInfo(info);
            }
            const bool anyOutput = found || first;
            XRRFreeScreenResources(res);
            if (found)
                return found;
            if (name.isEmpty() && anyOutput)
                return first;
            if (anyOutput)
                return std::nullopt;  // that output is not connected
        }
    }
    if (!name.isEmpty())
        return std::nullopt;
    return Area{0, 0, DisplayWidth(dpy, DefaultScreen(dpy)), DisplayHeight(dpy, DefaultScreen(dpy))};
}

bool hasRender(Display* dpy)
{
    int event = 0, error = 0;
    return XRenderQueryExtension(dpy, &event, &error);
}

} // namespace

X11ScreenSampler::X11ScreenSampler()
{
    m_x11Session = !waylandSession() && !qEnvironmentVariableIsEmpty("DISPLAY");
}

X11ScreenSampler::~X11ScreenSampler()
{
    stop();
}

bool X11ScreenSampler::isAvailable() const
{
    return m_x11Session;
}

bool X11ScreenSampler::start(const QString& display, Output output, Stopped stopped)
{
    stop();
    if (!m_x11Session)
        return false;
    m_connection = XConnection::open();
    if (!m_connection)
        return false;
    Display* dpy = m_connection->display();
    bool ok = false;
    {
        const XConnection::IgnoreErrors ignore(dpy);
        ok = hasRender(dpy) && outputArea(dpy, display);
    }
    if (!ok) {
        m_connection.reset();
        return false;
    }
    m_output = std::move(output);
    m_stopped = std::move(stopped);
    m_stopping = false;
    m_thread = std::thread([this, display] { run(display); });
    return true;
}

void X11ScreenSampler::stop()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard guard(m_lock);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    m_connection.reset();
    m_output = {};
    m_stopped = {};
}

void X11ScreenSampler::run(QString display)
{
    Display* dpy = m_connection->display();
    const Window root = DefaultRootWindow(dpy);
    const XConnection::IgnoreErrors ignore(dpy);

    XRenderPictureAttributes attributes{};
    attributes.subwindow_mode = IncludeInferiors;  // the windows on the screen, not the bare root
    XRenderPictFormat* rootFormat = XRenderFindVisualFormat(dpy, DefaultVisual(dpy, DefaultScreen(dpy)));
    XRenderPictFormat* argb = XRenderFindStandardFormat(dpy, PictStandardARGB32);
    const Picture source = rootFormat ? XRenderCreatePicture(dpy, root, rootFormat, CPSubwindowMode, &attributes) : 0;
    const Pixmap small = XCreatePixmap(dpy, root, kWidth, kHeight, 32);
    const Picture target = argb ? XRenderCreatePicture(dpy, small, argb, 0, nullptr) : 0;
    if (source)
        XRenderSetPictureFilter(dpy, source, const_cast<char*>(FilterBilinear), nullptr, 0);

    std::vector<unsigned char> last;
    bool ended = !source || !target;
    while (!ended) {
        const std::optional<Area> area = m_connection->lost() ? std::nullopt : outputArea(dpy, display);
        if (!area) {
            ended = true;  // the server or the output went away
            break;
        }
        // The server does the scaling: only 640 pixels cross the connection.
        XTransform scale{{{XDoubleToFixed(double(area->width) / kWidth), 0, XDoubleToFixed(area->x)},
                          {0, XDoubleToFixed(double(area->height) / kHeight), XDoubleToFixed(area->y)},
                          {0, 0, XDoubleToFixed(1)}}};
        XRenderSetPictureTransform(dpy, source, &scale);
        XRenderComposite(dpy, PictOpSrc, source, None, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        if (XImage* image = XGetImage(dpy, small, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap)) {
            const auto* pixels = reinterpret_cast<const unsigned char*>(image->data);
            const size_t size = size_t(image->bytes_per_line) * kHeight;
            // The same picture again carries nothing new: a still screen reports nothing.
            const bool complete = last.size() != size || std::memcmp(last.data(), pixels, size) != 0;
            if (complete)
                last.assign(pixels, pixels + size);
            const bool bgra = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
            m_output(Frame{pixels, kWidth, kHeight, image->bytes_per_line, bgra, complete});
            XDestroyImage(image);
        } else if (m_connection->lost()) {
            ended = true;
            break;
        }
        std::unique_lock guard(m_lock);
        if (m_wake.wait_for(guard, std::chrono::milliseconds(kIntervalMs), [this] { return m_stopping; }))
            break;
    }
    if (!m_connection->lost()) {
        if (target)
            XRenderFreePicture(dpy, target);
        if (source)
            XRenderFreePicture(dpy, source);
        XFreePixmap(dpy, small);
        XSync(dpy, False);
    }
    if (ended) {
        std::lock_guard guard(m_lock);
        if (!m_stopping && m_stopped)
            m_stopped();
    }
}

} // namespace platform::native

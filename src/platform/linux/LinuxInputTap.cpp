#include "platform/linux/LinuxInputTap.h"

#include "platform/linux/EvdevSource.h"
#include "platform/linux/SessionIdleTime.h"
#include "platform/linux/X11Source.h"
#include "platform/linux/XConnection.h"

#include <QCoreApplication>

#include <cstdlib>

namespace platform::native {

LinuxInputTap::LinuxInputTap(QObject* parent) : LinuxInputTap(std::make_unique<SessionIdleTime>(), parent) {}

LinuxInputTap::LinuxInputTap(std::unique_ptr<IdleTime> sessionIdle, QObject* parent)
    : InputTap(parent), m_core(*this),
      m_x11(std::make_unique<X11Source>(m_core,
                                        [this] {
                                            QMetaObject::invokeMethod(this, &LinuxInputTap::serverLost,
                                                                      Qt::QueuedConnection);
                                        })),
      m_evdev(std::make_unique<EvdevSource>(m_core)), m_sessionIdle(std::move(sessionIdle))
{
    m_wayland = waylandSession();
    m_xAvailable = X11Source::available();
    m_access = access();
}

LinuxInputTap::~LinuxInputTap()
{
    m_x11->stop();
    m_evdev->stop();
}

InputTap::Access LinuxInputTap::access() const
{
    if (m_backend == Backend::evdev || (m_backend == Backend::x11 && !m_wayland))
        return Access::granted;
    if (m_backend == Backend::x11)
        return Access::partial;  // XWayland: only its own windows' keys
    if (m_xAvailable && !m_wayland)
        return Access::granted;
    // Cheap: looks at the device list and the nodes' permissions, opens nothing.
    const Access devices = EvdevSource::probe();
    if (devices != Access::granted && m_xAvailable)
        return Access::partial;
    return devices;
}

QString LinuxInputTap::explanation() const
{
    const Access now = access();
    if (now == Access::unavailable)
        return QCoreApplication::translate(
            "InputTap",
            "Vantel found no keyboard to count: there is no X display and no input device on this "
            "computer. Counting starts on its own once a keyboard is there.");
    if (now == Access::partial)
        return QCoreApplication::translate(
            "InputTap",
            "On Wayland, Vantel counts only the keys typed into X11 apps, which run through XWayland. "
            "To count every key, add yourself to the input group with \"sudo usermod -aG input $USER\", "
            "then log out and back in. Vantel keeps only which keys are pressed, never what you type.");
    if (now != Access::missing)
        return {};
    return QCoreApplication::translate(
        "InputTap",
        "Vantel can't read your keyboard yet. Add yourself to the input group with "
        "\"sudo usermod -aG input $USER\", then log out and back in. Vantel keeps only which keys "
        "are pressed, never what you type.");
}

void LinuxInputTap::setAccess(Access access)
{
    if (access == m_access)
        return;
    m_access = access;
    emit accessChanged();
}

bool LinuxInputTap::startCapture()
{
    if (m_backend != Backend::none)
        return true;
    if (!m_xAvailable)
        m_xAvailable = X11Source::available();  // the server may have come up after us
    if (m_wayland) {
        // The devices see every key; XWayland only those typed into its windows.
        if (!startEvdev()) {
            if (!m_xAvailable || !m_x11->start())
                return false;
            m_backend = Backend::x11;
        }
    } else if (m_xAvailable && m_x11->start()) {
        m_backend = Backend::x11;
    } else if (!startEvdev()) {
        return false;
    }
    m_startedMs = CaptureCore::nowMs();
    setAccess(access());
    return true;
}

bool LinuxInputTap::startEvdev()
{
    m_core.lost();  // held keys of another source mean nothing here; no capture thread runs yet
    const Access found = m_evdev->start();
    setAccess(found);
    if (found != Access::granted)
        return false;
    m_backend = Backend::evdev;
    return true;
}

void LinuxInputTap::serverLost()
{
    if (m_backend != Backend::x11)
        return;
    m_x11->stop();
    m_backend = Backend::none;
    m_xAvailable = false;  // until a later start finds a server again
    if (startEvdev()) {
        qWarning("Vantel: the X server went away; reading the input devices instead");
        m_startedMs = CaptureCore::nowMs();
    } else {
        qWarning("Vantel: the X server went away and no input device can be read; capture stopped");
    }
}

void LinuxInputTap::stopCapture()
{
    m_x11->stop();
    m_evdev->stop();
    m_backend = Backend::none;
}

void LinuxInputTap::setPrompt(bool prompt)
{
    m_x11->setPrompt(prompt);
}

void LinuxInputTap::setIsoLayout(bool iso)
{
    m_x11->setIsoLayout(iso);
    m_evdev->setIsoLayout(iso);
}

void LinuxInputTap::followLayout(const KeyLayout& layout)
{
    setIsoLayout(layout.isIso());
    connect(&layout, &KeyLayout::changed, this, [this, &layout] { setIsoLayout(layout.isIso()); });
}

double LinuxInputTap::secondsSinceMotion() const
{
    if (m_backend == Backend::x11)
        m_x11->listenForMotion();
    const qint64 last = m_core.lastMotionMs();
    if (m_backend == Backend::none || last == 0)
        return 1e9;
    return double(CaptureCore::nowMs() - last) / 1000.0;
}

double LinuxInputTap::secondsSinceInput() const
{
    const qint64 last = m_core.lastInputMs();
    if (m_backend == Backend::x11 && m_wayland) {
        // XWayland hears nothing typed into the native windows: the session's idle time tells those.
        const double captured = last != 0 ? double(CaptureCore::nowMs() - last) / 1000.0 : 1e9;
        const std::optional<double> session = m_sessionIdle->secondsSinceInput();
        if (session && *session < captured)
            return *session;
        if (last != 0)
            return captured;
    } else if (m_backend != Backend::none && last != 0) {
        return double(CaptureCore::nowMs() - last) / 1000.0;
    }
    // No event read yet, or nothing to read from: the session keeps the idle time. While the capture
    // runs it sees any input that comes, so the session is asked once, not each second: its answer
    // dates the last input until the capture reads one.
    if (m_backend != Backend::none && m_idleSinceMs && m_idleSinceMs->first == m_startedMs)
        return double(CaptureCore::nowMs() - m_idleSinceMs->second) / 1000.0;
    if (const std::optional<double> idle = m_sessionIdle->secondsSinceInput()) {
        if (m_backend != Backend::none)
            m_idleSinceMs = std::pair{m_startedMs, CaptureCore::nowMs() - qint64(*idle * 1000.0)};
        return *idle;
    }
    if (m_backend != Backend::none)
        return double(CaptureCore::nowMs() - m_startedMs) / 1000.0;
    return 1e9;
}

} // namespace platform::native

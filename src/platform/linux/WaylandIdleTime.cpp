#include "platform/linux/WaylandIdleTime.h"

#include "platform/linux/CaptureCore.h"

#include <QSocketNotifier>

#include <ext-idle-notify-v1-client.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform::native {

namespace {

// The compositor's idled for a seat that was still when the notification was made comes a second
// after it, and may be on its way just then: until a little past that, nothing is known.
constexpr qint64 kFirstWordMs = WaylandIdleTime::kStillMs + 500;

} // namespace

struct WaylandIdleListeners {
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        auto* self = static_cast<WaylandIdleTime*>(data);
        if (!self->m_notifier && std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0) {
            self->m_notifier = static_cast<ext_idle_notifier_v1*>(
                wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
        } else if (!self->m_seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
            // The first seat is the user's: a desktop session has one. Nothing of it is asked but its name.
            self->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            self->m_seatName = name;
        }
    }
    static void globalRemove(void* data, wl_registry*, uint32_t name)
    {
        auto* self = static_cast<WaylandIdleTime*>(data);
        if (self->m_seat && name == self->m_seatName)
            self->m_lost = true;  // the seat watched is gone: nothing more will be heard of it
    }
    static void told(void* data, wl_callback*, uint32_t)
    {
        static_cast<WaylandIdleTime*>(data)->watch();
    }
    static void idled(void* data, ext_idle_notification_v1*)
    {
        auto* self = static_cast<WaylandIdleTime*>(data);
        self->m_state = WaylandIdleTime::Seat::idle;
        self->m_since = CaptureCore::nowMs() - WaylandIdleTime::kStillMs;
    }
    static void resumed(void* data, ext_idle_notification_v1*)
    {
        auto* self = static_cast<WaylandIdleTime*>(data);
        self->m_state = WaylandIdleTime::Seat::active;
        self->m_since = CaptureCore::nowMs();
    }

    static constexpr wl_registry_listener registry{global, globalRemove};
    static constexpr wl_callback_listener callback{told};
    static constexpr ext_idle_notification_v1_listener notification{idled, resumed};
};

WaylandIdleTime::WaylandIdleTime(QObject* parent) : QObject(parent)
{
    // Without WAYLAND_DISPLAY the library would try wayland-0 all the same: an X11 session has none.
    const QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return;
    m_display = wl_display_connect(name.constData());
    if (!m_display)
        return;
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &WaylandIdleListeners::registry, this);
    // Answered after the globals there are now: then the notifier is known to be there or not.
    m_told = wl_display_sync(m_display);
    wl_callback_add_listener(m_told, &WaylandIdleListeners::callback, this);
    m_readable = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_readable, &QSocketNotifier::activated, this, &WaylandIdleTime::readEvents);
    flush();
}

WaylandIdleTime::~WaylandIdleTime()
{
    drop();
}

std::optional<double> WaylandIdleTime::secondsSinceInput()
{
    if (!m_notification)
        return std::nullopt;
    const qint64 now = CaptureCore::nowMs();
    switch (m_state) {
    case Seat::unknown:
        // No idled a second after the notification was made: there was input within the second.
        if (now - m_since < kFirstWordMs)
            return std::nullopt;
        return double(kStillMs) / 1000.0;
    case Seat::active:
        // Until the compositor says the seat is still, it had input within the last second, however
        // long ago the resumption was.
        return double(std::min(now - m_since, kStillMs)) / 1000.0;
    case Seat::idle:
        return double(now - m_since) / 1000.0;
    }
    return std::nullopt;
}

void WaylandIdleTime::watch()
{
    wl_callback_destroy(m_told);
    m_told = nullptr;
    if (!m_notifier || !m_seat) {
        m_lost = true;  // a compositor without the protocol: the other sources tell
        return;
    }
    m_notification = ext_idle_notifier_v1_get_idle_notification(m_notifier, uint32_t(kStillMs), m_seat);
    ext_idle_notification_v1_add_listener(m_notification, &WaylandIdleListeners::notification, this);
    m_state = Seat::unknown;
    m_since = CaptureCore::nowMs();
}

void WaylandIdleTime::readEvents()
{
    if (!m_display)
        return;
    // Events already read (by a flush's reply or an earlier turn) are dispatched before reading on.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0) {
            drop();
            return;
        }
    }
    // A read that finds nothing (EAGAIN) is no fault; a closed or broken connection sets the error.
    wl_display_read_events(m_display);
    wl_display_dispatch_pending(m_display);
    if (m_lost || wl_display_get_error(m_display) != 0) {
        drop();
        return;
    }
    flush();
}

void WaylandIdleTime::flush()
{
    // The few requests made fit the socket's buffer; a full one (EAGAIN) sends the rest next time.
    if (wl_display_flush(m_display) < 0 && errno != EAGAIN)
        drop();
}

void WaylandIdleTime::drop()
{
    if (!m_display)
        return;
    if (m_readable) {
        // Maybe within its own signal: it stops now and goes when the loop comes round.
        m_readable->setEnabled(false);
        m_readable->deleteLater();
        m_readable = nullptr;
    }
    if (m_notification)
        ext_idle_notification_v1_destroy(m_notification);
    if (m_notifier)
        ext_idle_notifier_v1_destroy(m_notifier);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_told)
        wl_callback_destroy(m_told);
    if (m_registry)
        wl_registry_destroy(m_registry);
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
    m_notification = nullptr;
    m_notifier = nullptr;
    m_seat = nullptr;
    m_told = nullptr;
    m_registry = nullptr;
    m_display = nullptr;
}

} // namespace platform::native

#pragma once
#include "platform/IdleTime.h"

#include <QObject>

#include <cstdint>

struct wl_display;
struct wl_registry;
struct wl_callback;
struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;

class QSocketNotifier;

namespace platform::native {

// The compositor's own word on the seat's idleness, through the ext-idle-notify-v1 protocol that
// sway, other wlroots compositors and KWin offer. The app draws its windows through XWayland, so this
// is a client connection of its own to WAYLAND_DISPLAY, read when its socket has something. The
// compositor says when the seat has been still for a second and when input comes again; between
// the two the time since input counts with the clock. Absent on an X11 session, under a compositor
// without the protocol, and for good once the connection is lost.
class WaylandIdleTime final : public QObject, public IdleTime {
    Q_OBJECT
public:
    static constexpr qint64 kStillMs = 1000;  // how long the seat is still before the compositor says so

    explicit WaylandIdleTime(QObject* parent = nullptr);
    ~WaylandIdleTime() override;
    std::optional<double> secondsSinceInput() override;
    bool connected() const { return m_display != nullptr; }

private:
    enum class Seat : std::uint8_t { unknown, active, idle };

    void readEvents();
    void flush();
    void drop();
    void watch();  // once the compositor has told its globals

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_callback* m_told = nullptr;
    wl_seat* m_seat = nullptr;
    std::uint32_t m_seatName = 0;
    ext_idle_notifier_v1* m_notifier = nullptr;
    ext_idle_notification_v1* m_notification = nullptr;
    QSocketNotifier* m_readable = nullptr;
    bool m_lost = false;  // set while dispatching; the connection is closed after it
    Seat m_state = Seat::unknown;
    qint64 m_since = 0;  // unknown: when the notification was asked for; active, idle: the last input

    friend struct WaylandIdleListeners;
};

} // namespace platform::native

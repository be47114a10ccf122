// A compositor of the test's own, on a socket in a runtime folder of its own, offers a seat and
// (when asked to) the idle notifier, and says the seat is idle or back when the test says. It runs
// on the test's thread: its event loop's descriptor is read like any other socket, so the client and
// the compositor take turns in the one Qt loop. Runs on a private session bus for the chain's sake.
#include "platform/linux/SessionIdleTime.h"
#include "platform/linux/WaylandIdleTime.h"
#include "support/BusServices.h"
#include "support/SessionFakes.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QSocketNotifier>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <ext-idle-notify-v1-server.h>
#include <wayland-server.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

using platform::native::SessionIdleTime;
using platform::native::WaylandIdleTime;

namespace {

class EnvVar {
public:
    EnvVar(const char* name, const QByteArray& value) : m_name(name), m_old(qgetenv(name))
    {
        value.isNull() ? void(qunsetenv(name)) : void(qputenv(name, value));
    }
    ~EnvVar() { m_old.isNull() ? void(qunsetenv(m_name)) : void(qputenv(m_name, m_old)); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* m_name;
    QByteArray m_old;
};

class TinyCompositor {
public:
    explicit TinyCompositor(bool idleNotifier)
        : m_runtime(std::make_unique<EnvVar>("XDG_RUNTIME_DIR", m_dir.path().toUtf8())),
          m_display(wl_display_create())
    {
        wl_global_create(m_display, &wl_seat_interface, 1, this, bindSeat);
        if (idleNotifier)
            wl_global_create(m_display, &ext_idle_notifier_v1_interface, 1, this, bindNotifier);
        const char* name = wl_display_add_socket_auto(m_display);
        m_socket = std::make_unique<EnvVar>("WAYLAND_DISPLAY", QByteArray(name ? name : ""));
        m_readable = std::make_unique<QSocketNotifier>(wl_event_loop_get_fd(wl_display_get_event_loop(m_display)),
                                                       QSocketNotifier::Read);
        QObject::connect(m_readable.get(), &QSocketNotifier::activated, [this] { turn(); });
    }
    ~TinyCompositor() { goAway(); }
    TinyCompositor(const TinyCompositor&) = delete;
    TinyCompositor& operator=(const TinyCompositor&) = delete;

    bool listening() const { return !qgetenv("WAYLAND_DISPLAY").isEmpty(); }
    // The notifications the clients asked for, with their timeouts.
    const std::vector<std::pair<wl_resource*, uint32_t>>& notifications() const { return m_notifications; }

    void idled() { send(ext_idle_notification_v1_send_idled); }
    void resumed() { send(ext_idle_notification_v1_send_resumed); }

    // The compositor quits: every client's connection closes.
    void goAway()
    {
        if (!m_display)
            return;
        m_readable.reset();
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
        m_display = nullptr;
        m_notifications.clear();
    }

private:
    void turn()
    {
        wl_event_loop_dispatch(wl_display_get_event_loop(m_display), 0);
        wl_display_flush_clients(m_display);
    }
    void send(void (*event)(wl_resource*))
    {
        for (const auto& [resource, timeout] : m_notifications)
            event(resource);
        wl_display_flush_clients(m_display);
    }

    static void bindSeat(wl_client* client, void*, uint32_t version, uint32_t id)
    {
        // Nothing of the seat is asked for but its name.
        wl_resource_create(client, &wl_seat_interface, int(version), id);
    }
    static void bindNotifier(wl_client* client, void* data, uint32_t version, uint32_t id)
    {
        wl_resource* notifier = wl_resource_create(client, &ext_idle_notifier_v1_interface, int(version), id);
        wl_resource_set_implementation(notifier, &kNotifier, data, nullptr);
    }
    static void destroy(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
    static void getNotification(wl_client* client, wl_resource* notifier, uint32_t id, uint32_t timeout, wl_resource*)
    {
        auto* self = static_cast<TinyCompositor*>(wl_resource_get_user_data(notifier));
        wl_resource* notification = wl_resource_create(client, &ext_idle_notification_v1_interface, 1, id);
        wl_resource_set_implementation(notification, &kNotification, self, gone);
        self->m_notifications.emplace_back(notification, timeout);
    }
    static void gone(wl_resource* notification)
    {
        auto* self = static_cast<TinyCompositor*>(wl_resource_get_user_data(notification));
        std::erase_if(self->m_notifications, [&](const auto& n) { return n.first == notification; });
    }

    static constexpr struct ext_idle_notifier_v1_interface kNotifier{destroy, getNotification};
    static constexpr struct ext_idle_notification_v1_interface kNotification{destroy};

    QTemporaryDir m_dir;
    std::unique_ptr<EnvVar> m_runtime, m_socket;
    wl_display* m_display;
    std::unique_ptr<QSocketNotifier> m_readable;
    std::vector<std::pair<wl_resource*, uint32_t>> m_notifications;
};

// What Qt warns of while it lives.
class QtWarnings {
public:
    QtWarnings() : m_before(qInstallMessageHandler(keep)) { said().clear(); }
    ~QtWarnings() { qInstallMessageHandler(m_before); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    static QStringList& said()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& line) { said().append(line); }
    QtMessageHandler m_before;
};

// A screensaver service that is an X program under XWayland: it sees only the X windows' input.
class XScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public Q_SLOTS:
    uint GetSessionIdleTime() { return 90000; }
};

bool told(WaylandIdleTime& idle, double low, double high)
{
    return testsupport::waitUntil([&] {
        const std::optional<double> seconds = idle.secondsSinceInput();
        return seconds && *seconds >= low && *seconds <= high;
    }, std::chrono::seconds(10));
}

} // namespace

TEST(WaylandIdleTime, TheCompositorSaysWhenTheSeatIsStillAndWhenItIsBack)
{
    TinyCompositor compositor(true);
    ASSERT_TRUE(compositor.listening());
    WaylandIdleTime idle;
    ASSERT_TRUE(testsupport::waitUntil([&] { return !compositor.notifications().empty(); }));
    EXPECT_EQ(compositor.notifications().front().second, uint32_t(WaylandIdleTime::kStillMs));
    // Just made, the notification has not had its second: a seat still for an hour would look busy.
    EXPECT_FALSE(idle.secondsSinceInput());

    // No word a second on: the user is there, within the second.
    EXPECT_TRUE(told(idle, 0.0, 1.0));

    // Still: the last input was the timeout before the compositor said so, and the time counts on
    // (past the second that the quiet notification stops at).
    compositor.idled();
    ASSERT_TRUE(told(idle, 1.001, 1.4));
    QThread::msleep(600);
    const std::optional<double> later = idle.secondsSinceInput();
    ASSERT_TRUE(later);
    EXPECT_GE(*later, 1.55);

    // Back: from nothing again, and while the user goes on the compositor says nothing more, which
    // keeps the time within the second however long the work goes on.
    compositor.resumed();
    ASSERT_TRUE(told(idle, 0.0, 0.3));
    QThread::msleep(1500);
    const std::optional<double> working = idle.secondsSinceInput();
    ASSERT_TRUE(working);
    EXPECT_LE(*working, 1.0);
    EXPECT_TRUE(idle.connected());
}

TEST(WaylandIdleTime, QuietWithoutTheProtocolOrTheCompositor)
{
    {
        SCOPED_TRACE("a compositor without the idle notifier");
        TinyCompositor compositor(false);
        WaylandIdleTime idle;
        EXPECT_TRUE(testsupport::waitUntil([&] { return !idle.connected(); }));
        EXPECT_FALSE(idle.secondsSinceInput());
    }
    {
        SCOPED_TRACE("an X11 session: no WAYLAND_DISPLAY");
        const EnvVar none("WAYLAND_DISPLAY", QByteArray());
        WaylandIdleTime idle;
        EXPECT_FALSE(idle.connected());
        EXPECT_FALSE(idle.secondsSinceInput());
    }
    {
        SCOPED_TRACE("the compositor goes away");
        const QtWarnings qtWarnings;
        TinyCompositor compositor(true);
        WaylandIdleTime idle;
        ASSERT_TRUE(testsupport::waitUntil([&] { return !compositor.notifications().empty(); }));
        compositor.idled();
        ASSERT_TRUE(told(idle, 1.001, 5.0));
        compositor.goAway();
        EXPECT_TRUE(testsupport::waitUntil([&] { return !idle.connected(); }));
        EXPECT_FALSE(idle.secondsSinceInput());  // no stale idleness aging on
        // Closed for good, and no notifier left watching the closed socket (Qt warns of one).
        EXPECT_TRUE(testsupport::runQueued());
        EXPECT_FALSE(idle.secondsSinceInput());
        EXPECT_EQ(qtWarnings.said().filter(QStringLiteral("QSocketNotifier")), QStringList());
    }
}

// On a Wayland session the compositor's word goes before a screensaver service's, which may be an X
// program under XWayland and see only the X windows' input: here it says an idle minute and a half
// while the user types into a native window.
TEST(WaylandIdleTime, TheSessionsChainTakesTheCompositorsWord)
{
    testsupport::WaylandWithoutX wayland;
    TinyCompositor compositor(true);

    XScreenSaver screenSaver;
    testsupport::BusServices services(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("idle-services")));
    ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.ScreenSaver"),
                               QStringLiteral("/org/freedesktop/ScreenSaver"), &screenSaver));

    SessionIdleTime chain;
    ASSERT_TRUE(testsupport::waitUntil([&] { return !compositor.notifications().empty(); }));
    // Until the compositor's notification has had its second, the screensaver's word is all there is.
    ASSERT_TRUE(testsupport::waitUntil([&] { return chain.secondsSinceInput().has_value(); }));
    EXPECT_GE(*chain.secondsSinceInput(), 60.0);
    compositor.idled();
    compositor.resumed();
    // Once the compositor's word has come, it is the answer.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const std::optional<double> seconds = chain.secondsSinceInput();
        return seconds && *seconds <= 1.0;
    }, std::chrono::seconds(10)));
    QThread::msleep(300);
    const std::optional<double> seconds = chain.secondsSinceInput();
    ASSERT_TRUE(seconds);
    EXPECT_LE(*seconds, 1.0);
}

#include "WaylandIdleTimeTest.moc"

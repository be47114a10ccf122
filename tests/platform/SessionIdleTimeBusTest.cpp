// Runs on a private session bus (dbus-run-session), where the test serves the desktops' idle
// services from a connection of its own, so that every question goes through the bus.
#include "platform/linux/LinuxInputTap.h"
#include "platform/linux/SessionIdleTime.h"
#include "support/BusRoundTrip.h"
#include "support/BusServices.h"
#include "support/SessionFakes.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using platform::native::BusIdleTime;
using platform::native::LinuxInputTap;
using platform::native::SessionIdleTime;
using testsupport::MutterIdleMonitor;

namespace {

QDBusConnection asking() { return QDBusConnection::sessionBus(); }
QDBusConnection serving() { return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("idle-services")); }

// KDE's screensaver answers the session idle time in milliseconds.
class KdeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    uint idleMs = 0;
public Q_SLOTS:
    uint GetSessionIdleTime() { return idleMs; }
    bool GetActive() { return false; }
};

// GNOME's own screensaver object: it is there, but has no session idle time to tell.
class GnomeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public Q_SLOTS:
    bool GetActive() { return false; }
};

std::unique_ptr<SessionIdleTime> busChain()
{
    std::vector<std::unique_ptr<platform::IdleTime>> sources;
    sources.push_back(std::make_unique<BusIdleTime>(asking(), BusIdleTime::mutter()));
    sources.push_back(std::make_unique<BusIdleTime>(asking(), BusIdleTime::screenSaver()));
    return std::make_unique<SessionIdleTime>(std::move(sources));
}

// Asks, then waits until every answer to that question has come back.
std::optional<double> askAndWait(platform::IdleTime& idle)
{
    idle.secondsSinceInput();
    // The service's reply comes back through the bus's thread and this thread's events: on a busy
    // machine one round trip can be over before it has arrived, so a few are given.
    std::optional<double> told;
    for (int round = 0; round < 20 && !told; ++round) {
        EXPECT_TRUE(testsupport::busRoundTrip(asking()));
        EXPECT_TRUE(testsupport::runQueued());
        told = idle.secondsSinceInput();
    }
    return told;
}

} // namespace

TEST(SessionIdleTime, TheDesktopsServiceTellsTheIdleTime)
{
    struct Row {
        const char* desktop;
        std::optional<qulonglong> mutterMs;  // GNOME's idle monitor, when served
        std::optional<uint> screenSaverMs;   // a screensaver that answers the session idle time
        bool gnomeScreenSaver;               // a screensaver without it
        std::optional<double> seconds;
    };
    const Row rows[] = {
        {"GNOME", 4200, std::nullopt, true, 4.2},
        {"KDE", std::nullopt, 61000, false, 61.0},
        {"both: the compositor's own monitor first", 1000, 90000, false, 1.0},
        {"a screensaver with nothing to tell", std::nullopt, std::nullopt, true, std::nullopt},
        {"no desktop service at all", std::nullopt, std::nullopt, false, std::nullopt},
        {"a day's idle (past 32 bits of ms)", 5'000'000'000ULL, std::nullopt, false, 5'000'000.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.desktop);
        MutterIdleMonitor mutter;
        KdeScreenSaver kde;
        GnomeScreenSaver gnome;
        testsupport::BusServices services(serving());
        if (row.mutterMs) {
            mutter.idleMs = *row.mutterMs;
            ASSERT_TRUE(services.serve(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                       QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &mutter));
        }
        if (row.screenSaverMs || row.gnomeScreenSaver) {
            kde.idleMs = row.screenSaverMs.value_or(0);
            QObject* screenSaver = row.screenSaverMs ? static_cast<QObject*>(&kde) : &gnome;
            ASSERT_TRUE(services.serve(QStringLiteral("org.freedesktop.ScreenSaver"),
                                       QStringLiteral("/org/freedesktop/ScreenSaver"), screenSaver));
        }
        const auto chain = busChain();
        const std::optional<double> told = askAndWait(*chain);
        ASSERT_EQ(told.has_value(), row.seconds.has_value());
        if (told) {
            EXPECT_NEAR(*told, *row.seconds, 0.5);
        }
    }
}

TEST(SessionIdleTime, TheAnswerCountsUpUntilTheNextAndInputStartsItAgain)
{
    MutterIdleMonitor mutter;
    mutter.idleMs = 30000;
    testsupport::BusServices services(serving());
    ASSERT_TRUE(services.serve(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                               QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &mutter));
    BusIdleTime idle(asking(), BusIdleTime::mutter());
    const std::optional<double> first = askAndWait(idle);
    ASSERT_TRUE(first);
    EXPECT_NEAR(*first, 30.0, 0.5);

    // Asked again at once: the answer is not asked for again, it ages with the clock.
    QThread::msleep(300);
    const std::optional<double> later = idle.secondsSinceInput();
    ASSERT_TRUE(later);
    EXPECT_GE(*later, *first + 0.25);
    EXPECT_EQ(mutter.asked, 1);

    // The user types: the next question, a second on, hears it.
    mutter.idleMs = 0;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const std::optional<double> now = idle.secondsSinceInput();
        return now && *now < 5.0;
    }));
    EXPECT_LE(mutter.asked, 4);  // about one question a second, not one a read
}

TEST(SessionIdleTime, WithoutCaptureTheTapTakesTheIdleTimeFromTheSession)
{
    testsupport::WaylandWithoutX wayland;  // nothing but the bus can tell the idle time
    MutterIdleMonitor mutter;
    mutter.idleMs = 2000;
    testsupport::BusServices services(serving());
    ASSERT_TRUE(services.serve(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                               QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &mutter));
    LinuxInputTap tap;
    ASSERT_EQ(tap.backend(), platform::InputTap::Backend::none);  // nobody listens: no capture runs
    EXPECT_TRUE(testsupport::waitUntil([&] { return tap.secondsSinceInput() < 1e6; }));
    EXPECT_NEAR(tap.secondsSinceInput(), 2.0, 1.0);
}

#include "SessionIdleTimeBusTest.moc"

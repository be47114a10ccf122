// On a private session bus (dbus-run-session), where the test plays GNOME's idle monitor: a Wayland
// session in which nothing may read the keyboards, as for most users.
#include "platform/linux/LinuxInputTap.h"
#include "support/BusServices.h"
#include "support/ModelRig.h"
#include "support/NudgeDeck.h"
#include "support/SessionFakes.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <gtest/gtest.h>

namespace {

struct IdleFromTheSession : ::testing::Test, ModelRig {
    IdleFromTheSession() : ModelRig(QDateTime(QDate(2026, 3, 2), QTime(8, 0), QTimeZone::utc()), 0.9, memoryFolder())
    {
        words.install(testsupport::nudgeDeck());
    }
    testsupport::WaylandWithoutX wayland;

    // The session tells this idle time; the tap has heard it once this returns.
    void sessionIdle(platform::InputTap& tap, double seconds)
    {
        monitor.idleMs = qulonglong(seconds * 1000);
        ASSERT_TRUE(testsupport::waitUntil([&] { return std::abs(tap.secondsSinceInput() - seconds) < 3; }));
    }
    void beat(ModelParts& parts, int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            parts.model.tick();
            QCoreApplication::processEvents();  // the session's answers come in between
        }
    }
    int posted(const QString& kind) const
    {
        return int(std::count_if(desktop.posted.begin(), desktop.posted.end(),
                                 [&](const auto& p) { return p.identifier == kind; }));
    }

    testsupport::MutterIdleMonitor monitor;
    testsupport::BusServices services_{
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("idle-monitor"))};
};

} // namespace

TEST_F(IdleFromTheSession, WithoutCaptureTheSessionsIdleTimeRunsTheDayTirednessAndReminders)
{
    ASSERT_TRUE(services_.serve(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &monitor));
    platform::native::LinuxInputTap tap;
    KeyMonitor keys(tap);
    if (tap.access() == platform::InputTap::Access::granted)
        GTEST_SKIP() << "this machine has readable keyboards: capture would run";
    ModelParts parts(services([] { return false; }, nullptr, nullptr, &tap, &keys));
    sessionIdle(tap, 0);
    parts.model.start();

    beat(parts, 75 * 60);  // an hour and a quarter at the computer, not a key read
    EXPECT_EQ(tap.backend(), platform::InputTap::Backend::none);
    EXPECT_FALSE(parts.permissions.isListening());
    store.publishPending();
    EXPECT_GE(store.today().usageSeconds(), 74 * 60);
    const double worked = parts.session.tiredness().level();
    EXPECT_GE(worked, 1.0);
    EXPECT_GE(posted(QStringLiteral("break")), 1);

    // Away: the session's idle time grows, and so does the rest.
    sessionIdle(tap, 600);
    beat(parts, 10 * 60);
    EXPECT_LT(parts.session.tiredness().level(), worked);
}

#include "IdleFromTheSessionTest.moc"

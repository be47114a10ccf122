// What a minute of idling in the tray costs the program, with its watchers running.
#include "e2e/SystemServices.h"
#include "support/StatusNotifierWatcher.h"

#include <QElapsedTimer>

#include <cstdio>
#include <unistd.h>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// CPU time the process has used, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(::sysconf(_SC_CLK_TCK));
}

} // namespace

TEST_F(DeviceWatchTest, AMinuteIdleInTheTrayCostsUnderHalfAPercentOfACore)
{
    testsupport::StatusNotifierWatcher tray;  // a desktop with a tray: closing the window really closes it
    start();
    ASSERT_TRUE(waitUntil([&] { return lowestSaved() == 90; }, 20s));
    Screen screen(xvfb.display());
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(QStringLiteral("Vantel")); }));
    screen.closeWindow(QStringLiteral("Vantel"));  // in the tray, as it spends most of the day
    ASSERT_TRUE(waitUntil([&] { return !screen.windowShown(QStringLiteral("Vantel")); }));
    // Settled after start: what is measured is the idle cost.
    QElapsedTimer settle;
    settle.start();
    waitUntil([&] { return settle.elapsed() >= 5000; }, 6s);

    const double before = cpuSeconds(app.processId());
    QElapsedTimer window;
    window.start();
    waitUntil([&] { return window.elapsed() >= 60000; }, 61s);
    const double used = cpuSeconds(app.processId()) - before;
    const double percent = used / (double(window.elapsed()) / 1000.0) * 100.0;
    std::printf("idle CPU over %.1f s: %.3f %% (%.3f s)\n", double(window.elapsed()) / 1000.0, percent, used);
    RecordProperty("idleCpuPercent", QString::number(percent, 'f', 3).toStdString());
    EXPECT_GE(before, 0);
    EXPECT_LT(percent, 0.5);
}


#include "MascotProbe.h"

#include <QElapsedTimer>

#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>

// What an 88-point mascot costs in a focused window, measured from /proc over a minute at rest and
// over a stretch of acts; a paused one must cost next to nothing.
namespace {

double waitSeconds(double seconds)
{
    QElapsedTimer clock;
    clock.start();
    testsupport::waitUntil([&] { return clock.elapsed() >= seconds * 1000; }, std::chrono::milliseconds(qint64(seconds * 1000) + 5000));
    return clock.elapsed() / 1000.0;
}

} // namespace

TEST(MascotCost, IdleActingAndPausedShares)
{
    testsupport::Xvfb server;
    VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_NE(dpy, nullptr);
    MascotProbe probe(server.display());
    ASSERT_TRUE(probe.started());
    XSetInputFocus(dpy, Window(probe.window()), RevertToParent, CurrentTime);
    XFlush(dpy);
    ASSERT_TRUE(testsupport::waitUntil([&] { return probe.running(); }));
    waitSeconds(45);  // past the start's entrance and its 40 s of showing off

    double before = probe.cpuSeconds();
    double wall = waitSeconds(60);
    const double idle = (probe.cpuSeconds() - before) / wall * 100;

    before = probe.cpuSeconds();
    QElapsedTimer acting;
    acting.start();
    for (const char* act : {"bounce", "twirl", "jelly", "pogo", "boing", "headbang", "cartwheel", "zoomies"}) {
        probe.act(QString::fromLatin1(act));
        waitSeconds(3.5);
    }
    const double acts = (probe.cpuSeconds() - before) / (acting.elapsed() / 1000.0) * 100;

    const int screen = DefaultScreen(dpy);
    const Window other = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(dpy, other);
    XSetInputFocus(dpy, other, RevertToParent, CurrentTime);
    XFlush(dpy);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !probe.running(); }));
    // It still plays to its end the act it had begun, one it picked itself maybe just after the last
    // one asked for; the longest lasts 14 s. From the second it has drawn nothing, it must stay still.
    quint64 frames = probe.frames();
    for (int second = 0; second < 16; ++second) {
        waitSeconds(1);
        const quint64 now = probe.frames();
        if (now == frames)
            break;
        frames = now;
    }
    before = probe.cpuSeconds();
    wall = waitSeconds(20);
    const double paused = (probe.cpuSeconds() - before) / wall * 100;

    std::printf("mascot cost: idle %.2f %%, acting %.2f %%, paused %.2f %% of one core\n", idle, acts, paused);
    RecordProperty("idlePercent", std::to_string(idle));
    RecordProperty("actingPercent", std::to_string(acts));
    RecordProperty("pausedPercent", std::to_string(paused));
    // The shares at rest and while acting are reported, not asserted: they depend on the machine and
    // on how often the mascot chooses to act. A paused mascot must do nothing at all.
    EXPECT_LT(paused, 0.5);
    EXPECT_EQ(probe.frames(), frames);
    XCloseDisplay(dpy);
}

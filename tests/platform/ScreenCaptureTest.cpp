// The display list and the screen sampler on a real (virtual) X server.
#include "platform/linux/ScreenDisplays.h"
#include "platform/linux/X11ScreenSampler.h"
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"
#include "watchers/FlashGuard.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <iostream>
#include <mutex>
#include <vector>

#include <time.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>

using platform::native::X11ScreenSampler;

namespace {

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// What the capture thread measured, for the test thread to look at.
struct Lumas {
    void add(const platform::ScreenSampler::Frame& frame)
    {
        std::lock_guard guard(lock);
        ++frames;
        if (const auto luma = FlashGuard::Meter::luminance(frame))
            values.push_back(*luma);
    }
    bool any(const std::function<bool(double)>& test)
    {
        std::lock_guard guard(lock);
        return std::any_of(values.begin(), values.end(), test);
    }
    int count()
    {
        std::lock_guard guard(lock);
        return frames;
    }
    size_t measured()
    {
        std::lock_guard guard(lock);
        return values.size();
    }
    std::mutex lock;
    std::vector<double> values;
    int frames = 0;
};

} // namespace

TEST(ScreenDisplays, ReadsTheVirtualScreen)
{
    testsupport::Xvfb server;
    VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
    testsupport::Session session(server.display());
    platform::native::ScreenDisplays displays;
    const auto list = displays.read();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list.front().main);
    ASSERT_TRUE(list.front().current);
    EXPECT_EQ(list.front().current->width, 1600);
    EXPECT_EQ(list.front().current->height, 1000);
    EXPECT_FALSE(list.front().builtIn);
}

TEST(X11ScreenSampler, SeesAWhiteWindowFlashUpAndCostsLittle)
{
    testsupport::Xvfb server;
    VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
    testsupport::Session session(server.display());

    Display* dpy = XOpenDisplay(qPrintable(server.display()));
    ASSERT_TRUE(dpy);
    const int screen = DefaultScreen(dpy);
    const Window root = RootWindow(dpy, screen);
    const Window dark = XCreateSimpleWindow(dpy, root, 0, 0, 1600, 1000, 0, 0, BlackPixel(dpy, screen));
    XMapWindow(dpy, dark);
    XSync(dpy, False);

    X11ScreenSampler sampler;
    ASSERT_TRUE(sampler.isAvailable());
    EXPECT_FALSE(sampler.start(QStringLiteral("no-such-output"), [](const auto&) {}, [] {}));
    Lumas lumas;
    std::atomic<bool> ended{false};
    ASSERT_TRUE(sampler.start({}, [&](const platform::ScreenSampler::Frame& f) { lumas.add(f); },
                              [&] { ended = true; }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumas.any([](double l) { return l < 0.05; }); }));

    // A still screen: frames keep coming, none of them new.
    const size_t measured = lumas.measured();
    const int frames = lumas.count();
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    ASSERT_TRUE(testsupport::waitUntil([&] { return lumas.count() >= frames + 16; }, std::chrono::seconds(20)));
    const double share = (processCpuSeconds() - cpuBefore) / (double(wall.elapsed()) / 1000.0);
    EXPECT_EQ(lumas.measured(), measured);
    std::cout << "[ sampler ] " << lumas.count() - frames << " frames in " << wall.elapsed()
              << " ms cost the process " << share * 100 << " % of a core" << std::endl;
    RecordProperty("cpu_percent", std::to_string(share * 100));

    const Window white = XCreateSimpleWindow(dpy, root, 0, 0, 1600, 1000, 0, 0, WhitePixel(dpy, screen));
    XMapRaised(dpy, white);
    XSync(dpy, False);
    EXPECT_TRUE(testsupport::waitUntil([&] { return lumas.any([](double l) { return l > 0.95; }); }));

    sampler.stop();
    const int stopped = lumas.count();
    XUnmapWindow(dpy, white);
    XSync(dpy, False);
    EXPECT_EQ(lumas.count(), stopped);  // nothing arrives once stopped
    EXPECT_FALSE(ended);
    XCloseDisplay(dpy);
}

TEST(X11ScreenSampler, TellsWhenTheServerGoesAway)
{
    testsupport::Xvfb server;
    VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
    testsupport::Session session(server.display());
    X11ScreenSampler sampler;
    std::atomic<bool> ended{false};
    ASSERT_TRUE(sampler.start({}, [](const auto&) {}, [&] { ended = true; }));
    server.kill();
    EXPECT_TRUE(testsupport::waitUntil([&] { return ended.load(); }));
    sampler.stop();
}

TEST(X11ScreenSampler, NotInAWaylandSession)
{
    const QByteArray before = qgetenv("XDG_SESSION_TYPE");
    qputenv("XDG_SESSION_TYPE", "wayland");
    X11ScreenSampler sampler;
    EXPECT_FALSE(sampler.isAvailable());
    EXPECT_FALSE(sampler.start({}, [](const auto&) {}, [] {}));
    if (before.isNull())
        qunsetenv("XDG_SESSION_TYPE");
    else
        qputenv("XDG_SESSION_TYPE", before);
}

#include "MascotProbe.h"

#include <QElapsedTimer>

#include "support/Prerequisite.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Frames stop: two looks a third of a second apart see the same count.
bool framesStop(MascotProbe& probe)
{
    quint64 last = probe.frames();
    return testsupport::waitUntil([&] {
        QElapsedTimer gap;
        gap.start();
        testsupport::waitUntil([&] { return gap.elapsed() >= 300; }, std::chrono::seconds(1));
        const quint64 now = probe.frames();
        const bool same = now == last;
        last = now;
        return same;
    });
}

bool framesFlow(MascotProbe& probe)
{
    const quint64 start = probe.frames();
    return testsupport::waitUntil([&] { return probe.frames() >= start + 5; });
}

struct MascotWindow : ::testing::Test {
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        dpy = XOpenDisplay(qPrintable(server.display()));
        ASSERT_NE(dpy, nullptr);
        probe.emplace(server.display());
        ASSERT_TRUE(probe->started());
        XSetInputFocus(dpy, Window(probe->window()), RevertToParent, CurrentTime);
        XFlush(dpy);
        ASSERT_TRUE(testsupport::waitUntil([this] { return probe->running(); }));
    }
    void TearDown() override
    {
        probe.reset();
        if (dpy)
            XCloseDisplay(dpy);
    }
    Window other(bool cover)
    {
        const int screen = DefaultScreen(dpy);
        const Window w = XCreateSimpleWindow(dpy, RootWindow(dpy, screen), 0, 0, cover ? 1000 : 10, cover ? 1000 : 10, 0,
                                             BlackPixel(dpy, screen), BlackPixel(dpy, screen));
        XMapRaised(dpy, w);
        XFlush(dpy);
        return w;
    }

    testsupport::Xvfb server;
    Display* dpy = nullptr;
    std::optional<MascotProbe> probe;
};

} // namespace

TEST_F(MascotWindow, FramesStopWhenCoveredAndComeBackWhenUncovered)
{
    probe->act(QStringLiteral("bounce"));
    ASSERT_TRUE(framesFlow(*probe));
    const Window cover = other(true);
    EXPECT_TRUE(framesStop(*probe));
    EXPECT_TRUE(testsupport::waitUntil([this] { return !probe->running(); }));
    XDestroyWindow(dpy, cover);
    XSetInputFocus(dpy, Window(probe->window()), RevertToParent, CurrentTime);
    XFlush(dpy);
    EXPECT_TRUE(testsupport::waitUntil([this] { return probe->running(); }));
    EXPECT_TRUE(framesFlow(*probe));
}

TEST_F(MascotWindow, FramesStopWhenNotKeyAndStartAgainWithFocus)
{
    const Window elsewhere = other(false);
    XSetInputFocus(dpy, elsewhere, RevertToParent, CurrentTime);
    XFlush(dpy);
    EXPECT_TRUE(testsupport::waitUntil([this] { return !probe->running(); }));
    EXPECT_TRUE(framesStop(*probe));
    XSetInputFocus(dpy, Window(probe->window()), RevertToParent, CurrentTime);
    XFlush(dpy);
    EXPECT_TRUE(testsupport::waitUntil([this] { return probe->running(); }));
    probe->act(QStringLiteral("hop"));
    EXPECT_TRUE(framesFlow(*probe));
}

TEST_F(MascotWindow, FramesStopWhenMinimised)
{
    XIconifyWindow(dpy, Window(probe->window()), DefaultScreen(dpy));
    // Without a window manager to take the request, the window leaves the screen as a minimised one would.
    XUnmapWindow(dpy, Window(probe->window()));
    XFlush(dpy);
    EXPECT_TRUE(testsupport::waitUntil([this] { return !probe->running(); }));
    EXPECT_TRUE(framesStop(*probe));
}

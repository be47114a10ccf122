// Visits in the real panel on a private X server: the probe program shows them with the X11 backend,
// the test clicks with XTEST and sees where each click lands, and reads the input shape back.
#include "platform/linux/X11VisitorWindow.h"
#include "support/Prerequisite.h"
#include "support/ProbeProcess.h"
#include "support/WaitUntil.h"
#include "ui/Chime.h"

#include <QProcess>

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace visitordesktoptest {

using platform::native::X11VisitorWindow;
using testsupport::waitUntil;

// The probe program, its answers kept line by line.
using Probe = testsupport::ProbeProcess;

// A panel that went away is no failure of a request about it: its map state reads -1.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// A window filling the screen under the visits, and the probe over it.
class VisitorDesktop : public testing::Test {
protected:
    VisitorDesktop() : server(QStringLiteral("1440x875")) {}
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        dpy = XOpenDisplay(server.display().toLocal8Bit().constData());
        ASSERT_TRUE(dpy);
        XSetErrorHandler(&ignoreErrors);
        int event = 0, error = 0, major = 0, minor = 0;
        VANTEL_REQUIRE(XTestQueryExtension(dpy, &event, &error, &major, &minor), "the X server has no XTEST");
        below = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1440, 875, 0, 0, 0);
        XSelectInput(dpy, below, ButtonPressMask);
        XMapRaised(dpy, below);
        XSync(dpy, False);
        probe.emplace(QStringLiteral(VISITOR_PROBE), server.display());
        ASSERT_TRUE(probe->running());
    }
    void TearDown() override
    {
        probe.reset();
        if (dpy)
            XCloseDisplay(dpy);
    }

    struct Shown {
        Window window = 0;
        QRect geometry;  // as the probe placed it
    };
    Shown show(const QByteArray& what)
    {
        const QList<QByteArray> answer = probe->ask("show " + what, "shown").split(' ');
        if (answer.size() != 5)
            return {};
        const Shown shown{Window(answer[0].toULong()),
                          QRect(answer[1].toInt(), answer[2].toInt(), answer[3].toInt(), answer[4].toInt())};
        waitUntil([&] { return mapState(shown.window) == IsViewable; }, std::chrono::seconds(10));
        return shown;
    }
    int mapState(Window window)
    {
        XWindowAttributes attributes{};
        XSync(dpy, False);
        return XGetWindowAttributes(dpy, window, &attributes) ? attributes.map_state : -1;
    }
    // Where the X server has the window, on the screen.
    QRect onScreen(Window window)
    {
        XWindowAttributes attributes{};
        Window child = 0;
        int x = 0, y = 0;
        if (!XGetWindowAttributes(dpy, window, &attributes) ||
            !XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &x, &y, &child))
            return {};
        return {x, y, attributes.width, attributes.height};
    }
    QList<QRect> shape(Window window)
    {
        XSync(dpy, False);
        return X11VisitorWindow::inputShape(dpy, window);
    }
    // Clicks at a point of the screen; true when the window below took the click.
    bool clickReachesBelow(QPoint at)
    {
        XTestFakeMotionEvent(dpy, -1, at.x(), at.y(), CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
        bool took = false;
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            took = took || (event.type == ButtonPress && event.xbutton.window == below);
        }
        return took;
    }
    bool coinPlayed() { return probe->ask("played", "played").split(',').contains(QByteArray::number(int(Chime::coin))); }

    testsupport::Xvfb server;
    Display* dpy = nullptr;
    Window below = 0;
    std::optional<Probe> probe;
};

TEST_F(VisitorDesktop, ClicksPassOutsideTheCatchBoxAndOneOnTheVisitorCatchesItOnce)
{
    const Shown shown = show("bottomRight");
    ASSERT_NE(shown.window, 0UL);
    EXPECT_EQ(shown.geometry, QRect(1060, 619, 380, 250));
    EXPECT_EQ(onScreen(shown.window), shown.geometry);

    // Arriving: the whole panel lets clicks through.
    EXPECT_EQ(shape(shown.window), QList<QRect>{});
    EXPECT_TRUE(clickReachesBelow(shown.geometry.center()));

    // Standing, a second in: the catch box alone takes clicks.
    probe->ask("at 1000", "at");
    const QRect box(263, 157, 82, 93);
    ASSERT_TRUE(waitUntil([&] { return shape(shown.window) == QList<QRect>{box}; }, std::chrono::seconds(5)))
        << shape(shown.window).size();
    const QPoint onVisitor = shown.geometry.topLeft() + box.center();
    EXPECT_TRUE(clickReachesBelow(shown.geometry.topLeft() + QPoint(20, 200)));
    EXPECT_TRUE(clickReachesBelow(shown.geometry.topLeft() + QPoint(box.left() - 2, box.center().y())));
    EXPECT_EQ(probe->said("caught h1"), 0);

    EXPECT_FALSE(clickReachesBelow(onVisitor));
    ASSERT_TRUE(probe->waitFor("caught h1"));
    // Caught: click-through again at once, and the coin waits for the server.
    EXPECT_TRUE(waitUntil([&] { return shape(shown.window).isEmpty(); }, std::chrono::seconds(5)));
    EXPECT_TRUE(clickReachesBelow(onVisitor));
    EXPECT_FALSE(coinPlayed());
    probe->ask("pay", "paid");
    EXPECT_TRUE(coinPlayed());
    EXPECT_EQ(probe->said("caught h1"), 1);

    // Over by itself: `done` once, and the panel gone from the screen.
    ASSERT_TRUE(probe->waitFor("done h1"));
    EXPECT_TRUE(waitUntil([&] { return mapState(shown.window) != IsViewable; }, std::chrono::seconds(5)));
    probe->ask("played", "played");
    EXPECT_EQ(probe->said("done h1"), 1);
    EXPECT_EQ(probe->said("caught h1"), 1);
}

TEST_F(VisitorDesktop, PlacedOnTheScreenAndEndedOnceAlsoWhenSomeoneElseHidIt)
{
    const struct {
        QByteArray what;
        QRect where;
    } cases[] = {
        {"left fallIn", QRect(0, 6, 380, 557)},  // reaching up to the top: 556.5 tall
        {"top wink", QRect(530, 6, 380, 250)},
    };
    QList<Window> windows;
    for (const auto& c : cases) {
        const Shown shown = show(c.what);
        ASSERT_NE(shown.window, 0UL) << c.what.constData();
        EXPECT_EQ(shown.geometry, c.where) << c.what.constData();
        EXPECT_EQ(onScreen(shown.window), c.where) << c.what.constData();
        windows.append(shown.window);
    }
    // Another client unmaps the short visit's panel; the visit still ends, once, and the longer
    // one goes on.
    XUnmapWindow(dpy, windows.last());
    XSync(dpy, False);
    ASSERT_TRUE(probe->waitFor("done h2"));
    probe->ask("played", "played");
    EXPECT_EQ(probe->said("done h2"), 1);
    EXPECT_EQ(probe->said("done h1"), 0);
    EXPECT_EQ(mapState(windows.first()), IsViewable);
}

TEST_F(VisitorDesktop, PreviewsAndFreeHellosLetEveryClickThrough)
{
    const QPoint box = QRect(263, 157, 82, 93).center();
    for (const QByteArray what : {"bottomRight wink preview", "bottomRight wink free"}) {
        const Shown shown = show(what);
        ASSERT_NE(shown.window, 0UL) << what.constData();
        probe->ask("at 1000", "at");
        EXPECT_EQ(shape(shown.window), QList<QRect>{}) << what.constData();
        EXPECT_TRUE(clickReachesBelow(shown.geometry.topLeft() + box)) << what.constData();
    }
    probe->ask("played", "played");
    EXPECT_EQ(probe->said("caught h1"), 0);
}

} // namespace visitordesktoptest

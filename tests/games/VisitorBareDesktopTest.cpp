// A visit on a desktop without a compositing manager, as openbox, i3 or a virtual machine run
// one: the probe shows the real panel on a private X server under openbox, and the test reads the
// screen back. Where nothing blends, the panel is cut to what it draws; a compositor taking over
// (or leaving) while it is shown is followed.
#include "support/Prerequisite.h"
#include "support/ProbeProcess.h"
#include "support/TestEnvironment.h"
#include "support/WaitUntil.h"
#include "support/WindowManager.h"

#include <QDir>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace visitorbaredesktoptest {

using testsupport::waitUntil;

constexpr unsigned long desktopColour = 0x2f6f8f;  // the root window's plain background

class VisitorBareDesktop : public testing::Test {
protected:
    VisitorBareDesktop() : server(QStringLiteral("1366x768")) {}
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        dpy = XOpenDisplay(server.display().toLocal8Bit().constData());
        ASSERT_TRUE(dpy);
        wm.emplace(server.display());
        VANTEL_REQUIRE(wm->started(), "openbox is not installed");
        ASSERT_TRUE(waitUntil([&] { return owned("WM_S0"); }));
        // Openbox leaves the root window's background alone: a plain colour stands for the desktop.
        const Window root = DefaultRootWindow(dpy);
        XSetWindowBackground(dpy, root, desktopColour);
        XClearWindow(dpy, root);
        XSync(dpy, False);
    }
    void TearDown() override
    {
        probe.reset();
        wm.reset();
        if (dpy)
            XCloseDisplay(dpy);
    }
    bool owned(const char* selection)
    {
        XSync(dpy, False);
        return XGetSelectionOwner(dpy, XInternAtom(dpy, selection, False)) != None;
    }
    // Plays a compositing manager as far as the app can tell: the owner of _NET_WM_CM_S0.
    Window announceCompositor()
    {
        const Window owner = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(dpy, XInternAtom(dpy, "_NET_WM_CM_S0", False), owner, CurrentTime);
        XSync(dpy, False);
        return owner;
    }
    struct Shown {
        Window window = 0;
        QRect geometry;
    };
    Shown show(const QByteArray& what)
    {
        probe.emplace(QStringLiteral(VISITOR_PROBE), server.display());
        if (!probe->running())
            return {};
        const QList<QByteArray> answer = probe->ask("show " + what, "shown").split(' ');
        if (answer.size() != 5)
            return {};
        const Shown shown{Window(answer[0].toULong()),
                          QRect(answer[1].toInt(), answer[2].toInt(), answer[3].toInt(), answer[4].toInt())};
        waitUntil([&] {
            XWindowAttributes attributes{};
            XSync(dpy, False);
            return XGetWindowAttributes(dpy, shown.window, &attributes) && attributes.map_state == IsViewable;
        }, std::chrono::seconds(10));
        return shown;
    }
    // The window's own bounding shape: one rectangle of its size when it has none.
    QList<QRect> boundingShape(Window window)
    {
        XSync(dpy, False);
        int count = 0, ordering = 0;
        XRectangle* rects = XShapeGetRectangles(dpy, window, ShapeBounding, &count, &ordering);
        QList<QRect> result;
        for (int i = 0; i < count; ++i)
            result.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
        if (rects)
            XFree(rects);
        return result;
    }
    QImage screen()
    {
        XSync(dpy, False);
        const int width = DisplayWidth(dpy, DefaultScreen(dpy));
        const int height = DisplayHeight(dpy, DefaultScreen(dpy));
        XImage* shot = XGetImage(dpy, DefaultRootWindow(dpy), 0, 0, unsigned(width), unsigned(height), AllPlanes,
                                 ZPixmap);
        if (!shot)
            return {};
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, QRgb(0xff000000u | (XGetPixel(shot, x, y) & 0xffffffu)));
        XDestroyImage(shot);
        return image;
    }
    struct Count {
        int desktop = 0, black = 0, drawn = 0;
    };
    static Count count(const QImage& image, const QRect& area)
    {
        Count c;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y) & 0xffffffu;
                if (pixel == desktopColour)
                    ++c.desktop;
                else if (pixel == 0)
                    ++c.black;
                else
                    ++c.drawn;
            }
        return c;
    }
    // The panel's pixels once the standing visitor and its bubble are on the screen.
    QImage settled(const QRect& panel)
    {
        QImage image;
        waitUntil([&] {
            image = screen();
            return count(image, panel).drawn > 2000;
        }, std::chrono::seconds(10));
        return image;
    }

    testsupport::Xvfb server;
    Display* dpy = nullptr;
    std::optional<testsupport::WindowManager> wm;
    std::optional<testsupport::ProbeProcess> probe;
};

TEST_F(VisitorBareDesktop, WithoutACompositorTheDesktopShowsAroundTheFigureAndTheBubble)
{
    ASSERT_FALSE(owned("_NET_WM_CM_S0"));
    const Shown shown = show("bottomRight");
    ASSERT_NE(shown.window, 0UL);
    probe->ask("at 1500", "at");  // standing, the bubble out
    const QImage image = settled(shown.geometry);
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(QDir(testsupport::TestEnvironment::galleryFolder())
                               .filePath(QStringLiteral("visitor-openbox-no-compositor-1366x768.png"))));

    const Count c = count(image, shown.geometry);
    const int area = shown.geometry.width() * shown.geometry.height();
    EXPECT_GT(c.drawn, area / 20) << "the figure and the bubble are drawn";
    EXPECT_GT(c.desktop, area / 3) << "the desktop shows through";
    EXPECT_LT(c.black, area / 200) << "no black box: " << c.black << " black pixels";
    // The panel's corners, well away from the figure and the bubble, are the desktop.
    const QRect g = shown.geometry;
    for (const QPoint corner : {g.topLeft() + QPoint(3, 3), g.bottomLeft() + QPoint(3, -3)})
        EXPECT_EQ(image.pixel(corner) & 0xffffffu, desktopColour) << corner.x() << "," << corner.y();
    EXPECT_GT(boundingShape(shown.window).size(), 1);
}

TEST_F(VisitorBareDesktop, WithACompositorThePanelKeepsItsWholeRectangleAndACompositorLeavingIsFollowed)
{
    const Window compositor = announceCompositor();
    const Shown shown = show("bottomRight");
    ASSERT_NE(shown.window, 0UL);
    probe->ask("at 1500", "at");
    settled(shown.geometry);
    EXPECT_EQ(boundingShape(shown.window), QList<QRect>{QRect(QPoint(), shown.geometry.size())});

    // The compositor ends while the visitor stands: from the next frame on, the panel is cut.
    XDestroyWindow(dpy, compositor);
    XSync(dpy, False);
    probe->ask("at 1600", "at");
    EXPECT_TRUE(waitUntil([&] { return boundingShape(shown.window).size() > 1; }, std::chrono::seconds(5)));
    // And one that starts again takes the cut away.
    announceCompositor();
    probe->ask("at 1700", "at");
    EXPECT_TRUE(waitUntil([&] { return boundingShape(shown.window).size() == 1; }, std::chrono::seconds(5)));
}

} // namespace visitorbaredesktoptest

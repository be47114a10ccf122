#include "platform/linux/X11VisitorWindow.h"
#include "support/Prerequisite.h"

#include <gtest/gtest.h>

#include <optional>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using platform::native::X11VisitorWindow;

// A window under the visitor's panel and the panel over it, on a private X server; clicks are made
// with XTEST and land where the server sends them.
class X11VisitorWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        dpy = XOpenDisplay(server.display().toLocal8Bit().constData());
        ASSERT_TRUE(dpy);
        below = window(0, 0, 800, 600);
        panel = window(400, 300, 380, 250);
    }
    void TearDown() override
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    Window window(int x, int y, unsigned w, unsigned h)
    {
        const Window made = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), x, y, w, h, 0, 0, 0);
        XSelectInput(dpy, made, ButtonPressMask);
        XMapRaised(dpy, made);
        XSync(dpy, False);
        return made;
    }
    // The window that took a click at a point of the screen.
    std::optional<Window> clickAt(int x, int y)
    {
        XTestFakeMotionEvent(dpy, -1, x, y, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        XSync(dpy, False);
        std::optional<Window> took;
        while (XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == ButtonPress)
                took = event.xbutton.window;
        }
        return took;
    }

    testsupport::Xvfb server;
    Display* dpy = nullptr;
    Window below = 0, panel = 0;
};

TEST_F(X11VisitorWindowTest, ClicksGoThroughExceptOnTheCatchBox)
{
    EXPECT_EQ(clickAt(500, 400), panel);  // a window without an input shape takes every click

    X11VisitorWindow::setInputShape(dpy, panel, {});
    EXPECT_EQ(X11VisitorWindow::inputShape(dpy, panel), QList<QRect>{});
    EXPECT_EQ(clickAt(500, 400), below);

    const QRect box(263, 157, 82, 93);
    X11VisitorWindow::setInputShape(dpy, panel, {box});
    EXPECT_EQ(X11VisitorWindow::inputShape(dpy, panel), QList<QRect>{box});
    EXPECT_EQ(clickAt(400 + 300, 300 + 200), panel);
    EXPECT_EQ(clickAt(400 + 100, 300 + 200), below);

    X11VisitorWindow::setInputShape(dpy, panel, {});
    EXPECT_EQ(clickAt(400 + 300, 300 + 200), below);
}

TEST_F(X11VisitorWindowTest, AnUnmappedWindowIsMarkedToStayAside)
{
    const Window fresh = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 10, 10, 0, 0, 0);
    X11VisitorWindow::keepAside(dpy, fresh);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(dpy, fresh, XInternAtom(dpy, "_NET_WM_STATE", False), 0, 16, False, AnyPropertyType, &type,
                       &format, &count, &after, &data);
    QStringList names;
    for (unsigned long i = 0; i < count; ++i) {
        char* name = XGetAtomName(dpy, reinterpret_cast<Atom*>(data)[i]);
        names.append(QString::fromLatin1(name));
        XFree(name);
    }
    if (data)
        XFree(data);
    EXPECT_EQ(names, (QStringList{"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_STICKY", "_NET_WM_STATE_SKIP_TASKBAR",
                                  "_NET_WM_STATE_SKIP_PAGER"}));
}

TEST(X11VisitorWindow, NoVisitsWithoutAnXDisplay)
{
    // The tests run on the offscreen platform: no X display to place a visit on.
    EXPECT_FALSE(X11VisitorWindow().isAvailable());
}

} // namespace

#include "platform/linux/X11TrayLook.h"
#include "support/Prerequisite.h"

#include <gtest/gtest.h>

#include <optional>

// Last: the X headers define names that Qt uses.
#include "support/Xvfb.h"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A private X server as the session's display, and a connection of the test's own playing the tray.
class X11TrayLookTest : public testing::Test {
protected:
    void SetUp() override
    {
        VANTEL_REQUIRE(server.isRunning(), "Xvfb could not be started");
        session.emplace(server.display());
        dpy = XOpenDisplay(server.display().toLocal8Bit().constData());
        ASSERT_TRUE(dpy);
    }
    void TearDown() override
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    // The root window painted in one colour, as a panel's background would show beside an icon.
    void paintScreen(unsigned long rgb)
    {
        XSetWindowBackground(dpy, DefaultRootWindow(dpy), rgb);
        XClearWindow(dpy, DefaultRootWindow(dpy));
        XSync(dpy, False);
    }
    // Takes the tray selection, naming the colours a tray may ask icons to be drawn in.
    void becomeTray(std::optional<QColor> normal)
    {
        const Window tray = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0);
        if (normal) {
            unsigned long colors[12] = {};
            colors[0] = normal->red() * 257u;
            colors[1] = normal->green() * 257u;
            colors[2] = normal->blue() * 257u;
            XChangeProperty(dpy, tray, XInternAtom(dpy, "_NET_SYSTEM_TRAY_COLORS", False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<unsigned char*>(colors), 12);
        }
        XSetSelectionOwner(dpy, XInternAtom(dpy, "_NET_SYSTEM_TRAY_S0", False), tray, CurrentTime);
        XSync(dpy, False);
    }

    testsupport::Xvfb server;
    std::optional<testsupport::Session> session;
    Display* dpy = nullptr;
};

TEST_F(X11TrayLookTest, ReadsTheColourATrayAsksForAndTheBackgroundBesideTheIcon)
{
    const platform::native::X11TrayLook look(QStringLiteral("openbox"));
    const QRect icon(200, 0, 22, 22);
    paintScreen(0x303030);
    EXPECT_EQ(look.read(icon).ink, std::nullopt);  // no tray at all
    EXPECT_EQ(look.read(icon).background, QColor(0x30, 0x30, 0x30));

    becomeTray(std::nullopt);
    paintScreen(0xEEEEEE);
    EXPECT_EQ(look.read(icon).ink, std::nullopt);  // a tray that names no colour
    EXPECT_EQ(look.read(icon).background, QColor(0xEE, 0xEE, 0xEE));

    becomeTray(QColor(0xDD, 0xEE, 0xFF));
    EXPECT_EQ(look.read(icon).ink, QColor(0xDD, 0xEE, 0xFF));
    // Where the tray gives no place for the icon, nothing is known of what lies behind it.
    EXPECT_EQ(look.read(QRect()).background, std::nullopt);
}

TEST_F(X11TrayLookTest, GnomeShellsBarIsDarkWhereTheHostTellsNothing)
{
    EXPECT_EQ(platform::native::X11TrayLook(QStringLiteral("ubuntu:GNOME")).read(QRect()).background, QColor(Qt::black));
    EXPECT_EQ(platform::native::X11TrayLook(QStringLiteral("KDE")).read(QRect()).background, std::nullopt);
}

} // namespace

#include "e2e/ReadableApp.h"

#include "support/Prerequisite.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace e2e {

void ReadableApp::SetUp()
{
    OneApp::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    VANTEL_REQUIRE(!AccessibilityBus::launcher().isEmpty(), "at-spi-bus-launcher is not installed");
    a11y.emplace(home.environment());
    ASSERT_TRUE(a11y->isConnected()) << "the accessibility bus did not start";
    pointer = XOpenDisplay(xvfb.display().toLocal8Bit().constData());
    ASSERT_TRUE(pointer);
}

void ReadableApp::TearDown()
{
    OneApp::TearDown();
    a11y.reset();
    if (pointer)
        XCloseDisplay(pointer);
    pointer = nullptr;
}

void ReadableApp::click(QPoint at)
{
    XTestFakeMotionEvent(pointer, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(pointer, 1, True, CurrentTime);
    XTestFakeButtonEvent(pointer, 1, False, CurrentTime);
    XSync(pointer, False);
}

} // namespace e2e

#include "e2e/RunningApp.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString windowTitle = QStringLiteral("Vantel");

// The real program on a laptop-sized private display.
class DashboardWindowTest : public OneApp {
protected:
    DashboardWindowTest() : OneApp(QStringLiteral("1366x768")) {}
};

TEST_F(DashboardWindowTest, OnAScreenShorterThanItsMinimumTheWindowKeepsElevenEightyByEightForty)
{
    launch(home.environment(), {QStringLiteral("--tab"), QStringLiteral("keys")});
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    EXPECT_TRUE(waitUntil([&] { return screen.windowSize(windowTitle) == QSize(1180, 840); }))
        << screen.windowSize(windowTitle).width() << "x" << screen.windowSize(windowTitle).height();
}

TEST_F(DashboardWindowTest, AWaylandSessionWithAnXServerStillRunsOnIt)
{
    QProcessEnvironment environment = home.environment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("vantel-test-no-such-wayland"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    launch(environment);
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    EXPECT_EQ(app.state(), QProcess::Running);
}

} // namespace

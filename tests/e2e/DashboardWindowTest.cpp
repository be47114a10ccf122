#include "e2e/RunningApp.h"

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString windowTitle = QStringLiteral("Vantel");

// The real program on a laptop-sized private display.
class DashboardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(xvfb.isRunning()) << "Xvfb did not start";
        ASSERT_TRUE(screen.isOpen());
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(3000);
        }
    }
    void start(QProcessEnvironment environment, const QStringList& arguments = {})
    {
        app.setProcessEnvironment(environment);
        testsupport::endWithThisProcess(app);
        app.start(binary(), arguments);
        ASSERT_TRUE(app.waitForStarted(5000));
    }

    testsupport::Xvfb xvfb{QStringLiteral("1366x768")};
    Screen screen{xvfb.display()};
    Home home{xvfb.display()};
    QProcess app;
};

TEST_F(DashboardWindowTest, OnAScreenShorterThanItsMinimumTheWindowKeepsElevenEightyByEightForty)
{
    start(home.environment(), {QStringLiteral("--tab"), QStringLiteral("keys")});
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
    start(environment);
    EXPECT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    EXPECT_EQ(app.state(), QProcess::Running);
}

} // namespace

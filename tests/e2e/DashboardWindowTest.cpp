#include "e2e/RunningApp.h"

#include "support/TestEnvironment.h"
#include "ui/Palette.h"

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

// Where the chosen tab starts: the widest run of the accent colour on the window's left side,
// which only the selected tab's underline draws.
int selectedPillLeft(const QImage& window)
{
    const QRgb accent = 0xFF000000 | Palette::mint().accent.light;
    int bestLeft = -1, bestLength = 0;
    for (int y = 0; y < window.height(); ++y) {
        int run = 0;
        for (int x = 0; x < std::min(window.width(), 420); ++x) {
            run = window.pixel(x, y) == accent ? run + 1 : 0;
            if (run > bestLength) {
                bestLength = run;
                bestLeft = x - run + 1;
            }
        }
    }
    return bestLength >= 30 ? bestLeft : -1;
}

class TabArgumentTest : public OneApp {};

TEST_F(TabArgumentTest, TheTabArgumentOpensTheWindowOnThatTab)
{
    launch(home.environment(), {QStringLiteral("--tab"), QStringLiteral("keys")});
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    int keysLeft = -1;
    EXPECT_TRUE(waitUntil([&] { return (keysLeft = selectedPillLeft(screen.windowImage(windowTitle))) > 60; }))
        << keysLeft;
    app.kill();
    app.waitForFinished(3000);

    // Without the argument, the activity pill is the one filled, further left.
    Home plain(xvfb.display());
    launch(plain.environment());
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    int activityLeft = -1;
    EXPECT_TRUE(waitUntil([&] {
        activityLeft = selectedPillLeft(screen.windowImage(windowTitle));
        return activityLeft >= 0 && activityLeft < keysLeft;
    })) << activityLeft << " " << keysLeft;
}

TEST_F(TabArgumentTest, TheWholeWindowOnTheTimeTab)
{
    launch(home.environment(), {QStringLiteral("--tab"), QStringLiteral("time")});
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    QImage image;
    EXPECT_TRUE(waitUntil([&] {
        image = screen.windowImage(windowTitle);
        return !image.isNull() && selectedPillLeft(image) > 120;  // the third tab drawn as chosen
    }));
    const QString file = testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/dashboard-window-time-xvfb.png");
    EXPECT_TRUE(image.save(file)) << file.toStdString();
}

} // namespace

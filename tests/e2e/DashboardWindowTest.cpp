#include "e2e/RunningApp.h"

#include "support/TestEnvironment.h"
#include "support/WindowManager.h"
#include "ui/Palette.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>

#include <gtest/gtest.h>

using namespace e2e;

namespace {

const QString windowTitle = QStringLiteral("Vantel");

// The real program on a laptop-sized private display.
class DashboardWindowTest : public OneApp {
protected:
    DashboardWindowTest() : OneApp(QStringLiteral("1366x768")) {}
};

using testsupport::WindowManager;

TEST_F(DashboardWindowTest, UnderAWindowManagerTheTitleBarIsOnTheScreenAndSpaceCopiesNothing)
{
    WindowManager openbox(xvfb.display());
    VANTEL_REQUIRE(openbox.started(), "openbox is not installed");
    ASSERT_TRUE(waitUntil([&] { return screen.windowManagerRuns(); }));
    launch(home.environment(), {QStringLiteral("--tab"), QStringLiteral("keys")});
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    // Placed and fitted: the whole frame, title bar first, lies on the 1366 x 768 screen.
    const QRect screenRect(0, 0, 1366, 768);
    QRect frame;
    EXPECT_TRUE(waitUntil([&] {
        frame = screen.frameGeometry(windowTitle);
        return screenRect.contains(frame) && frame.height() > screen.windowSize(windowTitle).height();
    })) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_GE(frame.top(), 0);
    EXPECT_GT(frame.height(), 600);  // as tall as the screen allows, not shrunk away
    const QString file = testsupport::TestEnvironment::galleryFolder() + QStringLiteral("/dashboard-window-openbox-1366x768.png");
    EXPECT_TRUE(screen.windowImage(windowTitle).save(file));

    // Space and Enter with no control focused press nothing: the day's card is not copied.
    ASSERT_FALSE(screen.clipboardTaken());
    QProcess keys;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), xvfb.display());
    keys.setProcessEnvironment(environment);
    // To the window in front: openbox gave it the focus when it opened.
    keys.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("Return")});
    VANTEL_REQUIRE(keys.waitForStarted(5000), "xdotool is not installed");
    ASSERT_TRUE(keys.waitForFinished(10000));
    // The keys went to the window (the program still runs and shows it), and nothing took the clipboard.
    EXPECT_FALSE(waitUntil([&] { return screen.clipboardTaken(); }, std::chrono::seconds(2)));
    EXPECT_EQ(app.state(), QProcess::Running);
}

// Runs xdotool on a display with these arguments; false when it did not run to its end.
bool xdotool(const QString& display, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    return tool.waitForStarted(5000) && tool.waitForFinished(10000) && tool.exitCode() == 0;
}

// The window's size as the program keeps it in its settings file; invalid while it keeps none.
QSize keptSize(const Home& home)
{
    // The file keeps each value under its type's name.
    const QJsonObject place = home.readJson(QStringLiteral("config/Vantel/defaults.json"))
                                  .value(QStringLiteral("dashboardWindow"))
                                  .toObject()
                                  .value(QStringLiteral("dictionary"))
                                  .toObject();
    const auto number = [&place](const char* key) {
        return place.value(QLatin1String(key)).toObject().value(QStringLiteral("integer")).toInt(-1);
    };
    return {number("width"), number("height")};
}

TEST_F(DashboardWindowTest, TheWindowComesBackWhereItWasLeftAndIsHeldToAScreenThatBecameSmaller)
{
    WindowManager openbox(xvfb.display());
    VANTEL_REQUIRE(openbox.started(), "openbox is not installed");
    ASSERT_TRUE(waitUntil([&] { return screen.windowManagerRuns(); }));
    launch(home.environment());
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    // The first start's place, once the window is fitted into the screen in its frame.
    QRect firstFrame;
    ASSERT_TRUE(waitUntil([&] {
        firstFrame = screen.frameGeometry(windowTitle);
        return QRect(0, 0, 1366, 768).contains(firstFrame) && firstFrame.height() > screen.windowSize(windowTitle).height();
    }));

    // Once the window has kept its first place, moved and resized through the window manager, as
    // a drag of its frame does, then quit.
    ASSERT_TRUE(waitUntil([&] { return keptSize(home) == screen.windowSize(windowTitle); }));
    VANTEL_REQUIRE(xdotool(xvfb.display(), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                            QStringLiteral("^Vantel$"), QStringLiteral("windowsize"), QStringLiteral("900"),
                                            QStringLiteral("560"), QStringLiteral("windowmove"), QStringLiteral("200"),
                                            QStringLiteral("120")}),
                   "xdotool is not installed");
    QRect left;
    ASSERT_TRUE(waitUntil([&] {
        left = screen.frameGeometry(windowTitle);
        // The window's own top left corner at 200, 120, its frame around it.
        return screen.windowSize(windowTitle) == QSize(900, 560) && left.left() < 200 && left.left() > 190
               && left.top() < 120 && left.top() > 80;
    })) << left.x() << "," << left.y() << " " << left.width() << "x" << left.height();
    ASSERT_NE(left, firstFrame);
    const auto kept = [&] { return keptSize(home) == QSize(900, 560); };
    ASSERT_TRUE(waitUntil(kept)) << screen.windowSize(windowTitle).width() << "x" << screen.windowSize(windowTitle).height() << " at " << screen.frameGeometry(windowTitle).y() << QJsonDocument(home.readJson(QStringLiteral("config/Vantel/defaults.json"))).toJson().toStdString();
    ASSERT_TRUE(testsupport::signalChild(app, SIGTERM));
    ASSERT_TRUE(app.waitForFinished(10000));

    // Started again on the same screen: the same size at the same place, frame and all.
    launch(home.environment());
    ASSERT_TRUE(waitUntil([&] { return screen.windowShown(windowTitle); }));
    QRect back;
    EXPECT_TRUE(waitUntil([&] {
        back = screen.frameGeometry(windowTitle);
        return back == left;
    })) << back.x() << "," << back.y() << " " << back.width() << "x" << back.height() << " left at " << left.x() << ","
        << left.y() << " " << left.width() << "x" << left.height();
    EXPECT_EQ(screen.windowSize(windowTitle), QSize(900, 560));
    EXPECT_TRUE(screen.windowImage(windowTitle).save(testsupport::TestEnvironment::galleryFolder() +
                                                     QStringLiteral("/dashboard-window-openbox-restored-900x560.png")));
    ASSERT_TRUE(testsupport::signalChild(app, SIGTERM));
    ASSERT_TRUE(app.waitForFinished(10000));

    // Then on a screen smaller than the place kept, 840 x 560: held to it, the title bar on it,
    // and no larger than it.
    testsupport::Xvfb small(QStringLiteral("840x560"));
    VANTEL_REQUIRE(small.isRunning(), "Xvfb did not start");
    Screen smallScreen(small.display());
    ASSERT_TRUE(smallScreen.isOpen());
    WindowManager smallOpenbox(small.display());
    ASSERT_TRUE(smallOpenbox.started());
    ASSERT_TRUE(waitUntil([&] { return smallScreen.windowManagerRuns(); }));
    QProcessEnvironment there = home.environment();
    there.insert(QStringLiteral("DISPLAY"), small.display());
    launch(there);
    ASSERT_TRUE(waitUntil([&] { return smallScreen.windowShown(windowTitle); }));
    const QRect smallRect(0, 0, 840, 560);
    QRect held;
    EXPECT_TRUE(waitUntil([&] {
        held = smallScreen.frameGeometry(windowTitle);
        return smallRect.contains(held) && held.height() > smallScreen.windowSize(windowTitle).height();
    })) << held.x() << "," << held.y() << " " << held.width() << "x" << held.height();
    EXPECT_LE(smallScreen.windowSize(windowTitle).width(), 840);
    EXPECT_TRUE(smallScreen.windowImage(windowTitle).save(testsupport::TestEnvironment::galleryFolder() +
                                                          QStringLiteral("/dashboard-window-openbox-840x560.png")));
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

#pragma once
#include "support/Prerequisite.h"
#include "support/WaitUntil.h"
#include "support/Xvfb.h"

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using _XDisplay = struct _XDisplay;

namespace e2e {

// A home of its own for the program: XDG folders in a temporary folder, the private display,
// and the session bus of the test.
class Home {
public:
    explicit Home(const QString& display);
    QProcessEnvironment environment() const { return m_env; }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // A JSON file of the program's, read as it is on disk (nothing when missing or unreadable).
    // Reading through the program's own classes would tidy its folder, and with it a save the
    // running program has under way.
    QJsonObject readJson(const QString& relative) const;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
};

// Reads the top-level windows of the display.
class Screen {
public:
    explicit Screen(const QString& display);
    ~Screen();
    bool isOpen() const { return m_display != nullptr; }
    bool windowShown(const QString& title);
    void closeWindow(const QString& title);  // as a window manager's close button does
    QSize windowSize(const QString& title);  // of the shown window; empty when none shows
    QImage windowImage(const QString& title);  // what the shown window draws; null when none shows
    // The shown window's outermost rectangle on the screen: its window manager's frame, if any.
    QRect frameGeometry(const QString& title);
    // The icons the shown window offers the window manager (_NET_WM_ICON), one image a size; and
    // its WM_CLASS, instance then class. Empty when none shows or it sets none.
    QList<QImage> windowIcons(const QString& title);
    QStringList windowClass(const QString& title);
    bool clipboardTaken();     // some program owns the clipboard
    bool windowManagerRuns();  // a window manager has taken the screen

private:
    unsigned long find(const QString& title, bool viewableOnly);
    _XDisplay* m_display = nullptr;
};

using testsupport::waitUntil;
QString binary();

// One run of the real program on its own private X server (of the given screen size), in a home
// of its own; the program is killed at the end if it still runs.
class OneApp : public ::testing::Test {
protected:
    explicit OneApp(const QString& screenSize = QStringLiteral("1600x1000")) : xvfb(screenSize) {}
    void SetUp() override
    {
        VANTEL_REQUIRE(xvfb.isRunning(), "Xvfb did not start");
        ASSERT_TRUE(screen.isOpen());
    }
    void TearDown() override
    {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(3000);
        }
    }
    void launch(const QProcessEnvironment& environment, const QStringList& arguments = {})
    {
        app.setProcessEnvironment(environment);
        testsupport::endWithThisProcess(app);
        app.start(binary(), arguments);
        ASSERT_TRUE(app.waitForStarted(5000));
    }

    testsupport::Xvfb xvfb;
    Screen screen{xvfb.display()};
    Home home{xvfb.display()};
    QProcess app;
};

// Whether the program's key capture runs: its capture thread exists, which it starts only once it
// listens to the display.
bool capturing(const QProcess& program);

} // namespace e2e

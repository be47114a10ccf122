#pragma once
#include "support/WaitUntil.h"
#include "support/Xvfb.h"

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QTemporaryDir>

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

private:
    unsigned long find(const QString& title, bool viewableOnly);
    _XDisplay* m_display = nullptr;
};

using testsupport::waitUntil;
QString binary();

// Whether the program's key capture runs: its capture thread exists, which it starts only once it
// listens to the display.
bool capturing(const QProcess& program);

} // namespace e2e

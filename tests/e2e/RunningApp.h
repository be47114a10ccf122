#pragma once
#include "support/Xvfb.h"

#include <QProcess>
#include <QProcessEnvironment>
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

private:
    unsigned long find(const QString& title, bool viewableOnly);
    _XDisplay* m_display = nullptr;
};

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10));
QString binary();

} // namespace e2e

#pragma once
#include <QProcess>
#include <QString>

namespace testsupport {

// A private X server for tests that need a real display; stopped when destroyed.
class Xvfb {
public:
    Xvfb();
    ~Xvfb();
    bool isRunning() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }  // ":N"

private:
    QProcess m_process;
    QString m_display;
};

} // namespace testsupport

#pragma once
#include <QByteArray>
#include <QProcess>
#include <QString>

namespace testsupport {

// The child is killed when the test process ends, however it ends, so a failing test never leaves
// a server or an app running behind it.
void endWithThisProcess(QProcess& process);

// Sends a signal to the child alone; false when it has already ended. An ended child's id is 0,
// and kill(0, ...) would signal the test's whole process group, the test runner with it.
bool signalChild(const QProcess& process, int signal);

// This process's environment for a program of the test's on that X server: Qt on xcb, no Wayland.
QProcessEnvironment onDisplay(const QString& display);

// A private X server for tests that need a real display, on a free display number; stopped when
// destroyed. It does not reset when its last client leaves, as a desktop session's server never has to.
class Xvfb {
public:
    Xvfb();
    explicit Xvfb(const QString& screenSize);  // "1366x768"
    ~Xvfb();
    bool isRunning() const { return !m_display.isEmpty(); }
    QString display() const { return m_display; }  // ":N"
    void kill();  // ends the server at once, as a crash would; its clients see the connection break

private:
    QProcess m_process;
    QString m_display;
};

// The environment of an X11 session on that server, restored afterwards.
class Session {
public:
    explicit Session(const QString& display);
    ~Session();

private:
    QByteArray m_display, m_type, m_wayland;
};

} // namespace testsupport

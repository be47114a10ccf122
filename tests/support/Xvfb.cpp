#include "support/Xvfb.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xlib.h>

#include <csignal>
#include <sys/prctl.h>

namespace testsupport {

void endWithThisProcess(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool signalChild(const QProcess& process, int signal)
{
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

QProcessEnvironment onDisplay(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

Xvfb::Xvfb() : Xvfb(QStringLiteral("1600x1000")) {}

Xvfb::Xvfb(const QString& screenSize)
{
    endWithThisProcess(m_process);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // -displayfd picks a free display and writes its number once the server listens.
    m_process.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                             QStringLiteral("-screen"), QStringLiteral("0"),
                                             screenSize + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_process.waitForStarted(5000))
        return;
    QElapsedTimer waited;
    waited.start();
    QByteArray out;
    while (!out.contains('\n') && waited.elapsed() < 10000 && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        out += m_process.readAllStandardOutput();
    }
    const QByteArray number = out.trimmed();
    if (number.isEmpty())
        return;
    // Its very first connections may still be refused.
    const QByteArray name = ":" + number;
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (Display* display = XOpenDisplay(name.constData())) {
            XCloseDisplay(display);
            m_display = QString::fromLatin1(name);
            return;
        }
        QThread::msleep(20);
    }
}

void Xvfb::kill()
{
    m_process.kill();
    m_process.waitForFinished(5000);
}

Xvfb::~Xvfb()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

Session::Session(const QString& display)
    : m_display(qgetenv("DISPLAY")), m_type(qgetenv("XDG_SESSION_TYPE")), m_wayland(qgetenv("WAYLAND_DISPLAY"))
{
    qputenv("DISPLAY", display.toLocal8Bit());
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_SESSION_TYPE", "x11");
}

Session::~Session()
{
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("DISPLAY", m_display);
    restore("XDG_SESSION_TYPE", m_type);
    restore("WAYLAND_DISPLAY", m_wayland);
}

} // namespace testsupport

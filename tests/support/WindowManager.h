#pragma once
// Openbox on a private X server, as on a plain desktop without a panel or a compositor of its own;
// ended with the test.
#include "support/Xvfb.h"

#include <QProcess>

namespace testsupport {

class WindowManager {
public:
    explicit WindowManager(const QString& display)
    {
        m_process.setProcessEnvironment(onDisplay(display));
        endWithThisProcess(m_process);
        m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    }
    ~WindowManager()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool started() { return m_process.waitForStarted(5000); }

private:
    QProcess m_process;
};

} // namespace testsupport

#include "MascotProbe.h"

#include "support/WaitUntil.h"
#include "support/Xvfb.h"

#include <QProcessEnvironment>

MascotProbe::MascotProbe(const QString& display)
{
    m_process.setProcessEnvironment(testsupport::onDisplay(display));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(MASCOT_PROBE), {});
    if (!m_process.waitForStarted(10000))
        return;
    testsupport::endWithThisProcess(m_process);
    testsupport::waitUntil([this] { return m_process.canReadLine() || m_process.state() != QProcess::Running; },
                           std::chrono::seconds(20));
    const QByteArray line = m_process.readLine().trimmed();
    if (line.startsWith("window "))
        m_window = line.mid(7).toULong();
}

MascotProbe::~MascotProbe()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000))
        m_process.kill();
}

QByteArray MascotProbe::ask(const QByteArray& command, const QByteArray& answer)
{
    m_process.write(command + '\n');
    QByteArray line;
    testsupport::waitUntil([&] {
        while (m_process.canReadLine()) {
            line = m_process.readLine().trimmed();
            if (line.startsWith(answer + ' '))
                return true;
        }
        return m_process.state() != QProcess::Running;
    });
    return line.mid(answer.size() + 1);
}

quint64 MascotProbe::frames()
{
    return ask("frames", "frames").toULongLong();
}

bool MascotProbe::running()
{
    return ask("running", "running") == "1";
}

double MascotProbe::cpuSeconds()
{
    const QList<QByteArray> parts = ask("cpu", "cpu").split(' ');
    return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : -1;
}

void MascotProbe::act(const QString& name)
{
    m_process.write("act " + name.toLatin1() + '\n');
}

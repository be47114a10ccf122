#include "PulseServer.h"

#include "Eventually.h"

#include <QFile>

#include <csignal>
#include <sys/prctl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
// The server and the recorder die with this process, however it ends.
void endWithThisProcess(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}
} // namespace

PulseServer::PulseServer()
{
    const QString socket = m_folder.filePath(QStringLiteral("native"));
    QFile script(m_folder.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly))
        return;
    script.write(QStringLiteral("load-module module-native-protocol-unix auth-anonymous=1 socket=%1\n"
                                "load-module module-null-sink sink_name=vantel_test format=float32le rate=48000 channels=1\n"
                                "set-default-sink vantel_test\n")
                     .arg(socket)
                     .toUtf8());
    script.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
    env.insert(QStringLiteral("HOME"), m_folder.path());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                    QStringLiteral("--log-level=error"), QStringLiteral("-F"), script.fileName()});
    endWithThisProcess(m_server);
    if (!m_server.waitForStarted(5000))
        return;
    m_running = eventually([&] { return QFile::exists(socket) && streams() >= 0; }, 10000);
    if (m_running)
        qputenv("PULSE_SERVER", address().toUtf8());
}

PulseServer::~PulseServer()
{
    for (QProcess* p : {&m_recorder, &m_server}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(1000);
        }
    }
}

bool PulseServer::record()
{
    endWithThisProcess(m_recorder);
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--server=") + address(), QStringLiteral("--device=vantel_test.monitor"),
                      QStringLiteral("--format=float32le"), QStringLiteral("--rate=48000"),
                      QStringLiteral("--channels=1"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
    if (!m_recorder.waitForStarted(5000))
        return false;
    // The recorder is live once silence starts to flow.
    return eventually([&] { return recorded().size() > 480; });
}

const std::vector<float>& PulseServer::recorded()
{
    m_pending += m_recorder.readAllStandardOutput();
    const qsizetype whole = m_pending.size() / 4 * 4;
    if (whole == 0)
        return m_samples;  // nothing new; memcpy must not see an empty vector's null data
    const std::size_t start = m_samples.size();
    m_samples.resize(start + static_cast<std::size_t>(whole / 4));
    std::memcpy(m_samples.data() + start, m_pending.constData(), static_cast<std::size_t>(whole));
    m_pending.remove(0, whole);
    return m_samples;
}

float PulseServer::recordedPeak()
{
    float peak = 0;
    for (float s : recorded())
        peak = std::max(peak, std::fabs(s));
    return peak;
}

void PulseServer::clearRecording()
{
    recorded();
    m_samples.clear();
}

int PulseServer::streams() const
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("--server=") + address(), QStringLiteral("list"),
                                          QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return -1;
    return static_cast<int>(pactl.readAllStandardOutput().count('\n'));
}

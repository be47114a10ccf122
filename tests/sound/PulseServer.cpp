#include "PulseServer.h"

#include "Eventually.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/prctl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The server and the recorder die with this process, however it ends. Set before each start: it
// applies to the child started next.
void endWithThisProcess(QProcess& process)
{
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Who started the server in a folder: this program's path, its process and the server's process.
const QString ownerFile = QStringLiteral("owner");

// Quits this long after its last client left. The tests keep a recorder connected from the start of
// the program to its end, so only a server whose test has gone sits idle.
const QString exitIdleSeconds = QStringLiteral("10");

QString programOf(qint64 pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

// Servers that an earlier run of this program left behind when it ended without its destructor (an
// abort, a kill): their owner is gone, so they go too, with their folders. Servers of other programs
// and of runs still going are left alone.
void endLeftovers()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QDir temp(QDir::tempPath());
    for (const QString& name : temp.entryList({QStringLiteral("vantel-pulse-*")}, QDir::Dirs)) {
        QDir folder(temp.filePath(name));
        QFile file(folder.filePath(ownerFile));
        if (!file.open(QIODevice::ReadOnly))
            continue;  // still starting, or not ours
        const QList<QByteArray> lines = file.readAll().split('\n');
        if (lines.size() < 3 || QString::fromUtf8(lines[0]) != program)
            continue;
        if (programOf(lines[1].toLongLong()) == program)
            continue;  // its test is still running
        const qint64 server = lines[2].toLongLong();
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(server));
        // The id may have been reused since: only the server started on this folder is ended.
        if (server > 0 && command.open(QIODevice::ReadOnly) && command.readAll().contains(folder.path().toUtf8()))
            ::kill(pid_t(server), SIGKILL);
        folder.removeRecursively();
    }
}

} // namespace

PulseServer::PulseServer()
{
    endLeftovers();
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
    const QString log = m_folder.filePath(QStringLiteral("server.log"));
    m_server.setStandardOutputFile(log, QIODevice::Append);
    m_server.setStandardErrorFile(log, QIODevice::Append);
    endWithThisProcess(m_server);
    m_server.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                    QStringLiteral("--exit-idle-time=") + exitIdleSeconds, QStringLiteral("--use-pid-file=no"),
                    QStringLiteral("--disable-shm=yes"), QStringLiteral("--log-level=error"), QStringLiteral("-F"),
                    script.fileName()});
    if (!m_server.waitForStarted(5000))
        return;
    QFile owner(m_folder.filePath(ownerFile));
    if (owner.open(QIODevice::WriteOnly))
        owner.write(QStringLiteral("%1\n%2\n%3\n")
                        .arg(QCoreApplication::applicationFilePath())
                        .arg(QCoreApplication::applicationPid())
                        .arg(m_server.processId())
                        .toUtf8());
    owner.close();
    m_running = eventually([&] { return QFile::exists(socket) && streams() >= 0; }, 10000);
    if (m_running) {
        qputenv("PULSE_SERVER", address().toUtf8());
    } else {
        QFile said(log);
        if (said.open(QIODevice::ReadOnly))
            qWarning("pulseaudio: %s", said.readAll().constData());
    }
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

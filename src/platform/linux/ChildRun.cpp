#include "platform/linux/ChildRun.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

namespace platform::native {

namespace {

// How often a run whose child a stop cannot reach directly looks for one.
constexpr qint64 kStopLookMs = 100;

} // namespace

ChildStop::~ChildStop()
{
    release();
}

void ChildStop::stop()
{
    const std::lock_guard lock(m_mutex);
    m_stopped = true;
#ifdef SYS_pidfd_send_signal
    if (m_pidfd >= 0)
        ::syscall(SYS_pidfd_send_signal, m_pidfd, SIGKILL, nullptr, 0);
#endif
}

bool ChildStop::stopped() const
{
    const std::lock_guard lock(m_mutex);
    return m_stopped;
}

bool ChildStop::hold(qint64 pid)
{
    const std::lock_guard lock(m_mutex);
    if (m_stopped)
        return false;
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_send_signal)
    // The child is not reaped before the run waits on it, so the pid still names it here.
    m_pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
#else
    Q_UNUSED(pid);
#endif
    return true;
}

void ChildStop::release()
{
    const std::lock_guard lock(m_mutex);
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    m_pidfd = -1;
}

bool ChildStop::reaches() const
{
    const std::lock_guard lock(m_mutex);
    return m_pidfd >= 0;
}

bool ChildRun::run(const std::function<void(const char*, qsizetype)>& chunk, ChildStop* stop) const
{
    if (!program.startsWith(QLatin1Char('/')) || (stop && stop->stopped()))
        return false;

    QProcess child;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("SYSTEMD_PAGER"), QString());
    child.setProcessEnvironment(environment);
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.setProgram(program);
    child.setArguments(arguments);
    child.start(QIODevice::ReadOnly);
    if (!child.waitForStarted(int(limit.count())))
        return false;

    const QDeadlineTimer watchdog(limit);
    const auto end = [&] {
        child.kill();
        child.waitForFinished(-1);
        return false;
    };
    struct Held {
        ChildStop* stop;
        ~Held()
        {
            if (stop)
                stop->release();
        }
    } held{stop};
    if (stop && !stop->hold(child.processId()))
        return end();
    const bool reached = !stop || stop->reaches();
    const auto stopped = [&] { return stop && stop->stopped(); };
    // A stop that kills the child wakes the waits below at once; one that cannot is looked for between them.
    const auto waitMs = [&] {
        const qint64 left = std::max<qint64>(1, watchdog.remainingTime());
        return int(reached ? left : std::min(left, kStopLookMs));
    };

    std::vector<char> buffer(static_cast<size_t>(kChunk));
    qint64 total = 0;
    bool cut = false;
    while (!cut) {
        if (stopped()) {
            cut = true;
            break;
        }
        if (child.bytesAvailable() == 0) {
            if (child.state() == QProcess::NotRunning)
                break;
            if (!child.waitForReadyRead(waitMs())) {
                if (watchdog.hasExpired())
                    cut = true;
                else if (child.state() == QProcess::NotRunning)
                    break;
                continue;
            }
        }
        const qint64 got = child.read(buffer.data(), kChunk);
        if (got <= 0)
            continue;
        total += got;
        if (total > byteCap) {
            cut = true;
            break;
        }
        chunk(buffer.data(), qsizetype(got));
    }
    if (cut)
        return end();
    while (child.state() != QProcess::NotRunning && !watchdog.hasExpired() && !stopped())
        child.waitForFinished(waitMs());
    if (child.state() != QProcess::NotRunning || stopped())
        return end();
    // Whatever arrived between the last read and the exit.
    while (child.bytesAvailable() > 0) {
        const qint64 got = child.read(buffer.data(), kChunk);
        if (got <= 0)
            break;
        total += got;
        if (total > byteCap)
            return false;
        chunk(buffer.data(), qsizetype(got));
    }
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

} // namespace platform::native

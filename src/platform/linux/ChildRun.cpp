#include "platform/linux/ChildRun.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <vector>

namespace platform::native {

bool ChildRun::run(const std::function<void(const char*, qsizetype)>& chunk) const
{
    if (!program.startsWith(QLatin1Char('/')))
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
    std::vector<char> buffer(static_cast<size_t>(kChunk));
    qint64 total = 0;
    bool cut = false;
    while (!cut) {
        if (child.bytesAvailable() == 0) {
            if (child.state() == QProcess::NotRunning)
                break;
            if (!child.waitForReadyRead(int(std::max<qint64>(1, watchdog.remainingTime())))) {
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
    if (cut) {
        child.kill();
        child.waitForFinished(-1);
        return false;
    }
    if (child.state() != QProcess::NotRunning
        && !child.waitForFinished(int(std::max<qint64>(1, watchdog.remainingTime())))) {
        child.kill();
        child.waitForFinished(-1);
        return false;
    }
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

#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <sys/resource.h>

namespace testsupport {

// The processor time this process has used so far, user and system, in clock ticks; -1 when /proc
// cannot be read. For the probe programs that the cost measurements ask.
inline long ownCpuTicks()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the name in parentheses: utime and stime are the 14th and 15th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

// How often the calling thread has waited of its own accord so far: a paint that hands its fills to
// Qt's thread pool waits for them once each.
inline long waitsOfThisThread()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

// How often any thread of this process has waited of its own accord so far. A thread of Qt's pool
// that ran a fill waits once it has no more, however busy the machine: where the caller may find a
// fill already done and not wait for it, the pool's side always shows.
inline long waitsOfThisProcess()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// How many of this process's threads carry the name, as the kernel keeps it (the first 15 bytes).
inline int threadsNamed(const QByteArray& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name)
            ++count;
    }
    return count;
}

} // namespace testsupport

#pragma once
#include "support/WaitUntil.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>

#include <sys/types.h>

namespace testsupport {

// The shell lines of a stand-in tool that notes its pid in `file` and then hangs; exec keeps the
// pid, so the noted one is the very child that hangs.
inline QByteArray notePidThenHang(const QString& file)
{
    return "echo $$ > '" + QFile::encodeName(file) + ".part' && mv '" + QFile::encodeName(file) + ".part' '"
        + QFile::encodeName(file) + "'\nexec sleep 60";
}

// The pid the stand-in noted, once it has (running this thread's events meanwhile); 0 if it never did.
inline pid_t notedPid(const QString& file)
{
    pid_t pid = 0;
    waitUntil([&] {
        QFile noted(file);
        if (noted.open(QIODevice::ReadOnly))
            pid = pid_t(noted.readAll().trimmed().toInt());
        return pid > 0;
    });
    return pid;
}

// No process has the pid any more, not even one that ended and waits to be reaped.
inline bool processGone(pid_t pid)
{
    return ::kill(pid, 0) == -1 && errno == ESRCH;
}

} // namespace testsupport

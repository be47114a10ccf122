#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

// What depends on who asks (file modes, polkit) runs as an ordinary user too: CI runs as root, to
// whom every file is open. `nobody` is on every Linux system.
constexpr uid_t ordinaryUid = 65534;

struct UserRun {
    int exitCode = -1;
    QString output;
    bool passed() const { return exitCode == 0 && output.contains(QStringLiteral("[  PASSED  ] 1 test")); }
};

// A build of shared libraries (the sanitizers') loads the project's own from the build folder: a
// program copied out for the ordinary user, where that folder is closed to them, takes them along
// into `folder`. Whether there were any (then the loader is to be pointed at `folder`).
inline bool copyOwnLibraries(const QString& folder)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList copied;
    if (maps.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            const QString name = QFileInfo(path).fileName();
            if (line.contains('/') && name.startsWith(QStringLiteral("libvantel")) && !copied.contains(name)) {
                copied << name;
                const QString target = QDir(folder).filePath(name);
                QFile::copy(path, target);
                ::chmod(QFile::encodeName(target).constData(), 0755);
            }
        }
    }
    return !copied.isEmpty();
}

// What a program copied out for the ordinary user needs besides itself: the project's shared
// libraries (LD_LIBRARY_PATH then points at `folder`) and the files the sanitizers' options name
// (their suppressions, under the project's folder too), copied into `folder` and named there.
inline void openForOrdinaryUser(const QString& folder, QProcessEnvironment& env)
{
    if (copyOwnLibraries(folder))
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), folder);
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        const QString variable = QLatin1String(name);
        if (!env.contains(variable))
            continue;
        QStringList options = env.value(variable).split(u':');
        for (QString& option : options) {
            const QString key = option.section(u'=', 0, 0);
            const QString file = option.section(u'=', 1);
            if (key != u"suppressions" || !QFileInfo(file).isFile())
                continue;
            const QString copy = QDir(folder).filePath(variable.toLower() + u'-' + QFileInfo(file).fileName());
            QFile::remove(copy);
            QFile::copy(file, copy);
            ::chmod(QFile::encodeName(copy).constData(), 0644);
            option = key + u'=' + copy;
        }
        env.insert(variable, options.join(u':'));
    }
}

// Runs one disabled case of this program ("Suite.DISABLED_Case") as the ordinary user, from root,
// with `env`; the program is copied where that user can run it when its own folders are closed.
inline UserRun runAsOrdinaryUser(const QString& test,
                                 QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList asUser{QStringLiteral("--reuid=%1").arg(ordinaryUid), QStringLiteral("--regid=%1").arg(ordinaryUid),
                             QStringLiteral("--clear-groups"), QStringLiteral("--inh-caps=-all")};
    QString program = self;
    QTemporaryDir open(QDir::tempPath() + QStringLiteral("/vantel-as-user-XXXXXX"));
    if (QProcess::execute(QStringLiteral("setpriv"), asUser + QStringList{QStringLiteral("test"), QStringLiteral("-x"), self})
        != 0) {
        ::chmod(QFile::encodeName(open.path()).constData(), 0755);
        program = QDir(open.path()).filePath(QFileInfo(self).fileName());
        QFile::copy(self, program);
        ::chmod(QFile::encodeName(program).constData(), 0755);
        openForOrdinaryUser(open.path(), env);
    }
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    QProcess user;
    user.setProcessEnvironment(env);
    user.setProcessChannelMode(QProcess::MergedChannels);
    user.setWorkingDirectory(QDir::tempPath());
    user.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    user.start(QStringLiteral("setpriv"),
               asUser + QStringList{program, QStringLiteral("--gtest_also_run_disabled_tests"),
                                    QStringLiteral("--gtest_filter=") + test});
    UserRun run;
    if (!user.waitForFinished(90000))
        user.kill();
    run.output = QString::fromUtf8(user.readAll());
    run.exitCode = user.exitStatus() == QProcess::NormalExit ? user.exitCode() : -1;
    return run;
}

} // namespace testsupport

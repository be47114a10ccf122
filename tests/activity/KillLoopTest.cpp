// The long kill loop: a few hundred kills of a process that keeps saving, each at a random moment.
// Left out of the quick test command (label "long"); CI runs it.
#include "RecordsTestSupport.h"

#include "platform/linux/FileDefaults.h"
#include "support/Xvfb.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <csignal>
#include <iostream>

using namespace records;

namespace {

class KillLoop : public StoreTest {
protected:
    // Runs the churning child until its first finished save, lets it go on for a random while
    // (so the kill lands anywhere: mid-write, between files, between saves) and kills it.
    // Returns the last line it finished printing.
    QString killChurnMidway()
    {
        QProcess process;
        process.start(QStringLiteral(DAY_FILES_HELPER),
                      {QStringLiteral("churn-all"), path(QStringLiteral("days.json")),
                       QString::number(clock.now().toMSecsSinceEpoch()),
                       QString::number(QRandomGenerator::global()->generate())});
        EXPECT_TRUE(process.waitForStarted());
        QByteArray out;
        while (!out.contains('\n') && process.state() == QProcess::Running && process.waitForReadyRead(30000))
            out += process.readAllStandardOutput();
        QThread::usleep(QRandomGenerator::global()->bounded(0, 30000));
        testsupport::signalChild(process, SIGKILL);
        process.waitForFinished();
        out += process.readAllStandardOutput();
        EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << process.readAllStandardError().toStdString();
        const QList<QByteArray> lines = out.left(out.lastIndexOf('\n')).split('\n');
        return QString::fromUtf8(lines.last());
    }

    // What the folder holds besides the files it should: temporaries, set-aside files.
    QStringList strayFiles() const
    {
        static const QRegularExpression dayFile(QStringLiteral("^hours/\\d{4}-\\d{2}-\\d{2}\\.json$"));
        QStringList stray;
        for (const QString& name : QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (name != QLatin1String("days.json") && name != QLatin1String("today.json")
                && name != QLatin1String("defaults.json") && name != QLatin1String("hours"))
                stray << name;
        for (const QString& name : QDir(path(QStringLiteral("hours"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!dayFile.match(QStringLiteral("hours/") + name).hasMatch())
                stray << QStringLiteral("hours/") + name;
        return stray;
    }
};

} // namespace

TEST_F(KillLoop, HundredsOfKillsAtRandomMomentsNeverTearLoseOrLeaveAFile)
{
    writeBusyHistory(730);   // two years: many kills land inside the write of days.json

    constexpr int kills = 300;
    int round = 0;
    for (; round < kills && !HasFailure(); ++round) {
        const QString last = killChurnMidway();
        const QStringList saved = last.split(u' ');
        ASSERT_EQ(saved.size(), 3) << last.toStdString();
        ASSERT_EQ(saved[0], QStringLiteral("saved")) << last.toStdString();

        LogCapture log;
        KeyStore& fresh = reopen();
        const platform::native::FileDefaults defaults(path(QStringLiteral("defaults.json")));
        EXPECT_TRUE(log.lines().isEmpty()) << "after kill " << round << ": " << log.lines().join('\n').toStdString();
        EXPECT_EQ(fresh.days().size(), 731u) << "after kill " << round;
        EXPECT_GE(fresh.today().total(), saved[1].toLongLong()) << "after kill " << round;
        EXPECT_GE(defaults.integer(QStringLiteral("round")).value_or(-1), saved[2].toLongLong()) << "after kill " << round;
        EXPECT_TRUE(strayFiles().isEmpty()) << "after kill " << round << ": " << strayFiles().join(' ').toStdString();
        for (const QString& name : QDir(path(QStringLiteral("hours"))).entryList(QDir::Files))
        {
            QFile file(path(QStringLiteral("hours/") + name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && DayFiles::decodeHours(file.readAll())) << name.toStdString();
        }
    }
    EXPECT_EQ(round, kills);
    std::cout << round << " kills; today's presses " << reopen().today().total() << "; the folder holds:";
    for (const QString& name : QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        std::cout << ' ' << name.toStdString();
    std::cout << "; hours/ holds " << QDir(path(QStringLiteral("hours"))).entryList(QDir::Files).size() << " day files"
              << std::endl;
}

#include "RecordsTestSupport.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>

using namespace records;

namespace {

QByteArray dumpOf(const DayMap& days)
{
    QByteArray out;
    for (const auto& [key, record] : days) {
        out += key.toUtf8() + ' ';
        record->writeJson(out);
        out += '\n';
    }
    return out;
}

class DayFilesAcrossProcesses : public StoreTest {
protected:
    QByteArray helper(const QStringList& args)
    {
        QProcess process;
        process.start(QStringLiteral(DAY_FILES_HELPER), args);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }
    QString nowArg() const { return QString::number(clock.now().toMSecsSinceEpoch()); }
};

} // namespace

TEST_F(DayFilesAcrossProcesses, WhatOneProcessWritesAFreshProcessReadsBackEqual)
{
    // Two weeks of varied days, with yesterday's and today's counts spread over the files.
    for (int d = 14; d >= 0; --d) {
        const QDateTime day = clock.now().addDays(-d);
        std::vector<KeyMonitor::Press> presses;
        qint64 ms = 0;
        for (int i = 0; i < 200 + d; ++i)
            presses.push_back(press(day.addMSecs(ms += 150 + (i % 5) * 40), i % 52, i % 13 == 0 ? 8 : 0, i % 50 == 0));
        store().record(presses, day.addSecs(60));
        store().record({}, day.addSecs(90));
        store().recordUsage(day);
        store().recordPointer(3, 1, 40, day);
        store().recordBrightness(0.66, 30, day);
        store().recordApp(QStringLiteral("org.mozilla.firefox"), 200, 3, 60, day);
        store().recordApp(QStringLiteral("org.gnome.Ptyxis"), 1, 0, 1, day);
        store().save();
    }
    const DayMap written = store().days();
    ASSERT_EQ(written.size(), 15u);
    EXPECT_GT(written.at(QStringLiteral("2026-03-02"))->fastestWPM, 0);

    const QByteArray read = helper({QStringLiteral("dump"), path(QStringLiteral("days.json")), nowArg()});
    EXPECT_EQ(read, dumpOf(written));
    EXPECT_TRUE(DayFiles::sameDays(reopen().days(), written));
}

TEST_F(DayFilesAcrossProcesses, ASaveKilledMidwayNeverLeavesATornFile)
{
    // Ten years of days, so every save rewrites several megabytes.
    std::map<QString, DayRecord> years;
    DayRecord busy = withPresses(5000);
    for (int k = 0; k < 60; ++k)
        busy.keys.insert(k, 80 + k);
    for (int d = 1; d <= 3650; ++d)
        years[DayKey::format(QDate(2026, 3, 2).addDays(-d))] = busy;
    writeDays(years);

    for (int round = 0; round < 6; ++round) {
        QProcess process;
        process.start(QStringLiteral(DAY_FILES_HELPER),
                      {QStringLiteral("churn"), path(QStringLiteral("days.json")), nowArg()});
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(process.waitForReadyRead(30000));   // at least one save done
        // Then at an unforeseen moment, most likely in the middle of writing days.json.
        QThread::usleep(QRandomGenerator::global()->bounded(2000, 40000));
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();

        LogCapture log;
        KeyStore& fresh = reopen();
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        EXPECT_EQ(fresh.days().size(), 3651u);
        EXPECT_GT(fresh.today().total(), 0);
        EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.corrupt-*"), QStringLiteral("*.unreadable-*")}).isEmpty());
    }
}

#include "RecordsTestSupport.h"

#include "platform/linux/FileDefaults.h"
#include "support/Xvfb.h"

#include <QDirIterator>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <csignal>
#include <iostream>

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

// Every file under the folder, by relative path, with its bytes.
std::map<QString, QByteArray> filesUnder(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files[QDir(folder).relativeFilePath(file)] = readFile(file);
    }
    return files;
}

// A child saving into a disk that takes no byte: today and three days ago get a press each
// round, 15 s apart, and the defaults a new value.
class DayFilesOnAFullDisk : public DayFilesAcrossProcesses {
protected:
    void SetUp() override
    {
        for (int d = 6; d >= 0; --d)
            store().record({press(clock.now().addDays(-d), 7)}, clock.now());
        store().save();
        platform::native::FileDefaults defaults(path(QStringLiteral("defaults.json")));
        defaults.set(QStringLiteral("round"), -1);
        ASSERT_TRUE(defaults.sync());
        m_store.reset();
        before = filesUnder(folder());
        ASSERT_EQ(before.size(), 10u);   // days, today, defaults and seven hours files
    }
    QStringList full(int rounds, const char* then)
    {
        const QByteArray out = helper({QStringLiteral("full"), path(QStringLiteral("days.json")), nowArg(),
                                       QString::number(rounds), QLatin1String(then)});
        return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    }
    static qsizetype failures(const QStringList& lines, const QString& file)
    {
        return lines.filter(QStringLiteral("log: Vantel: could not save")).filter(file).size();
    }

    std::map<QString, QByteArray> before;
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
    writeBusyHistory(3650);   // ten years: every save rewrites several megabytes

    for (int round = 0; round < 6; ++round) {
        QProcess process;
        process.start(QStringLiteral(DAY_FILES_HELPER),
                      {QStringLiteral("churn"), path(QStringLiteral("days.json")), nowArg()});
        ASSERT_TRUE(process.waitForStarted());
        ASSERT_TRUE(process.waitForReadyRead(30000));   // at least one save done
        // Then at an unforeseen moment, most likely in the middle of writing days.json.
        QThread::usleep(QRandomGenerator::global()->bounded(2000, 40000));
        testsupport::signalChild(process, SIGKILL);
        process.waitForFinished();

        LogCapture log;
        KeyStore& fresh = reopen();
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        EXPECT_EQ(fresh.days().size(), 3651u);
        EXPECT_GT(fresh.today().total(), 0);
        EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.corrupt-*"), QStringLiteral("*.unreadable-*")}).isEmpty());
    }
}

TEST_F(DayFilesOnAFullDisk, OldFilesStayWholeMemoryKeepsEverythingAndARunOfFailuresLogsOnce)
{
    const QStringList lines = full(8, "stay");
    std::cout << lines.join(u'\n').toStdString() << std::endl;
    EXPECT_EQ(failures(lines, QStringLiteral("today.json")), 1);   // written first, so the one that fails
    EXPECT_EQ(failures(lines, QStringLiteral("defaults.json")), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("log: ")).size(), 2);
    EXPECT_TRUE(lines.contains(QStringLiteral("kept 9 7")));   // one press saved before, eight here
    EXPECT_EQ(filesUnder(folder()), before);
}

TEST_F(DayFilesOnAFullDisk, TheFirstSaveAfterRoomIsMadeWritesEverything)
{
    const QStringList lines = full(8, "room");
    std::cout << lines.join(u'\n').toStdString() << std::endl;
    ASSERT_TRUE(lines.endsWith(QStringLiteral("room")));
    EXPECT_EQ(lines.filter(QStringLiteral("log: ")).size(), 2);
    const qsizetype kept = lines.indexOf(QStringLiteral("kept 9 7"));
    EXPECT_GE(kept, 0);
    EXPECT_TRUE(lines.mid(kept).filter(QStringLiteral("log: ")).isEmpty());

    LogCapture log;
    KeyStore& fresh = reopen();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    for (const auto& [key, record] : fresh.days())
        std::cout << key.toStdString() << " " << record->total() << std::endl;
    ASSERT_EQ(fresh.days().size(), 7u);
    EXPECT_EQ(fresh.today().total(), 9);
    EXPECT_EQ(fresh.days().at(QStringLiteral("2026-02-27"))->total(), 9);
    EXPECT_EQ(fresh.days().at(QStringLiteral("2026-02-28"))->total(), 1);
    EXPECT_EQ(fresh.keyHours(QStringLiteral("2026-03-02")).value()[9].value(7), 9);
    EXPECT_EQ(fresh.keyHours(QStringLiteral("2026-02-27")).value()[9].value(7), 9);
    EXPECT_EQ(platform::native::FileDefaults(path(QStringLiteral("defaults.json"))).integer(QStringLiteral("round")), 7);
}

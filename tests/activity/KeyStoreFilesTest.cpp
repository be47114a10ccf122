#include "RecordsTestSupport.h"
#include "support/Prerequisite.h"
#include "support/SmallDisk.h"

#include <QDirIterator>
#include <QFileInfo>

#include <sys/stat.h>

using namespace records;

namespace {

class KeyStoreFiles : public StoreTest {
protected:
    QStringList setAside() const
    {
        return QDir(folder()).entryList({QStringLiteral("*.corrupt-*"), QStringLiteral("*.unreadable-*")},
                                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    void typeToday(int count = 3)
    {
        std::vector<KeyMonitor::Press> presses;
        for (int i = 0; i < count; ++i)
            presses.push_back(press(clock.now().addSecs(-1), 0));
        store().record(presses, clock.now());
    }
    QString unixNow() const { return QString::number(clock.now().toSecsSinceEpoch()); }
};

} // namespace

TEST_F(KeyStoreFiles, FirstStartIsQuietAndTheFirstSaveMakesEveryFile)
{
    LogCapture log;
    const QString nested = path(QStringLiteral("Vantel/days.json"));
    KeyStore fresh(nested, clock);
    EXPECT_TRUE(fresh.days().empty());
    EXPECT_TRUE(log.lines().isEmpty());
    fresh.record({press(clock.now(), 4)}, clock.now());
    fresh.save();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_EQ(readFile(nested).left(15), QByteArray("{\"2026-03-02\":{"));
    EXPECT_TRUE(readFile(path(QStringLiteral("Vantel/today.json"))).startsWith("{\"2026-03-02\":"));
    const QByteArray hours = readFile(path(QStringLiteral("Vantel/hours/2026-03-02.json")));
    EXPECT_EQ(hours, QByteArray("[{},{},{},{},{},{},{},{},{},{\"4\":1},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]"));
}

TEST_F(KeyStoreFiles, TodayFileWinsOverDaysFileAndNamesTheSeparateDay)
{
    writeDays({{QStringLiteral("2026-02-28"), withPresses(10)}, {QStringLiteral("2026-03-01"), withPresses(20)}});
    writeDays({{QStringLiteral("2026-03-01"), withPresses(25)}}, QStringLiteral("today.json"));
    EXPECT_EQ(store().days().at(QStringLiteral("2026-03-01"))->total(), 25);
    EXPECT_EQ(store().days().at(QStringLiteral("2026-02-28"))->total(), 10);

    // Quit yesterday, start today: the first save writes days.json with yesterday's final record.
    typeToday();
    store().save();
    const std::optional<DayMap> all = DayFiles::decode(readFile(path(QStringLiteral("days.json"))));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->at(QStringLiteral("2026-03-01"))->total(), 25);
    EXPECT_EQ(all->at(QStringLiteral("2026-03-02"))->total(), 3);
    const std::optional<DayMap> today = DayFiles::decode(readFile(path(QStringLiteral("today.json"))));
    ASSERT_TRUE(today);
    EXPECT_EQ(today->size(), 1u);
    EXPECT_EQ(today->begin()->first, QStringLiteral("2026-03-02"));
}

TEST_F(KeyStoreFiles, WhileOnlyTodayChangesOnlyTheSmallFilesAreWritten)
{
    typeToday();
    store().save();
    QFile::remove(path(QStringLiteral("days.json")));
    typeToday(2);
    store().save();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("days.json"))));
    EXPECT_EQ(DayFiles::decode(readFile(path(QStringLiteral("today.json"))))->begin()->second->total(), 5);
    EXPECT_TRUE(readFile(path(QStringLiteral("hours/2026-03-02.json"))).contains("{\"0\":5}"));
    EXPECT_EQ(reopen().today().total(), 5);
}

TEST_F(KeyStoreFiles, NothingUnsavedWritesNothingEvenWithDirtyHours)
{
    store().save();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("days.json"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("hours"))));
}

TEST_F(KeyStoreFiles, ALateCountForYesterdayWritesDaysFileAndAnEmptyToday)
{
    store().recordPointer(3, 0, 0, clock.now().addDays(-1));
    store().save();
    EXPECT_EQ(readFile(path(QStringLiteral("today.json"))), QByteArray("{}"));
    const std::optional<DayMap> all = DayFiles::decode(readFile(path(QStringLiteral("days.json"))));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->at(QStringLiteral("2026-03-01"))->leftClicks[9], 3);
}

TEST_F(KeyStoreFiles, ACorruptFileIsMovedAsideLoggedAndTheDayGoesOn)
{
    struct Case {
        const char* name;
        QByteArray daysJson;
    };
    const QByteArray good = DayFiles::encode({{QStringLiteral("2026-02-27"), std::make_shared<DayRecord>(withPresses(1))}});
    const std::vector<Case> cases = {
        {"not json", "{\"2026-02-27\":{\"hours\":["},
        {"a record without hours", "{\"2026-02-27\":{\"activeMinutes\":1,\"peakKPM\":1}}"},
        {"a key that is no day", "{\"2026-02-31\":" + good.mid(14)},
        {"a key leading out of the folder", "{\"../../x\":" + good.mid(14)},
        {"an array", "[]"},
    };
    for (const Case& c : cases) {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        writeFile(path(QStringLiteral("days.json")), c.daysJson);
        writeDays({{QStringLiteral("2026-03-02"), withPresses(7)}}, QStringLiteral("today.json"));
        LogCapture log;
        KeyStore& s = reopen();
        EXPECT_EQ(s.days().size(), 1u) << c.name;
        EXPECT_EQ(s.today().total(), 7) << c.name;
        const QString aside = QStringLiteral("days.corrupt-%1.json").arg(unixNow());
        EXPECT_EQ(setAside(), QStringList{aside}) << c.name;
        EXPECT_EQ(readFile(path(aside)), c.daysJson) << c.name;
        ASSERT_EQ(log.lines().size(), 1) << c.name << log.lines().join(QLatin1Char(10)).toStdString();
        EXPECT_TRUE(log.lines()[0].startsWith(
            QStringLiteral("Vantel: could not read %1, moved it to %2: ").arg(path(QStringLiteral("days.json")), aside)))
            << log.lines()[0].toStdString();
        typeToday();
        s.save();
        EXPECT_EQ(reopen().today().total(), 10) << c.name;
        EXPECT_EQ(setAside().size(), 1) << c.name;
    }
}

TEST_F(KeyStoreFiles, AnUnreadableFileIsRenamedAsideWithoutReadingIt)
{
    // A folder in the file's place cannot be read as a file, but renames like one.
    QDir().mkpath(path(QStringLiteral("days.json")));
    LogCapture log;
    EXPECT_TRUE(store().days().empty());
    EXPECT_EQ(setAside(), QStringList{QStringLiteral("days.unreadable-%1.json").arg(unixNow())});
    EXPECT_TRUE(log.contains(QStringLiteral("Vantel: could not read ")));
    typeToday();
    store().save();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("days.json"))).isFile());
}

TEST_F(KeyStoreFiles, AFileThatCannotBeSetAsideIsNeverOverwritten)
{
    const QByteArray broken = "{\"2026-02-27\":{\"hours\":[1]}}";
    writeFile(path(QStringLiteral("days.json")), broken);
    // Every name it could be moved to is taken.
    writeFile(path(QStringLiteral("days.corrupt-%1.json").arg(unixNow())), "x");
    for (int n = 2; n < 100; ++n)
        writeFile(path(QStringLiteral("days.corrupt-%1-%2.json").arg(unixNow()).arg(n)), "x");
    LogCapture log;
    store().recordPointer(1, 0, 0, clock.now().addDays(-1));   // another day changed: days.json is due
    typeToday();
    store().save();
    store().save();
    EXPECT_EQ(readFile(path(QStringLiteral("days.json"))), broken);
    EXPECT_TRUE(log.contains(QStringLiteral("could not move it aside")));
    EXPECT_TRUE(log.contains(QStringLiteral("Vantel: could not save ")));
    EXPECT_EQ(DayFiles::decode(readFile(path(QStringLiteral("today.json"))))->begin()->second->total(), 3);
}

TEST_F(KeyStoreFiles, AFailedSaveLogsKeepsItsMarksAndTheNextSaveRetries)
{
    typeToday();
    QDir().mkpath(path(QStringLiteral("today.json")));   // the write cannot replace a folder
    LogCapture log;
    store().save();
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("Vantel: could not save %1: ").arg(path(QStringLiteral("today.json")))));
    // today.json goes first: its failure leaves days.json unwritten rather than ahead of it.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("days.json"))));
    QDir(path(QStringLiteral("today.json"))).removeRecursively();
    store().save();
    EXPECT_EQ(reopen().today().total(), 3);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("hours/2026-03-02.json"))));
}

TEST_F(KeyStoreFiles, TheSaveLogNamesTheFileThatFailed)
{
    const struct {
        const char* blocked;
        bool yesterdayChanged;  // days.json is due only when another day changed
    } cases[] = {
        {"today.json", false},
        {"days.json", true},
        {"hours/2026-03-02.json", false},
    };
    for (const auto& c : cases) {
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        reopen();
        typeToday();
        store().save();   // today.json now stands apart from days.json
        typeToday();
        if (c.yesterdayChanged)
            store().recordPointer(1, 0, 0, clock.now().addDays(-1));
        // A folder holding a file, where the file should go: no save can replace it.
        const QString inTheWay = path(QLatin1String(c.blocked));
        QFile::remove(inTheWay);
        ASSERT_TRUE(QDir().mkpath(inTheWay + QStringLiteral("/in-the-way")));
        LogCapture log;
        store().save();
        ASSERT_EQ(log.lines().size(), 1) << c.blocked;
        EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("Vantel: could not save %1: ").arg(inTheWay)))
            << log.lines()[0].toStdString();
    }
}

TEST_F(KeyStoreFiles, ADayBeyondTheNumberLimitIsLeftOutAndEveryOtherDayLoads)
{
    const QByteArray good = DayFiles::encode({{QStringLiteral("2026-02-27"), std::make_shared<DayRecord>(withPresses(1))}});
    const QByteArray record = good.mid(14, good.size() - 15);  // {...} of one day with 1 press
    QByteArray bad = record;
    bad.replace("\"keys\":{}", "\"keys\":{\"99999999999999999999\":3}");
    ASSERT_NE(bad, record);
    const QByteArray daysJson = "{\"2026-02-26\":" + record + ",\"2026-02-27\":" + bad + ",\"2026-02-28\":" + record
        + ",\"2026-02-30\":" + record + "}";
    writeFile(path(QStringLiteral("days.json")), daysJson);
    LogCapture log;
    KeyStore& s = store();
    EXPECT_EQ(s.days().size(), 2u);
    EXPECT_TRUE(s.days().contains(QStringLiteral("2026-02-26")));
    EXPECT_TRUE(s.days().contains(QStringLiteral("2026-02-28")));
    // The file as it was is kept aside, the day left out with it; the log names it.
    const QString aside = QStringLiteral("days.corrupt-%1.json").arg(unixNow());
    EXPECT_EQ(setAside(), QStringList{aside});
    EXPECT_EQ(readFile(path(aside)), daysJson);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].startsWith(
        QStringLiteral("Vantel: could not read %1, moved it to %2: ").arg(path(QStringLiteral("days.json")), aside)));
    EXPECT_TRUE(log.lines()[0].endsWith(QStringLiteral("; left out 2026-02-27, 2026-02-30, loaded the other 2 days")))
        << log.lines()[0].toStdString();
    // The next save writes the days that loaded, in the format they always had.
    typeToday();
    store().recordPointer(1, 0, 0, clock.now().addDays(-1));
    s.save();
    const auto saved = DayFiles::decode(readFile(path(QStringLiteral("days.json"))));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 4u);
    EXPECT_EQ(saved->at(QStringLiteral("2026-02-28"))->total(), 1);
}

TEST_F(KeyStoreFiles, ARunOfFailedSavesLogsOnceAndTheNextRunLogsAgain)
{
    store();
    const QString inTheWay = path(QStringLiteral("today.json"));   // the write cannot replace a folder
    LogCapture log;
    for (int run = 1; run <= 2; ++run) {
        QFile::remove(inTheWay);
        ASSERT_TRUE(QDir().mkpath(inTheWay));
        for (int save = 0; save < 4; ++save) {
            typeToday(1);
            store().save();
        }
        EXPECT_EQ(log.lines().size(), run) << log.lines().join('\n').toStdString();
        QDir(inTheWay).removeRecursively();
        store().save();
        EXPECT_EQ(log.lines().size(), run);
    }
    EXPECT_EQ(reopen().today().total(), 8);
}

TEST_F(KeyStoreFiles, WhenDaysFileFailsTodayIsAlreadySafe)
{
    typeToday();
    store().recordPointer(1, 0, 0, clock.now().addDays(-1));
    QDir().mkpath(path(QStringLiteral("days.json")));   // made after the store loaded
    LogCapture log;
    store().save();
    EXPECT_TRUE(log.contains(QStringLiteral("Vantel: could not save")));
    EXPECT_EQ(DayFiles::decode(readFile(path(QStringLiteral("today.json"))))->begin()->second->total(), 3);
}

TEST_F(KeyStoreFiles, HoursFilesOfOtherShapesCountAsMissingAndAreReadOnce)
{
    QByteArray twentyThree = "[";
    for (int i = 0; i < 23; ++i)
        twentyThree += i ? ",{}" : "{}";
    twentyThree += "]";
    writeFile(path(QStringLiteral("hours/2026-03-01.json")), twentyThree);
    EXPECT_FALSE(store().keyHours(QStringLiteral("2026-03-01")));
    writeFile(path(QStringLiteral("hours/2026-03-01.json")), DayFiles::encodeHours(KeyHours{}));
    EXPECT_FALSE(store().keyHours(QStringLiteral("2026-03-01")));   // not read again this run
    EXPECT_TRUE(reopen().keyHours(QStringLiteral("2026-03-01")));
    writeFile(path(QStringLiteral("x.json")), DayFiles::encodeHours(KeyHours{}));
    EXPECT_FALSE(store().keyHours(QStringLiteral("../x")));
}

TEST_F(KeyStoreFiles, RecordsWithShortHourlyArraysAreSafeToRecordInto)
{
    writeFile(path(QStringLiteral("days.json")),
              "{\"2026-03-02\":{\"hours\":[1,2],\"activeMinutes\":1,\"peakKPM\":2,\"typedChars\":[1]}}");
    clock.setNow(utc(2026, 3, 2, 23, 30));
    store().record({press(clock.now(), 0)}, clock.now());
    EXPECT_EQ(store().today().hours[23], 1);
    EXPECT_EQ(store().today().total(), 4);
    EXPECT_EQ(history().yesterdayUntilNow(clock.now()), 0);
    store().save();
    EXPECT_EQ(reopen().today().total(), 4);
}

TEST_F(KeyStoreFiles, YesterdaysNewestRecordReachesDaysFileBeforeTodayFileIsReplaced)
{
    // Quit yesterday with yesterday's newest counts only in today.json.
    writeDays({{QStringLiteral("2026-03-01"), withPresses(20)}});
    writeDays({{QStringLiteral("2026-03-01"), withPresses(25)}}, QStringLiteral("today.json"));
    typeToday();
    QFile::remove(path(QStringLiteral("today.json")));
    QDir().mkpath(path(QStringLiteral("today.json")));   // today.json cannot be written now
    LogCapture log;
    store().save();
    EXPECT_TRUE(log.contains(QStringLiteral("Vantel: could not save")));
    const std::optional<DayMap> all = DayFiles::decode(readFile(path(QStringLiteral("days.json"))));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->at(QStringLiteral("2026-03-01"))->total(), 25);
    EXPECT_EQ(all->at(QStringLiteral("2026-03-02"))->total(), 3);
}

TEST_F(KeyStoreFiles, AnUnusableHoursFileIsSetAsideAndTheDayStartsAfresh)
{
    const QString hours = path(QStringLiteral("hours/2026-03-02.json"));
    const struct {
        const char* name;
        QByteArray content;
        const char* aside;
    } cases[] = {
        {"not json", "[{\"4\":", "corrupt"},
        {"23 hours", "[" + QByteArray("{},").repeated(22) + "{}]", "corrupt"},
        {"a key code out of range", "[{\"9999999999999999999\":3}" + QByteArray(",{}").repeated(23) + "]", "corrupt"},
        {"a folder in its place", QByteArray(), "unreadable"},
    };
    for (const auto& c : cases) {
        QDir(folder()).removeRecursively();
        if (c.content.isNull())
            QDir().mkpath(hours + QStringLiteral("/x"));
        else
            writeFile(hours, c.content);
        LogCapture log;
        KeyStore& s = reopen();
        EXPECT_FALSE(s.keyHours(QStringLiteral("2026-03-02"))) << c.name;
        const QString aside = QStringLiteral("2026-03-02.%1-%2.json").arg(QLatin1String(c.aside), unixNow());
        EXPECT_EQ(QDir(path(QStringLiteral("hours"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList{aside}) << c.name;
        ASSERT_EQ(log.lines().size(), 1) << c.name;
        EXPECT_TRUE(log.lines()[0].startsWith(QStringLiteral("Vantel: could not read %1, moved it to %2: ").arg(hours, aside)))
            << log.lines()[0].toStdString();
        if (!c.content.isNull()) {
            EXPECT_EQ(readFile(path(QStringLiteral("hours/") + aside)), c.content) << c.name;
        }

        // Today's presses make a new file; what the old one held stays aside.
        s.record({press(clock.now(), 4)}, clock.now());
        s.save();
        EXPECT_EQ((*reopen().keyHours(QStringLiteral("2026-03-02")))[9].value(4), 1) << c.name;
    }
}

TEST_F(KeyStoreFiles, AnHoursFileThatCannotBeSetAsideIsNeverOverwritten)
{
    const QByteArray broken = "[{\"4\":1}]";
    writeFile(path(QStringLiteral("hours/2026-03-02.json")), broken);
    writeFile(path(QStringLiteral("hours/2026-03-02.corrupt-%1.json").arg(unixNow())), "x");
    for (int n = 2; n < 100; ++n)
        writeFile(path(QStringLiteral("hours/2026-03-02.corrupt-%1-%2.json").arg(unixNow()).arg(n)), "x");
    LogCapture log;
    typeToday();
    store().save();
    EXPECT_TRUE(log.contains(QStringLiteral("could not move it aside")));
    EXPECT_EQ(readFile(path(QStringLiteral("hours/2026-03-02.json"))), broken);
    EXPECT_EQ(reopen().today().total(), 3);   // the day's own counts are saved all the same
}

TEST_F(KeyStoreFiles, TheDataFolderAndItsFilesAreTheOwnersAlone)
{
    const auto modeOf = [](const QString& p) {
        struct stat info {};
        return ::stat(QFile::encodeName(p).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    const auto setMode = [](const QString& p, int mode) { ::chmod(QFile::encodeName(p).constData(), mode_t(mode)); };
    constexpr int ownerOnlyFile = 0600;
    constexpr int ownerOnlyFolder = 0700;

    // Files an older version left readable to all are tightened at the next start.
    writeDays({{QStringLiteral("2026-03-01"), withPresses(20)}});
    writeFile(path(QStringLiteral("hours/2026-03-01.json")), DayFiles::encodeHours(KeyHours{}));
    setMode(folder(), 0755);
    setMode(path(QStringLiteral("hours")), 0755);
    setMode(path(QStringLiteral("days.json")), 0644);
    setMode(path(QStringLiteral("hours/2026-03-01.json")), 0644);
    store();
    EXPECT_EQ(modeOf(folder()), ownerOnlyFolder);
    EXPECT_EQ(modeOf(path(QStringLiteral("hours"))), ownerOnlyFolder);
    EXPECT_EQ(modeOf(path(QStringLiteral("days.json"))), ownerOnlyFile);
    EXPECT_EQ(modeOf(path(QStringLiteral("hours/2026-03-01.json"))), ownerOnlyFile);

    // A first start makes them so.
    KeyStore fresh(path(QStringLiteral("Vantel/days.json")), clock);
    fresh.record({press(clock.now(), 4)}, clock.now());
    fresh.recordPointer(1, 0, 0, clock.now().addDays(-1));
    fresh.save();
    for (const QString& name : {QStringLiteral("Vantel"), QStringLiteral("Vantel/hours")})
        EXPECT_EQ(modeOf(path(name)), ownerOnlyFolder) << name.toStdString();
    for (const QString& name : {QStringLiteral("Vantel/days.json"), QStringLiteral("Vantel/today.json"),
                                QStringLiteral("Vantel/hours/2026-03-02.json")})
        EXPECT_EQ(modeOf(path(name)), ownerOnlyFile) << name.toStdString();
}

TEST_F(KeyStoreFiles, KeyCodesAtTheEndsOfTheRangeSurviveASaveAndAStart)
{
    const qint64 codes[] = {std::numeric_limits<qint64>::min(), -1, std::numeric_limits<qint64>::max()};
    for (qint64 code : codes)
        store().record({press(clock.now(), code)}, clock.now());
    store().recordPointer(1, 0, 0, clock.now().addDays(-1));   // days.json is written too
    store().save();
    LogCapture log;
    const DayRecord today = reopen().today();
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
    for (qint64 code : codes) {
        EXPECT_EQ(today.keys.value(code), 1) << code;
        EXPECT_EQ((*store().keyHours(QStringLiteral("2026-03-02")))[9].value(code), 1) << code;
    }
    EXPECT_EQ(today.total(), 3);
    EXPECT_TRUE(setAside().isEmpty());
}

TEST_F(KeyStoreFiles, AFullDiskKeepsEveryFileAsItWasAndTheNextSaveCatchesUp)
{
    testsupport::SmallDisk disk;
    VANTEL_WHERE_PRESENT(disk.mounted(), "no tmpfs can be mounted here; the file-size limit test covers the failing write");
    const QString days = disk.filePath(QStringLiteral("Vantel/days.json"));
    auto store = std::make_unique<KeyStore>(days, clock);
    store->record({press(clock.now(), 4), press(clock.now(), 5)}, clock.now());
    store->recordPointer(1, 0, 0, clock.now().addDays(-1));
    store->save();
    const QStringList files = {QStringLiteral("days.json"), QStringLiteral("today.json"), QStringLiteral("hours/2026-03-02.json")};
    std::map<QString, QByteArray> before;
    for (const QString& name : files)
        before[name] = readFile(disk.filePath(QStringLiteral("Vantel/") + name));
    ASSERT_FALSE(before[QStringLiteral("today.json")].isEmpty());

    ASSERT_GT(disk.fill(), 0);
    LogCapture log;
    store->record({press(clock.now(), 4)}, clock.now());
    store->recordPointer(1, 0, 0, clock.now().addDays(-1));
    store->save();
    ASSERT_EQ(log.lines().size(), 1);
    // today.json is written first, and is the one the full disk stops.
    EXPECT_EQ(log.lines()[0], QStringLiteral("Vantel: could not save %1: No space left on device")
                                  .arg(disk.filePath(QStringLiteral("Vantel/today.json"))));
    for (const QString& name : files)
        EXPECT_EQ(readFile(disk.filePath(QStringLiteral("Vantel/") + name)), before[name]) << name.toStdString();
    EXPECT_EQ(KeyStore(days, clock).today().total(), 2);   // a start now still finds the saved presses

    disk.release();
    store->save();
    store.reset();
    KeyStore next(days, clock);
    EXPECT_EQ(next.today().total(), 3);
    EXPECT_EQ((*next.keyHours(QStringLiteral("2026-03-02")))[9].value(4), 2);
    EXPECT_EQ(next.days().at(QStringLiteral("2026-03-01"))->leftClicks[9], 2);
}

// The app reads days.json behind the start, from before the store is made: whatever the folder
// holds, the store answers, sets aside and saves exactly as one that read it at once. Today's count
// is asked first, as the tray does before anything else.
TEST_F(KeyStoreFiles, ReadingBehindAnswersAndSavesAsReadingAtOnce)
{
    const QByteArray days = DayFiles::encode({
        {QStringLiteral("2026-02-28"), std::make_shared<DayRecord>(withPresses(7))},
        {QStringLiteral("2026-03-01"), std::make_shared<DayRecord>(withPresses(5))},
        {QStringLiteral("2026-03-02"), std::make_shared<DayRecord>(withPresses(1))}});
    const auto one = [](const char* day, qint64 presses) {
        return DayFiles::encode({{QString::fromLatin1(day), std::make_shared<DayRecord>(withPresses(presses))}});
    };
    struct Case {
        const char* name;
        QByteArray days;    // days.json; empty: none
        QByteArray today;   // today.json; empty: none
        qint64 todayTotal;
    };
    const std::vector<Case> cases = {
        {"nothing yet", {}, {}, 0},
        {"days.json alone", days, {}, 1},
        {"today.json holds today", days, one("2026-03-02", 9), 9},
        {"today.json holds yesterday", days, one("2026-03-01", 4), 1},
        {"corrupt days.json", "{\"2026-03-01\": [1, 2", one("2026-03-02", 2), 2},
        {"corrupt today.json", days, "{\"2026-03-02\": nonsense}", 1},
        {"a folder named days.json", "folder", {}, 0},
    };
    for (const Case& c : cases) {
        QTemporaryDir atOnceDir, behindDir, startedDir;
        for (const QTemporaryDir* dir : {&atOnceDir, &behindDir, &startedDir}) {
            const QDir d(dir->path());
            if (c.days == "folder")
                QDir().mkpath(d.filePath(QStringLiteral("days.json")));
            else if (!c.days.isEmpty())
                writeFile(d.filePath(QStringLiteral("days.json")), c.days);
            if (!c.today.isEmpty())
                writeFile(d.filePath(QStringLiteral("today.json")), c.today);
        }
        LogCapture log;
        KeyStore atOnce(QDir(atOnceDir.path()).filePath(QStringLiteral("days.json")), clock);
        KeyStore behind(QDir(behindDir.path()).filePath(QStringLiteral("days.json")), clock, KeyStore::Reading::behind);
        const QString startedFile = QDir(startedDir.path()).filePath(QStringLiteral("days.json"));
        KeyStore started(startedFile, clock, KeyStore::readBehind(startedFile, clock.now().toSecsSinceEpoch()));
        EXPECT_EQ(behind.todayTotal(), c.todayTotal) << c.name;
        EXPECT_EQ(started.todayTotal(), c.todayTotal) << c.name;
        EXPECT_EQ(atOnce.todayTotal(), c.todayTotal) << c.name;
        EXPECT_TRUE(DayFiles::sameDays(behind.days(), atOnce.days())) << c.name;
        EXPECT_TRUE(DayFiles::sameDays(started.days(), atOnce.days())) << c.name;
        const auto listing = [](const QTemporaryDir& dir) {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        };
        EXPECT_EQ(listing(behindDir), listing(atOnceDir)) << c.name;
        EXPECT_EQ(listing(startedDir), listing(atOnceDir)) << c.name;

        // A press today and one late count for yesterday: both files are written.
        for (KeyStore* store : {&atOnce, &behind, &started}) {
            store->record({press(clock.now().addSecs(-1))}, clock.now());
            store->recordPointer(2, 0, 0, clock.now().addDays(-1));
            store->save();
        }
        for (const QString& name : {QStringLiteral("days.json"), QStringLiteral("today.json")})
            for (const QTemporaryDir* dir : {&behindDir, &startedDir})
                EXPECT_EQ(readFile(QDir(dir->path()).filePath(name)), readFile(QDir(atOnceDir.path()).filePath(name)))
                    << c.name << " " << qPrintable(name);
        EXPECT_EQ(listing(behindDir), listing(atOnceDir)) << c.name;
        EXPECT_EQ(listing(startedDir), listing(atOnceDir)) << c.name;
    }
}

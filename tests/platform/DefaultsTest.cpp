#include "platform/Defaults.h"
#include "platform/linux/FileDefaults.h"
#include "support/Prerequisite.h"
#include "support/SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

#include <sys/stat.h>

using platform::Defaults;
using platform::native::FileDefaults;

TEST(Defaults, ReadsAValueOfAnotherTypeAsAbsent)
{
    Defaults d;
    d.set(QStringLiteral("breakMinutes"), QStringLiteral("50"));
    d.set(QStringLiteral("flag"), 1);
    EXPECT_FALSE(d.integer(QStringLiteral("breakMinutes")));
    EXPECT_EQ(d.string(QStringLiteral("breakMinutes")), QStringLiteral("50"));
    EXPECT_FALSE(d.boolValue(QStringLiteral("flag")));
    EXPECT_EQ(d.integer(QStringLiteral("flag")), 1);
    EXPECT_EQ(d.number(QStringLiteral("flag")), 1.0);  // an integer reads as a number too
    EXPECT_FALSE(d.integer(QStringLiteral("missing")));
}

TEST(Defaults, SignalsOnlyRealChanges)
{
    Defaults d;
    QStringList seen;
    QObject::connect(&d, &Defaults::changed, [&](const QString& key) { seen << key; });
    d.set(QStringLiteral("a"), true);
    d.set(QStringLiteral("a"), true);
    d.set(QStringLiteral("a"), 1);  // same value, another type: a change
    d.remove(QStringLiteral("a"));
    d.remove(QStringLiteral("a"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("a")}));
    EXPECT_FALSE(d.set(QStringLiteral("b"), QVariant::fromValue(QPoint(1, 2))));
    EXPECT_FALSE(d.contains(QStringLiteral("b")));
}

TEST(FileDefaults, EveryTypeSurvivesARoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vantel/defaults.json"));
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(1'781'234'567'891, QTimeZone::utc());
    const QVariantMap nested{{QStringLiteral("on"), true}, {QStringLiteral("list"), QVariantList{1, 2.5}}};
    {
        FileDefaults d(path);
        d.set(QStringLiteral("bool"), false);
        d.set(QStringLiteral("integer"), 50);
        d.set(QStringLiteral("double"), 2.0);
        d.set(QStringLiteral("string"), QStringLiteral("Ada \"{0}\""));
        d.set(QStringLiteral("date"), when);
        d.set(QStringLiteral("data"), QByteArray("\x00\xff", 2));
        d.set(QStringLiteral("array"), QVariantList{QStringLiteral("a"), 3});
        d.set(QStringLiteral("dictionary"), nested);
        ASSERT_TRUE(d.sync());
    }
    FileDefaults d(path);
    EXPECT_EQ(d.boolValue(QStringLiteral("bool")), false);
    EXPECT_EQ(d.integer(QStringLiteral("integer")), 50);
    EXPECT_EQ(d.number(QStringLiteral("double")), 2.0);
    EXPECT_FALSE(d.integer(QStringLiteral("double")));  // 2.0 stays a double, not an integer
    EXPECT_EQ(d.string(QStringLiteral("string")), QStringLiteral("Ada \"{0}\""));
    EXPECT_EQ(d.date(QStringLiteral("date")), when);
    EXPECT_EQ(d.data(QStringLiteral("data")), QByteArray("\x00\xff", 2));
    EXPECT_EQ(d.array(QStringLiteral("array")), (QVariantList{QStringLiteral("a"), qint64(3)}));
    const auto dict = d.dictionary(QStringLiteral("dictionary"));
    ASSERT_TRUE(dict);
    EXPECT_EQ(dict->value(QStringLiteral("on")), QVariant(true));
    EXPECT_EQ(dict->value(QStringLiteral("list")).toList().value(1).toDouble(), 2.5);

    // The file names each key as a member, so a person can read it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\"integer\": {\n        \"integer\": 50"));
}

TEST(FileDefaults, SavesOnTheNextTurnOfTheEventLoop)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    FileDefaults d(path);
    d.set(QStringLiteral("x"), 1);
    d.set(QStringLiteral("y"), 2);
    EXPECT_FALSE(QFile::exists(path));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(FileDefaults(path).integer(QStringLiteral("y")), 2);
}

TEST(FileDefaults, SetsACorruptFileAsideAndStartsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ \"language\": {\"string\": \"de\"}, broken");
    }
    FileDefaults d(path);
    EXPECT_TRUE(d.keys().isEmpty());
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("defaults.corrupt-*.json")});
    ASSERT_EQ(aside.size(), 1);
    d.set(QStringLiteral("language"), QStringLiteral("en"));
    EXPECT_TRUE(d.sync());
    // The old file is still there to be recovered by hand.
    QFile old(dir.filePath(aside.first()));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().contains("broken"));
}

TEST(FileDefaults, AnExistingFolderAndItsFilesAreClosedToOthers)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Vantel"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/defaults.json");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"language": {"string": "de"}})");
    }
    const QString aside = folder + QStringLiteral("/defaults.corrupt-1767225600.json");
    QFile(path).copy(aside);
    const auto modeOf = [](const QString& p) {
        struct stat info {};
        return ::stat(QFile::encodeName(p).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
    };
    for (const auto& [p, mode] : {std::pair{folder, 0755}, std::pair{path, 0644}, std::pair{aside, 0644}})
        ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), mode_t(mode)), 0);

    FileDefaults d(path);
    EXPECT_EQ(d.string(QStringLiteral("language")), QStringLiteral("de"));
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(aside), 0600);
}

TEST(FileDefaults, AFileBeyondTheLimitIsSetAsideUnread)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    const QByteArray head = R"({"language": {"string": "de"}, "pad": {"string": ")";
    const QByteArray tail = "\"}}";
    for (const qint64 size : {FileDefaults::largestFile, FileDefaults::largestFile + 1}) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(head + QByteArray(size - head.size() - tail.size(), 'x') + tail);
        }
        ASSERT_EQ(QFileInfo(path).size(), size);
        const bool fits = size <= FileDefaults::largestFile;
        FileDefaults d(path);
        EXPECT_EQ(d.string(QStringLiteral("language")).has_value(), fits) << size;
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("defaults.corrupt-*.json")}).size(), fits ? 0 : 1) << size;
    }
}

TEST(FileDefaults, DropsOnlyTheMembersItCannotRead)
{
    const auto values = FileDefaults::decode(QJsonDocument::fromJson(R"({
        "ok": {"integer": 7},
        "fraction": {"integer": 7.5},
        "untagged": 7,
        "badDate": {"date": "yesterday"},
        "twoTags": {"bool": true, "string": "x"}
    })").object());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->keys(), QStringList{QStringLiteral("ok")});
}

TEST(FileDefaults, AnIntegerOutOfRangeReadsAsAbsentAndIsNotWrittenBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    const struct {
        const char* text;
        std::optional<qint64> value;
    } cases[] = {
        {"1e19", std::nullopt},
        {"1e300", std::nullopt},
        {"-1e19", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"-9.3e18", std::nullopt},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {"1e3", 1000},
        {"0", 0},
    };
    for (const auto& c : cases) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(QByteArray(R"({"breakMinutes": {"integer": )") + c.text + "}, \"language\": {\"string\": \"de\"}}");
        }
        {
            FileDefaults d(path);
            EXPECT_EQ(d.integer(QStringLiteral("breakMinutes")), c.value) << c.text;
            EXPECT_EQ(d.string(QStringLiteral("language")), QStringLiteral("de")) << c.text;
            d.set(QStringLiteral("language"), QStringLiteral("fr"));   // any change writes the file again
            ASSERT_TRUE(d.sync());
        }
        // What was written reads back the same: absent stays absent, never 0.
        EXPECT_EQ(FileDefaults(path).integer(QStringLiteral("breakMinutes")), c.value) << c.text;
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("defaults.*-*.json")}).isEmpty()) << c.text;
    }
}

TEST(FileDefaults, AFullDiskKeepsTheSettingsFileAndSaysWhy)
{
    testsupport::SmallDisk disk;
    VANTEL_WHERE_PRESENT(disk.mounted(), "no tmpfs can be mounted here; the file-size limit test covers the failing write");
    const QString path = disk.filePath(QStringLiteral("Vantel/defaults.json"));
    FileDefaults d(path);
    d.set(QStringLiteral("breakMinutes"), 50);
    ASSERT_TRUE(d.sync());
    ASSERT_GT(disk.fill(), 0);

    QStringList logged;
    static QStringList* sink = nullptr;
    sink = &logged;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
        if (sink)
            sink->append(m);
    });
    d.set(QStringLiteral("breakMinutes"), 25);
    EXPECT_FALSE(d.sync());
    qInstallMessageHandler(previous);
    sink = nullptr;
    ASSERT_EQ(logged.size(), 1);
    EXPECT_EQ(logged[0], QStringLiteral("Vantel: could not save %1: No space left on device").arg(path));
    EXPECT_EQ(FileDefaults(path).integer(QStringLiteral("breakMinutes")), 50);  // the next start still has it

    disk.release();
    EXPECT_TRUE(d.sync());   // the change waited and goes through with room again
    EXPECT_EQ(FileDefaults(path).integer(QStringLiteral("breakMinutes")), 25);
}

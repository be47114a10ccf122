#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/linux/FileDefaults.h"
#include "support/LogCapture.h"
#include "support/Prerequisite.h"
#include "support/SmallDisk.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include <sys/stat.h>

using platform::Defaults;
using platform::native::FileDefaults;
using testsupport::LogCapture;
using testsupport::waitUntil;
namespace keys = platform::keys;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every value a store holds, to compare two starts.
QVariantMap valuesOf(const Defaults& d)
{
    QVariantMap values;
    for (const QString& key : d.keys())
        values.insert(key, d.value(key));
    return values;
}

// Another process writing the settings file as an editor does: in place, or to a new file renamed
// over the old one.
enum class Edit { inPlace, renamed };
bool editElsewhere(const QString& path, const QByteArray& text, Edit how)
{
    const QString script = how == Edit::inPlace ? QStringLiteral(R"(printf %s "$2" > "$1")")
                                                : QStringLiteral(R"(printf %s "$2" > "$1.swp" && mv "$1.swp" "$1")");
    return QProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), path,
                                                         QString::fromUtf8(text)})
           == 0;
}

} // namespace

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

TEST(FileDefaults, AnIntegerOutOfRangeReadsAsAbsentAndStaysAsWritten)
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
        // What was written reads back the same: absent stays absent, never 0, and is still there as written.
        EXPECT_EQ(FileDefaults(path).integer(QStringLiteral("breakMinutes")), c.value) << c.text;
        if (!c.value) {
            EXPECT_TRUE(readAll(path).contains(QByteArray(R"("breakMinutes": {"integer": )") + c.text + '}')) << c.text;
        }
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

// The README's way to set the server: a plain value under "primaryHost", which is the host the
// friends client asks for. A plain value of the type the key table gives is read for any key; one
// of another type, or of a key no table knows, stays in the file exactly as written, said once.
TEST(FileDefaults, AHandWrittenPlainValueIsReadAndEveryEntryStaysAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    const QByteArray readme = R"({"primaryHost": "https://host:port"})";
    writeAll(path, readme);
    {
        FileDefaults d(path);
        EXPECT_EQ(d.get(keys::primaryHost).trimmed(), QStringLiteral("https://host:port"));
        d.set(keys::breakMinutes, 25);
        ASSERT_TRUE(d.sync());
    }
    EXPECT_TRUE(readAll(path).contains(R"("primaryHost": "https://host:port")")) << readAll(path).toStdString();
    EXPECT_EQ(FileDefaults(path).get(keys::primaryHost), QStringLiteral("https://host:port"));

    // Each kind the table knows, and entries the store cannot read.
    const QByteArray unreadable[] = {
        R"("breakMinutes": "fifty")",
        R"("milestoneChime": 1)",
        R"("somethingLater": [1,  2, {"x" : "\u00e9"}])",
        R"("lastBreakReminderLevel": {"double": "loud"})",
    };
    QByteArray file = "{\n  \"sounds\": false,\n  \"friendsQuietStart\": 1320,\n  \"typingSoundsVolume\": 1,\n"
                      "  \"palette\": \"sunset\",\n  \"primaryHost\":\"https://host:port\"";
    for (const QByteArray& entry : unreadable)
        file += ",\n  " + entry;
    writeAll(path, file + "\n}\n");
    LogCapture log;
    {
        FileDefaults d(path);
        EXPECT_EQ(d.find(keys::sounds), false);
        EXPECT_EQ(d.find(keys::friendsQuietStart), 1320);
        EXPECT_EQ(d.find(keys::typingSoundsVolume), 1.0);
        EXPECT_EQ(d.find(keys::palette), QStringLiteral("sunset"));
        EXPECT_EQ(d.find(keys::primaryHost), QStringLiteral("https://host:port"));
        EXPECT_FALSE(d.find(keys::breakMinutes));
        EXPECT_FALSE(d.contains(QStringLiteral("somethingLater")));
        d.set(keys::palette, QStringLiteral("forest"));
        ASSERT_TRUE(d.sync());
    }
    const QStringList said = log.lines();
    ASSERT_EQ(said.size(), 4) << said.join(u'\n').toStdString();
    for (const char* key : {"breakMinutes", "milestoneChime", "somethingLater", "lastBreakReminderLevel"})
        EXPECT_TRUE(said.join(u'\n').contains(QStringLiteral("Vantel: could not read \"%1\" in %2, keeping it in the file as it is")
                                                  .arg(QLatin1String(key), path)))
            << key;

    const QByteArray saved = readAll(path);
    for (const QByteArray& entry : unreadable)
        EXPECT_TRUE(saved.contains(entry)) << entry.toStdString() << "\n" << saved.toStdString();
    EXPECT_TRUE(saved.contains(R"("primaryHost":"https://host:port")"));  // unchanged: as the user wrote it
    EXPECT_TRUE(saved.contains(R"("friendsQuietStart": 1320)"));
    FileDefaults again(path);
    EXPECT_EQ(again.find(keys::palette), QStringLiteral("forest"));
    EXPECT_EQ(again.find(keys::friendsQuietStart), 1320);
    EXPECT_EQ(again.find(keys::primaryHost), QStringLiteral("https://host:port"));
}

// A settings file at the most the reader takes, in the app's own layout and packed tight by hand:
// the app rewrites it and the next start reads every value back. A change that would take it past
// the bound is refused, said once, and the value and the file stay as they were.
TEST(FileDefaults, AFileAtTheReadersLimitIsRewrittenAndReadBackWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    const QVariantMap kept{{QStringLiteral("userName"), QStringLiteral("Ana")},
                           {QStringLiteral("breakMinutes"), qint64(50)},
                           {QStringLiteral("friends"), QByteArray(R"({"me":{"id":"p1"}})")},
                           {QStringLiteral("mascotSeenActs"), QVariantList{QStringLiteral("wave"), QStringLiteral("hop")}},
                           {QStringLiteral("sleepLog"), QByteArray(3000, 's')}};
    // The app's layout: the file written by the app, padded to the bound.
    {
        FileDefaults d(path);
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            ASSERT_TRUE(d.set(it.key(), it.value()));
        ASSERT_TRUE(d.set(QStringLiteral("pad"), QString()));
        ASSERT_TRUE(d.sync());
        const qint64 bare = QFileInfo(path).size();
        ASSERT_TRUE(d.set(QStringLiteral("pad"), QString(FileDefaults::largestFile - bare, u'x')));
        ASSERT_TRUE(d.sync());
    }
    ASSERT_EQ(QFileInfo(path).size(), FileDefaults::largestFile);
    // The same values packed by hand with no space at all, and a pad to the bound.
    const QByteArray appLayout = readAll(path);
    QByteArray packed = QJsonDocument(QJsonDocument::fromJson(appLayout).object()).toJson(QJsonDocument::Compact);
    packed.insert(packed.indexOf(QByteArray(100, 'x')), QByteArray(appLayout.size() - packed.size(), 'x'));
    ASSERT_EQ(packed.size(), FileDefaults::largestFile);

    for (const QByteArray& start : {appLayout, packed}) {
        SCOPED_TRACE(start.startsWith("{\n") ? "the app's layout" : "packed by hand");
        writeAll(path, start);
        const QString pad = FileDefaults(path).string(QStringLiteral("pad")).value_or(QString());
        ASSERT_GT(pad.size(), 4'000'000);
        QVariantMap expected;
        {
            LogCapture log;
            FileDefaults d(path);
            EXPECT_EQ(valuesOf(d).size(), kept.size() + 1);
            EXPECT_TRUE(d.set(keys::breakMinutes, 25));
            EXPECT_TRUE(d.set(keys::userName, QStringLiteral("Bea")));
            EXPECT_FALSE(d.set(QStringLiteral("pad"), pad + QString(1000, u'y')));  // past the bound
            EXPECT_FALSE(d.set(QStringLiteral("pad"), pad + QString(2000, u'y')));
            EXPECT_EQ(d.string(QStringLiteral("pad")), pad);
            ASSERT_TRUE(d.sync());
            expected = valuesOf(d);
            ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
            EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Vantel: could not save \"pad\" in %1: ").arg(path)));
        }
        EXPECT_LE(QFileInfo(path).size(), FileDefaults::largestFile);
        const FileDefaults next(path);
        EXPECT_EQ(valuesOf(next), expected);
        EXPECT_EQ(next.get(keys::userName), QStringLiteral("Bea"));
        EXPECT_EQ(next.get(keys::breakMinutes), 25);
        EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("defaults.*-*.json")}).isEmpty());
    }
}

// The user edits the file by hand while the app runs, as the README tells them to: each edit is
// taken while it runs and told, and no save of the app's, nor the one at quit, puts an older value
// back. A key the app changed itself since it last read the file keeps the app's value.
TEST(FileDefaults, EditsMadeOnDiskWhileItRunsAreTakenAndNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    writeAll(path, R"({"breakMinutes": {"integer": 50}, "palette": "sunset"})");
    LogCapture log;
    auto d = std::make_unique<FileDefaults>(path);
    QStringList told;
    QObject::connect(d.get(), &Defaults::changed, [&](const QString& key) { told.append(key); });

    // A plain host added in place, as the README writes it.
    ASSERT_TRUE(editElsewhere(path, R"({"breakMinutes": {"integer": 50}, "palette": "sunset", "primaryHost": "vantel.example"})",
                              Edit::inPlace));
    ASSERT_TRUE(waitUntil([&] { return d->find(keys::primaryHost) == QStringLiteral("vantel.example"); }));
    EXPECT_EQ(told, QStringList{QStringLiteral("primaryHost")});

    // The app changes the palette; before it saves, the user's editor renames a new file over the
    // old one with another palette and another break length. The app's palette stands, the rest
    // is taken.
    told.clear();
    d->set(keys::palette, QStringLiteral("forest"));
    ASSERT_TRUE(editElsewhere(path, R"({"breakMinutes": 25, "palette": "ocean", "primaryHost": "vantel.example"})",
                              Edit::renamed));
    ASSERT_TRUE(d->sync());
    EXPECT_EQ(d->find(keys::breakMinutes), 25);
    EXPECT_EQ(d->find(keys::palette), QStringLiteral("forest"));
    EXPECT_EQ(told, (QStringList{QStringLiteral("palette"), QStringLiteral("breakMinutes")}));
    {
        FileDefaults saved(path);
        EXPECT_EQ(saved.find(keys::breakMinutes), 25);
        EXPECT_EQ(saved.find(keys::palette), QStringLiteral("forest"));
        EXPECT_EQ(saved.find(keys::primaryHost), QStringLiteral("vantel.example"));
    }
    EXPECT_TRUE(readAll(path).contains(R"("primaryHost": "vantel.example")")) << readAll(path).toStdString();

    // A second rename: the file watched now is the new one. The host is removed, a key is added.
    told.clear();
    const QByteArray edited = readAll(path).replace(R"("primaryHost": "vantel.example")", R"("friendsQuietStart": 1320)");
    ASSERT_TRUE(editElsewhere(path, edited, Edit::renamed));
    ASSERT_TRUE(waitUntil([&] { return d->find(keys::friendsQuietStart) == 1320; }));
    EXPECT_FALSE(d->contains(keys::primaryHost.name));
    EXPECT_TRUE(told.contains(QStringLiteral("primaryHost")));

    // An edit just before quit, not yet seen by the watcher, is kept by the save at quit.
    d->set(keys::sounds, false);
    ASSERT_TRUE(editElsewhere(path, QByteArray(edited).replace("1320", "1380"), Edit::inPlace));
    d.reset();
    FileDefaults after(path);
    EXPECT_EQ(after.find(keys::friendsQuietStart), 1380);
    EXPECT_EQ(after.find(keys::sounds), false);
    EXPECT_EQ(after.find(keys::breakMinutes), 25);
    EXPECT_EQ(after.find(keys::palette), QStringLiteral("forest"));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
}

// A file saved halfway through an edit does not read: the app keeps its values, writes nothing over
// the user's text (not at quit either), and saves its own changes once the file reads again.
TEST(FileDefaults, AnEditThatDoesNotReadKeepsTheValuesAndTheUsersText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    writeAll(path, R"({"palette": "sunset"})");
    LogCapture log;
    const QByteArray halfway = R"({"palette": "sunset", "primaryHost": "vantel.exa)";
    {
        FileDefaults d(path);
        ASSERT_TRUE(editElsewhere(path, halfway, Edit::inPlace));
        d.reread();
        EXPECT_EQ(d.find(keys::palette), QStringLiteral("sunset"));
        d.set(keys::breakMinutes, 40);
        EXPECT_FALSE(d.sync());
        EXPECT_EQ(readAll(path), halfway);

        ASSERT_TRUE(editElsewhere(path, R"({"palette": "sunset", "primaryHost": "vantel.example"})", Edit::renamed));
        ASSERT_TRUE(waitUntil([&] { return d.find(keys::primaryHost).has_value(); }));
        EXPECT_EQ(FileDefaults(path).find(keys::breakMinutes), 40);

        ASSERT_TRUE(editElsewhere(path, halfway, Edit::inPlace));
        d.reread();
        d.set(keys::breakMinutes, 45);
    }
    EXPECT_EQ(readAll(path), halfway);
    const QStringList said = log.lines();
    EXPECT_EQ(said.filter(QStringLiteral("does not read as settings now")).size(), 2) << said.join(u'\n').toStdString();
    EXPECT_TRUE(said.join(u'\n').contains(QStringLiteral("reads again")));
}

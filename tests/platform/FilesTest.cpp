#include "platform/Files.h"
#include "support/Prerequisite.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace Files = platform::Files;

namespace {

// The permission bits of a path, not following a last symbolic link.
int modeOf(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writePlain(const QString& path, const QByteArray& data, int mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(data);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
}

// Sizes under and over Qt's 16 KiB write buffer: the small ones were the ones that came out empty.
const qsizetype sizes[] = {1, 200, 16 * 1024 - 1, 40 * 1024};

} // namespace

TEST(Files, SaveMakesOwnerOnlyFoldersAndFilesAndReplacesWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vantel/hours/2026-03-02.json"));
    QString error;
    ASSERT_TRUE(Files::save(path, "first", &error)) << error.toStdString();
    EXPECT_EQ(contentOf(path), QByteArray("first"));
    EXPECT_EQ(modeOf(path), 0600);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("Vantel"))), 0700);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("Vantel/hours"))), 0700);

    // A file an older version left readable to all is owner-only once saved again.
    const QString old = dir.filePath(QStringLiteral("Vantel/days.json"));
    writePlain(old, QByteArray(5000, 'o'), 0644);
    ASSERT_TRUE(Files::save(old, "{}", &error));
    EXPECT_EQ(contentOf(old), QByteArray("{}"));
    EXPECT_EQ(modeOf(old), 0600);
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("Vantel"))).entryList(QDir::Files),
              QStringList{QStringLiteral("days.json")});  // no temporary file left behind
}

TEST(Files, TightenTakesAccessFromOthersButFollowsNoLink)
{
    QTemporaryDir dir, outside;
    const QString data = dir.filePath(QStringLiteral("Vantel"));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/hours/deeper")));
    for (const QString& folder : {data, data + QStringLiteral("/hours"), data + QStringLiteral("/hours/deeper")})
        ::chmod(QFile::encodeName(folder).constData(), 0755);
    writePlain(data + QStringLiteral("/days.json"), "{}", 0644);
    writePlain(data + QStringLiteral("/hours/2026-03-02.json"), "[]", 0664);
    writePlain(data + QStringLiteral("/hours/deeper/x.json"), "[]", 0644);
    writePlain(data + QStringLiteral("/readonly.json"), "{}", 0444);
    const QString elsewhere = outside.filePath(QStringLiteral("theirs.json"));
    writePlain(elsewhere, "{}", 0644);
    ASSERT_TRUE(QFile::link(elsewhere, data + QStringLiteral("/link.json")));

    Files::tighten(data);

    const struct {
        const char* name;
        int mode;
    } expected[] = {
        {"", 0700},
        {"/days.json", 0600},
        {"/readonly.json", 0400},           // never given more than it had
        {"/hours", 0700},
        {"/hours/2026-03-02.json", 0600},
        {"/hours/deeper", 0755},            // below the depth asked for
        {"/hours/deeper/x.json", 0644},
    };
    for (const auto& e : expected)
        EXPECT_EQ(modeOf(data + QLatin1String(e.name)), e.mode) << e.name;
    EXPECT_EQ(modeOf(elsewhere), 0644);
}

TEST(Files, ASetAsideCopyKeepsItsExtensionAndIsTheOwnersAlone)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        Files::Fault fault;
        const char* aside;
    } cases[] = {
        {"days.json", Files::Fault::corrupt, "days.corrupt-1767225600.json"},
        {"deck.sealed", Files::Fault::unreadable, "deck.unreadable-1767225600.sealed"},
        {"plain", Files::Fault::corrupt, "plain.corrupt-1767225600"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name));
        writePlain(path, c.name, 0644);
        ASSERT_TRUE(Files::setAside(path, c.fault, QStringLiteral("test"), 1767225600)) << c.name;
        const QString aside = dir.filePath(QLatin1String(c.aside));
        EXPECT_EQ(contentOf(aside), QByteArray(c.name));
        EXPECT_EQ(modeOf(aside), 0600) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
}

TEST(Files, OnAFullDiskTheOldFileSurvivesAndTheReasonIsTold)
{
    testsupport::SmallDisk disk;
    VANTEL_WHERE_PRESENT(disk.mounted(), "no tmpfs can be mounted here; the file-size limit test covers the failing write");
    const QString path = disk.filePath(QStringLiteral("today.json"));
    const QByteArray old = "{\"2026-03-02\":{}}";
    for (const qsizetype size : sizes) {
        ASSERT_TRUE(Files::save(path, old));
        ASSERT_GT(disk.fill(), 0);
        QString error;
        EXPECT_FALSE(Files::save(path, QByteArray(size, 'n'), &error)) << size;
        EXPECT_TRUE(error.contains(QStringLiteral("No space left on device"))) << size << ": " << error.toStdString();
        EXPECT_EQ(contentOf(path), old) << size;
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files), (QStringList{QStringLiteral("filler"), QStringLiteral("today.json")}))
            << size;
        // With room again the same save goes through.
        disk.release();
        EXPECT_TRUE(Files::save(path, QByteArray(size, 'n'), &error)) << size << ": " << error.toStdString();
        EXPECT_EQ(contentOf(path), QByteArray(size, 'n')) << size;
    }
}

TEST(Files, AWriteStoppedByTheFileSizeLimitLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("defaults.json"));
    const QByteArray old = "{\"breakMinutes\": {\"integer\": 50}}";
    const struct {
        qsizetype size;
        qint64 limit;   // bytes the child may write to one file
    } cases[] = {{200, 0}, {200, 64}, {16 * 1024 - 1, 4096}, {40 * 1024, 16 * 1024}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Files::save(path, old));
        QProcess child;
        child.start(QStringLiteral(SAVE_FILE_HELPER),
                    {path, QString::number(c.size), QString::number(c.limit)});
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << c.size;
        EXPECT_EQ(child.exitCode(), 1) << c.size;  // the save reported its failure
        EXPECT_EQ(child.readAllStandardOutput().trimmed(), QByteArray("File too large")) << c.size;
        EXPECT_EQ(contentOf(path), old) << c.size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("defaults.json")}) << c.size;
        EXPECT_TRUE(Files::save(path, QByteArray(c.size, 'n'))) << c.size;
        EXPECT_EQ(contentOf(path).size(), c.size);
    }
}

TEST(Files, TheFileIsTheOwnersAloneFromItsTemporaryOnWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ana.profile"));
    for (const mode_t mask : {mode_t(022), mode_t(0)}) {
        QFile::remove(path);
        int temporaryMode = -1;
        bool committedEarly = true;
        const mode_t old = ::umask(mask);
        const bool saved = Files::save(path, "{}", nullptr, [&](int descriptor) {
            struct stat info {};
            temporaryMode = ::fstat(descriptor, &info) == 0 ? int(info.st_mode & 07777) : -1;
            committedEarly = QFile::exists(path);
        });
        ::umask(old);
        EXPECT_TRUE(saved) << mask;
        EXPECT_EQ(temporaryMode, 0600) << mask;
        EXPECT_FALSE(committedEarly) << mask;
        EXPECT_EQ(modeOf(path), 0600) << mask;
    }
}

TEST(Files, AFileThatCannotBeMadeOwnerOnlyIsNeverCommitted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ana.profile"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(REFUSE_CHMOD));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(SAVE_FILE_HELPER), {path, QStringLiteral("200"), QStringLiteral("1000000")});
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 1);
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), QByteArray("could not make the file readable by its owner only"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // A folder that takes no files gives a reason and leaves nothing.
    QString error;
    EXPECT_FALSE(Files::save(QStringLiteral("/proc/vantel-nowhere/ana.profile"), "{}", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Files, LeftoversOfACutShortSaveAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("hours/deeper")));
    const auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    const QStringList leftovers{QStringLiteral("days.json.AbC123"), QStringLiteral("hours/2026-03-02.json.QPHVWT")};
    const QStringList kept{QStringLiteral("days.json"), QStringLiteral("notes.txt.abcdef"),
                           QStringLiteral("days.json.AbC12"), QStringLiteral("hours/2026-03-02.json"),
                           QStringLiteral("hours/deeper/old.json.QPHVWT")};  // below the depth asked for
    for (const QString& name : leftovers + kept)
        ASSERT_TRUE(touch(name)) << name.toStdString();
    platform::Files::removeLeftovers(dir.path(), 1);
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(dir.filePath(name))) << name.toStdString();
}

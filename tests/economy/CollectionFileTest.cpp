#include "economy/DartsHand.h"
#include "economy/Gift.h"
#include "economy/Inventory.h"
#include "economy/WalletRecords.h"
#include "platform/fake/FakeClock.h"
#include "platform/ReferenceDate.h"
#include "platform/Saturating.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace collectionfiletest {

using testsupport::LogCapture;

struct Folder {
    QTemporaryDir dir;
    platform::fake::FakeClock clock;  // 2026-03-02 09:00 UTC
    QString path() const { return dir.filePath(QStringLiteral("collection.json")); }
    void write(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QJsonObject saved() const
    {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
};

// Under root, the owner of `paths` and the effective user of the process become "nobody" while it
// lives; for anyone else it changes nothing.
class AsNobody {
public:
    explicit AsNobody(const QStringList& paths)
    {
        if (::geteuid() != 0)
            return;
        const passwd* user = ::getpwnam("nobody");
        if (!user)
            return;
        for (const QString& path : paths)
            if (::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
                return;
        // The group first, while root may still change it.
        m_group = ::setegid(user->pw_gid) == 0;
        m_user = m_group && ::seteuid(user->pw_uid) == 0;
    }
    ~AsNobody()
    {
        if (m_user && ::seteuid(0) != 0)
            ADD_FAILURE() << "could not become root again";
        if (m_group && ::setegid(0) != 0)
            ADD_FAILURE() << "could not take root's group again";
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;
    // False when root could not become nobody.
    bool ok() const { return m_user || ::geteuid() != 0; }

private:
    bool m_group = false;
    bool m_user = false;
};

constexpr char minimal[] =
    R"({"points":420,"owned":["costume.cape","move.hop"],"equipped":{"neck":"cape"},"spinsSinceEpic":3,"breaks":{"2026-03-01":2}})";

// What loading left: a short account of the fields a row cares about.
QString summary(const Inventory& inventory)
{
    QStringList parts{QString::number(inventory.points()), QString::number(inventory.owned().size()),
                      QString::number(inventory.equipped().size()), QString::number(inventory.hand({}).darts),
                      inventory.serverBacked() ? QStringLiteral("backed") : QStringLiteral("local")};
    return parts.join(QLatin1Char(' '));
}

TEST(CollectionFile, ReadsWhatItCanAndSetsTheRestAside)
{
    struct Row {
        const char* name;
        std::optional<QByteArray> file;  // none: no file at all
        const char* loaded;              // points, owned, worn, darts, backing
        bool setAside;
    };
    const Row rows[] = {
        {"no file", std::nullopt, "0 0 0 10 local", false},
        {"the minimal file", minimal, "420 2 1 10 local", false},
        {"no breaks", R"({"points":420,"owned":[],"equipped":{},"spinsSinceEpic":3})", "0 0 0 10 local", true},
        {"points as a string", R"({"points":"420","owned":[],"equipped":{},"spinsSinceEpic":3,"breaks":{}})",
         "0 0 0 10 local", true},
        {"a gift without at",
         R"({"points":5,"owned":[],"equipped":{},"spinsSinceEpic":0,"breaks":{},"gifts":{"cape":{"from":"p2","nickname":"max","character":"indy","costumes":[]}}})",
         "0 0 0 10 local", true},
        {"an announcement without isWelcome",
         R"({"points":5,"owned":[],"equipped":{},"spinsSinceEpic":0,"breaks":{},"announcement":{"amount":3,"keys":0}})",
         "0 0 0 10 local", true},
        {"null darts", R"({"points":5,"owned":[],"equipped":{},"spinsSinceEpic":0,"breaks":{},"darts":null,"serverBacked":true})",
         "5 0 0 10 backed", false},
        {"unknown keys and members",
         R"({"points":5,"owned":["costume.cape","thing.new"],"equipped":{"tail":"cape","neck":"nope","head":"cape"},"spinsSinceEpic":0,"breaks":{},"later":[1]})",
         "5 2 1 10 local", false},
        {"worn but not owned", R"({"points":5,"owned":[],"equipped":{"neck":"cape"},"spinsSinceEpic":0,"breaks":{},"darts":4})",
         "5 0 0 4 local", false},
        {"not JSON", "{\"points\":", "0 0 0 10 local", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Folder folder;
        if (row.file)
            folder.write(*row.file);
        LogCapture log;
        const Inventory inventory(folder.path(), folder.clock);
        EXPECT_EQ(summary(inventory), QString::fromLatin1(row.loaded));
        if (row.setAside) {
            const QString aside = QStringLiteral("collection.unreadable-%1.json").arg(folder.clock.now().toSecsSinceEpoch());
            EXPECT_EQ(folder.files(), QStringList{aside});
            ASSERT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(log.lines().first().startsWith(
                QStringLiteral("Vantel: could not read %1, moved it to %2").arg(folder.path(), aside)));
        } else {
            EXPECT_TRUE(log.lines().isEmpty());
        }
    }
}

TEST(CollectionFile, SavesSortedCompactAndWhatItDoesNotKnowIsGone)
{
    Folder folder;
    folder.write(R"({"points":5,"owned":["move.hop","costume.cape","thing.new"],"unrevealed":["costume.tie","costume.bowtie"],)"
                 R"("equipped":{"neck":"cape"},"spinsSinceEpic":0,"breaks":{"2026-03-01":1},"later":1,)"
                 R"("darts":3,"nextDart":1772442000.25,"gifts":{"cape":{"from":"p2","nickname":"max","character":"indy","costumes":["fez"],"at":794000000.5}}})");
    {
        Inventory inventory(folder.path(), folder.clock);
        inventory.save();
    }
    QFile file(folder.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\n'));
    const QJsonObject saved = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(saved.value(u"owned").toArray(), QJsonArray({"costume.cape", "move.hop", "thing.new"}));
    EXPECT_EQ(saved.value(u"unrevealed").toArray(), QJsonArray({"costume.bowtie", "costume.tie"}));
    EXPECT_FALSE(saved.contains(u"later"));
    EXPECT_FALSE(saved.contains(u"paidThrough"));
    EXPECT_FALSE(saved.contains(u"announcement"));
    // Two epochs in one file, both surviving with their fractions.
    EXPECT_EQ(saved.value(u"nextDart").toDouble(), 1772442000.25);
    EXPECT_EQ(saved.value(u"gifts")[u"cape"][u"at"].toDouble(), 794000000.5);

    Inventory again(folder.path(), folder.clock);
    EXPECT_EQ(again.gifts().value(QStringLiteral("cape")).at, ReferenceDate::date(794000000.5));
    EXPECT_EQ(again.hand(folder.clock.now()).next, QDateTime::fromMSecsSinceEpoch(1772442000250, QTimeZone::utc()));
}

TEST(CollectionFile, WornButNotOwnedIsTakenOffAndSavedAtOnce)
{
    Folder folder;
    folder.write(R"({"points":5,"owned":["costume.fez"],"equipped":{"neck":"cape","head":"fez"},"spinsSinceEpic":0,"breaks":{}})");
    const Inventory inventory(folder.path(), folder.clock);
    EXPECT_EQ(inventory.equipped(), (Inventory::Equipped{{Costume::Slot::head, Costume::fez}}));
    EXPECT_EQ(folder.saved().value(u"equipped").toObject(), QJsonObject({{"head", "fez"}}));
}

TEST(CollectionFile, AFileThatCannotBeReadIsNeverWrittenOver)
{
    Folder folder;
    folder.write(minimal);
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0), 0);
    {
        // Root reads any file: as root (as in CI) the collection is opened as a plain user would.
        const AsNobody nobody({folder.dir.path(), folder.path()});
        ASSERT_TRUE(nobody.ok());
        LogCapture log;
        Inventory inventory(folder.path(), folder.clock);
        EXPECT_EQ(inventory.points(), 0);
        EXPECT_FALSE(inventory.savesEnabled());
        ASSERT_EQ(log.lines().size(), 1);
        EXPECT_TRUE(
            log.lines().first().startsWith(QStringLiteral("Vantel: could not read %1").arg(folder.path())));
        inventory.setPoints(1);
        inventory.creditBreak(QStringLiteral("2026-03-02"));  // saves, or would
    }
    ::chmod(QFile::encodeName(folder.path()).constData(), 0600);
    EXPECT_EQ(folder.files(), QStringList{QStringLiteral("collection.json")});
    EXPECT_EQ(folder.saved().value(u"points").toInteger(), 420);
}

TEST(CollectionFile, TheFirstSaveMakesTheFolderAndAFailedOneIsLogged)
{
    Folder folder;
    const QString nested = folder.dir.filePath(QStringLiteral("Vantel/collection.json"));
    {
        Inventory inventory(nested, folder.clock);
        inventory.creditBreak(QStringLiteral("2026-03-02"));
    }
    EXPECT_TRUE(QFile::exists(nested));

    const QString blocked = folder.dir.filePath(QStringLiteral("plain/collection.json"));
    folder.write("");
    ASSERT_TRUE(QFile::rename(folder.path(), folder.dir.filePath(QStringLiteral("plain"))));  // a file where the folder goes
    Inventory inventory(blocked, folder.clock);
    LogCapture log;
    inventory.setPoints(30);
    inventory.save();
    EXPECT_EQ(inventory.points(), 30);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("Vantel: could not save %1: ").arg(blocked)));

    // A run of failures says so once; a save that works ends the run.
    inventory.save();
    EXPECT_EQ(log.lines().size(), 1);
    ASSERT_TRUE(QFile::remove(folder.dir.filePath(QStringLiteral("plain"))));
    inventory.save();
    ASSERT_TRUE(QFile::exists(blocked));
    ASSERT_TRUE(QDir(folder.dir.filePath(QStringLiteral("plain"))).removeRecursively());
    folder.write("");
    ASSERT_TRUE(QFile::rename(folder.path(), folder.dir.filePath(QStringLiteral("plain"))));
    inventory.save();
    EXPECT_EQ(log.lines().size(), 2);
}

// Darts as the server serves them and as collection.json stores them, at the ends of the 64-bit
// range and with refill times from year 1 to year 9999: the hand is always 0 to 10 darts, counted
// at once however long ago the refills fell due.
TEST(CollectionFile, TheHandStaysAHandWhateverTheCountAndTheRefillTime)
{
    const qint64 least = std::numeric_limits<qint64>::min();
    const qint64 most = std::numeric_limits<qint64>::max();
    const QDateTime now = platform::fake::FakeClock().now();  // 2026-03-02 09:00 UTC
    const QDateTime yearOne = QDateTime::fromMSecsSinceEpoch(saturating::earliestMs, QTimeZone::utc());
    const QDateTime lastYear = QDateTime::fromMSecsSinceEpoch(saturating::latestMs, QTimeZone::utc());
    struct Row {
        const char* name;
        qint64 darts;
        std::optional<QDateTime> refill;
        int held;
        std::optional<QDateTime> next;
    };
    const Row rows[] = {
        {"the least count, due since year 1", least, yearOne, 10, std::nullopt},
        {"the least count, no refill", least, std::nullopt, 0, std::nullopt},
        {"the least count, a refill to come", least, now.addSecs(1800), 0, now.addSecs(1800)},
        {"below none, three refills due", -1, now.addSecs(-9000), 3, now.addSecs(1800)},
        {"none, a refill due this instant", 0, now, 1, now.addSecs(3600)},
        {"four, three refills due", 4, now.addSecs(-9000), 7, now.addSecs(1800)},
        {"nine, due since year 1", 9, yearOne, 10, std::nullopt},
        {"three, a refill in year 9999", 3, lastYear, 3, lastYear},
        {"a full hand, long due", 10, now.addSecs(-99999), 10, std::nullopt},
        {"eleven", 11, now.addSecs(3600), 10, std::nullopt},
        {"the greatest count, no refill", most, std::nullopt, 10, std::nullopt},
        {"the greatest count, due since year 1", most, yearOne, 10, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Folder folder;
        Inventory::Wallet served;
        served.darts = row.darts;
        if (row.refill)
            served.nextDartAt = double(row.refill->toMSecsSinceEpoch());
        Inventory fromServer;
        fromServer.apply(served);

        QJsonObject file = QJsonDocument::fromJson(minimal).object();
        file.insert(u"darts", row.darts);
        if (row.refill)
            file.insert(u"nextDart", double(row.refill->toMSecsSinceEpoch()) / 1000.0);
        folder.write(QJsonDocument(file).toJson(QJsonDocument::Compact));
        const Inventory fromFile(folder.path(), folder.clock);
        ASSERT_EQ(folder.files(), QStringList{QStringLiteral("collection.json")});  // read, not set aside

        for (const Inventory* inventory : std::initializer_list<const Inventory*>{&fromServer, &fromFile}) {
            EXPECT_EQ(inventory->hand(now).darts, row.held);
            EXPECT_EQ(inventory->hand(now).next, row.next);
        }
        // Far on, every refill has come.
        if (row.refill && *row.refill < lastYear) {
            EXPECT_EQ(fromFile.hand(lastYear).darts, 10);
        }
    }
}

} // namespace collectionfiletest

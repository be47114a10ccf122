#include "deck/SealedDeck.h"

#include "DeckRig.h"
#include "support/ProcessTicks.h"
#include "text/SampleDeck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThread>

#include <functional>
#include <mutex>

using decktest::DeckRig;
using texttest::sampleDeck;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray sealed(const QByteArray& json, const QByteArray& key)
{
    return *SealedDeck::seal(json, key);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines logged while it lives, from any thread (the file's worker logs too).
class DeckLog {
public:
    DeckLog() { s_log = this; m_previous = qInstallMessageHandler(&DeckLog::handle); }
    ~DeckLog() { qInstallMessageHandler(m_previous); s_log = nullptr; }
    QStringList lines() const
    {
        std::lock_guard guard(m_lock);
        return m_lines;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (DeckLog* log = s_log) {
            std::lock_guard guard(log->m_lock);
            log->m_lines.append(message);
        }
    }
    inline static DeckLog* s_log = nullptr;
    mutable std::mutex m_lock;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// Each case lays a file and a key down, starts a fresh deck on them, and says what the start-up
// read leaves: the deck installed, the file, the key.
TEST(SealedDeck, StartUpReadTable)
{
    const QByteArray key(32, '\x5a');
    const QByteArray json = sampleDeck().toJson();
    const QByteArray good = sealed(json, key);
    QJsonObject noBuild = QJsonDocument::fromJson(json).object();
    noBuild.remove(QStringLiteral("build"));
    const auto flipped = [&](qsizetype at) {
        QByteArray bytes = good;
        bytes[at] = char(bytes[at] ^ 0x01);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray file;
        std::optional<QByteArray> key;  // none: no item
        bool installs;
        bool fileStays;
    };
    const Case cases[] = {
        {"round trip", good, key, true, true},
        {"damaged nonce", flipped(0), key, false, false},
        {"damaged ciphertext", flipped(20), key, false, false},
        {"damaged tag", flipped(good.size() - 1), key, false, false},
        {"27 bytes", good.left(27), key, false, false},
        {"no build", sealed(QJsonDocument(noBuild).toJson(), key), key, false, false},
        {"not JSON", sealed("{nope", key), key, false, false},
        {"no key", good, std::nullopt, false, false},
        {"a 16-byte key", good, QByteArray(16, '\x5a'), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckRig rig;
        writeFile(rig.file(), c.file);
        if (c.key)
            rig.keychain.write(decktest::keyService, decktest::keyAccount, *c.key, {});
        rig.started();
        Words& words = rig.words;
        EXPECT_EQ(words.deck().has_value(), c.installs);
        if (c.installs) {
            EXPECT_EQ(words.deck(), sampleDeck());
        }
        EXPECT_TRUE(testsupport::waitUntil([&] { return QFile::exists(rig.file()) == c.fileStays; }));
        EXPECT_EQ(words.said(QStringLiteral("00000000000000aa")).has_value(), c.installs);
        // A file that cannot be used is kept aside, bytes and all, never deleted.
        const QStringList aside = QDir(rig.dir.path()).entryList({QStringLiteral("deck.unreadable-*.sealed")});
        EXPECT_EQ(aside.size(), c.fileStays ? 0 : 1);
        if (!aside.isEmpty()) {
            EXPECT_EQ(contents(rig.dir.filePath(aside.first())), c.file);
        }
    }
}

TEST(SealedDeck, AnUnusableFileIsSetAsideWithOneLineSayingWhy)
{
    const QByteArray key(32, '\x5a');
    const QByteArray other = sealed(sampleDeck().toJson(), QByteArray(32, '\x5b'));
    const struct {
        const char* name;
        std::optional<QByteArray> key;
        const char* why;
    } cases[] = {
        {"another key", key, "not a deck sealed under the kept key"},
        {"no key", std::nullopt, "the keyring no longer holds its key"},
        {"a 16-byte key", QByteArray(16, '\x5a'), "the kept key is not 32 bytes long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeckLog log;
        DeckRig rig;
        writeFile(rig.file(), other);
        if (c.key)
            rig.keychain.write(decktest::keyService, decktest::keyAccount, *c.key, {});
        rig.started();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !QFile::exists(rig.file()); }));
        const QStringList aside = QDir(rig.dir.path()).entryList({QStringLiteral("deck.unreadable-*.sealed")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(aside.first(), QStringLiteral("deck.unreadable-%1.sealed").arg(rig.clock.now().toSecsSinceEpoch()));
        EXPECT_EQ(QFileInfo(rig.dir.filePath(aside.first())).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions());
        EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Vantel: could not read %1, moved it to %2: %3")
                                               .arg(rig.file(), aside.first(), QString::fromUtf8(c.why))});
    }
}

TEST(SealedDeck, AFailedSaveLogsTheSystemsReason)
{
    QTemporaryDir dir;
    // A plain file where the deck's folder should be: no save can make it.
    writeFile(dir.filePath(QStringLiteral("data")), "x");
    const QString path = dir.filePath(QStringLiteral("data/deck.sealed"));
    DeckLog log;
    const QString failed = QStringLiteral("Vantel: could not save %1: could not create the folder %2")
                               .arg(path, dir.filePath(QStringLiteral("data")));
    {
        DeckFile file(path);
        file.save(sampleDeck(), QByteArray(32, '\x44'));
        file.flush();
        EXPECT_EQ(log.lines(), QStringList{failed});
        // A run of failures says so once; a save that works ends the run.
        file.save(sampleDeck(), QByteArray(32, '\x44'));
        file.flush();
        EXPECT_EQ(log.lines(), QStringList{failed});
        ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("data"))));
        file.save(sampleDeck(), QByteArray(32, '\x44'));
        file.flush();
        ASSERT_TRUE(QFile::exists(path));
        ASSERT_TRUE(QDir(dir.filePath(QStringLiteral("data"))).removeRecursively());
        writeFile(dir.filePath(QStringLiteral("data")), "x");
        file.save(sampleDeck(), QByteArray(32, '\x44'));
        file.flush();
    }
    EXPECT_EQ(log.lines(), (QStringList{failed, failed}));
}

TEST(SealedDeck, WithoutAUsableKeyTheNextSaveStoresA32ByteKey)
{
    for (const std::optional<QByteArray>& old : {std::optional<QByteArray>(), std::optional(QByteArray(16, 'k'))}) {
        DeckRig rig;
        writeFile(rig.file(), QByteArray(64, 'x'));
        if (old)
            rig.keychain.write(decktest::keyService, decktest::keyAccount, *old, {});
        rig.started();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !QFile::exists(rig.file()); }));
        rig.reply(DeckRig::general());
        rig.fireAndWait();
        ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(rig.file()); }));
        const QByteArray made = rig.storedKey();
        ASSERT_EQ(made.size(), 32);
        EXPECT_NE(made, QByteArray(32, '\0'));
        EXPECT_EQ(QFileInfo(rig.file()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        const auto read = SealedDeck::read(rig.file(), made);
        ASSERT_TRUE(read.deck);
        EXPECT_EQ(read.deck, rig.words.deck());
    }
}

TEST(SealedDeck, ALockedKeychainTouchesNeitherAndInstallsOnItsAnswer)
{
    DeckRig rig;
    const QByteArray key(32, '\x21');
    rig.keychain.write(decktest::keyService, decktest::keyAccount, key, {});
    const QByteArray good = sealed(sampleDeck().toJson(), key);
    writeFile(rig.file(), good);
    rig.keychain.setAvailable(false);
    DeckDealer& dealer = rig.started();
    Words& words = rig.words;
    EXPECT_FALSE(words.deck());
    EXPECT_FALSE(words.said(QStringLiteral("00000000000000aa")));  // no key in memory: no wait, no read
    // The token is out of reach too: the deal counts as offline and nothing is touched.
    rig.clock.advance(std::chrono::seconds(20));
    rig.fireAndWait();
    EXPECT_EQ(dealer.notBefore(), rig.clock.now().addSecs(900));
    QFile file(rig.file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), good);
    file.close();

    // The keyring opens: the key is asked for again before the next deal and the kept deck installed.
    rig.keychain.setAvailable(true);
    rig.clock.advance(std::chrono::seconds(900));
    rig.replyAsked(DeckRig::general(QStringLiteral("v10")));
    dealer.fire();
    ASSERT_TRUE(testsupport::waitUntil([&] { return words.deck() && !dealer.asking(); }));
    EXPECT_EQ(rig.storedKey(), key);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto read = SealedDeck::read(rig.file(), key);
        return read.deck && read.deck->version == QStringLiteral("v10");
    }));
    EXPECT_EQ(words.said(QStringLiteral("00000000000000aa")), QStringLiteral("hi"));
}

TEST(SealedDeck, AKeyAnsweredLateInstallsTheKeptDeck)
{
    DeckRig rig;
    const QByteArray key(32, '\x33');
    rig.keychain.write(decktest::keyService, decktest::keyAccount, key, {});
    writeFile(rig.file(), sealed(sampleDeck().toJson(), key));
    rig.keychain.hold();
    rig.make().start(rig.store);
    Words& words = rig.words;
    EXPECT_FALSE(words.said(QStringLiteral("00000000000000aa")));
    EXPECT_FALSE(words.deck());
    rig.keychain.release();
    ASSERT_TRUE(testsupport::waitUntil([&] { return words.deck().has_value(); }));
    EXPECT_EQ(words.said(QStringLiteral("00000000000000aa")), QStringLiteral("hallo {0}"));
}

TEST(SealedDeck, TwoQuickSavesLandInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deck.sealed"));
    const QByteArray key(32, '\x44');
    Words::Deck first = sampleDeck();
    Words::Deck second = sampleDeck();
    second.version = QStringLiteral("v8");
    {
        DeckFile file(path);
        for (int i = 0; i < 20; ++i) {
            file.save(first, key);
            file.save(second, key);
        }
        file.flush();
        const auto read = SealedDeck::read(path, key);
        ASSERT_TRUE(read.deck);
        EXPECT_EQ(read.deck->version, QStringLiteral("v8"));
    }
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), QFile::Permissions());
}

} // namespace

// The file's thread starts with the first work it is given: a run with no kept deck and no key
// (nothing to read, nothing to set aside) keeps none.
TEST(SealedDeck, TheFilesThreadStartsWithItsFirstWork)
{
    struct Row {
        const char* what;
        bool fileThere;
        std::function<void(DeckFile&)> ask;
        int threads;
        bool setAside;  // the file lies beside, renamed
    };
    const QByteArray key(32, '\x45');
    const Row rows[] = {
        {"nothing asked", true, [](DeckFile&) {}, 0, false},
        {"set aside, no file", false, [](DeckFile& f) { f.setAside(QStringLiteral("gone"), 1000); }, 0, false},
        {"set aside, a file", true, [](DeckFile& f) { f.setAside(QStringLiteral("gone"), 1000); }, 1, true},
        {"saved", false, [&key](DeckFile& f) { f.save(sampleDeck(), key); }, 1, false},
    };
    // A joined thread may stay listed for a moment while the kernel lets it go: an earlier test's
    // too, slowed down under the sanitizers.
    const auto letGo = [] {
        for (int i = 0; i < 2000 && testsupport::threadsNamed("vantel.words") > 0; ++i)
            QThread::msleep(1);
        return testsupport::threadsNamed("vantel.words");
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(letGo(), 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("deck.sealed"));
        if (row.fileThere)
            writeFile(path, sealed(sampleDeck().toJson(), key));
        DeckLog log;
        {
            DeckFile file(path);
            row.ask(file);
            file.flush();
            EXPECT_EQ(testsupport::threadsNamed("vantel.words"), row.threads);
        }
        EXPECT_EQ(letGo(), 0);
        EXPECT_EQ(QFileInfo::exists(dir.filePath(QStringLiteral("deck.unreadable-1000.sealed"))), row.setAside);
        EXPECT_EQ(QFileInfo::exists(path), !row.setAside && (row.fileThere || row.threads > 0));
    }
}

// The start asks the keyring for the sealing key only when there is a kept deck to open; without
// one, the first save asks for it (and makes it when there is none).
TEST(SealedDeck, WithNoKeptDeckTheKeyringIsAskedAtTheFirstSave)
{
    const QByteArray key(32, '\x36');
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "a deck kept" : "none kept");
        DeckRig rig;
        if (kept) {
            rig.keychain.write(decktest::keyService, decktest::keyAccount, key, {});
            writeFile(rig.file(), sealed(sampleDeck().toJson(), key));
        }
        rig.keychain.hold();
        rig.make().start(rig.store);
        EXPECT_EQ(rig.keychain.heldReads(), kept ? 1 : 0);
        rig.keychain.release();
        if (kept) {
            ASSERT_TRUE(testsupport::waitUntil([&] { return rig.words.deck().has_value(); }));
            continue;
        }
        EXPECT_FALSE(rig.words.deck());
        rig.reply(DeckRig::general());
        rig.fireAndWait();
        ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(rig.file()); }));
        const QByteArray made = rig.storedKey();
        ASSERT_EQ(made.size(), 32);
        const auto read = SealedDeck::read(rig.file(), made);
        ASSERT_TRUE(read.deck);
        EXPECT_EQ(read.deck, rig.words.deck());
    }
}

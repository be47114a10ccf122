// Saving a profile file and bringing one in, with a fake pair of file dialogs, a fake owner check
// and the account on the test server.
#include "friends/MoveRig.h"
#include "friends/ProfileKey.h"
#include "friends/ProfileMove.h"
#include "platform/DefaultsKey.h"
#include "platform/Files.h"
#include "support/OrdinaryUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

namespace friendstest {
namespace {

using Kind = ProfileMove::Outcome::Kind;

const QString notAProfile = QStringLiteral("That isn't a Vantel profile file, or it's been changed.");
const QString cannotRead = QStringLiteral("That file can't be read: you don't have permission to open it.");

// A sound profile file of ana's, saved the way the export does, and a copy of it that only its
// owner may read.
void unreadableIsToldSo()
{
    MoveRig t;
    t.joined();
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ASSERT_EQ(t.save(false).kind, Kind::saved);
    ASSERT_EQ(t.open(t.file(QStringLiteral("ana.profile"))).kind, Kind::confirm);
    ASSERT_EQ(::chmod(QFile::encodeName(t.file(QStringLiteral("ana.profile"))).constData(), 0), 0);
    const ProfileMove::Outcome outcome = t.open(t.file(QStringLiteral("ana.profile")));
    EXPECT_EQ(outcome.kind, Kind::message);
    EXPECT_EQ(outcome.text, cannotRead);
}

} // namespace

// Run by the case below as an ordinary user: root reads every file.
TEST(ProfileMoveAsUser, DISABLED_Unreadable)
{
    ASSERT_NE(::geteuid(), 0u);
    unreadableIsToldSo();
}

TEST(ProfileMoveTest, AFileTheUserCannotReadIsToldSo)
{
    if (::geteuid() != 0)
        return unreadableIsToldSo();
    const testsupport::UserRun run = testsupport::runAsOrdinaryUser(QStringLiteral("ProfileMoveAsUser.DISABLED_Unreadable"));
    EXPECT_TRUE(run.passed()) << run.output.toStdString();
}

TEST(ProfileMoveTest, OnlyARegularFileIsOpenedAndAPipeNeverHangs)
{
    MoveRig t;
    t.joined();
    // A named pipe with no writer: a blocking open would wait for ever.
    const QString pipe = t.file(QStringLiteral("pipe.profile"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(t.open(pipe).text, notAProfile);
    ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("folder.profile")));
    EXPECT_EQ(t.open(t.file(QStringLiteral("folder.profile"))).text, notAProfile);
    EXPECT_EQ(t.open(QStringLiteral("/dev/zero")).text, notAProfile);
}

TEST(ProfileMoveTest, ASaveRemembersItsPlaceUntilItIsOverAndLeavesNoTemporary)
{
    MoveRig t;
    t.joined();
    const QString path = t.file(QStringLiteral("mine.profile"));
    t.dialogs.answer = path;
    // The place goes on record before the bytes are written. (The temporary has no name where the
    // file system can make it unnamed; on a USB stick's it is "mine.profile.XXXXXX".)
    QStringList during;
    const QMetaObject::Connection watch = QObject::connect(&t.defaults, &platform::Defaults::changed, [&](const QString& key) {
        if (key != ProfileMove::savingKey.name || !t.defaults.contains(key))
            return;
        during << t.defaults.find(ProfileMove::savingKey).value_or(QString());
        // The place is taken by a folder meanwhile: the save fails.
        QDir(t.dir.path()).mkdir(QStringLiteral("mine.profile"));
    });
    EXPECT_EQ(t.save(false).text, QStringLiteral("The file couldn't be saved there. Try somewhere else."));
    EXPECT_EQ(during, QStringList{path});
    // The failed save left no temporary behind and the record is gone.
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    EXPECT_FALSE(t.defaults.contains(ProfileMove::savingKey.name));

    QObject::disconnect(watch);
    QDir(t.dir.path()).rmdir(QStringLiteral("mine.profile"));
    EXPECT_EQ(t.save(false).kind, Kind::saved);
    EXPECT_FALSE(t.defaults.contains(ProfileMove::savingKey.name));
}

TEST(ProfileMoveTest, TheNextStartRemovesTheTemporaryOfASaveCutShortAndNothingElse)
{
    MoveRig t;
    const QByteArray profile =
        ProfileFile::make(ProfileKey::fresh().value(), QStringLiteral("ana"), QDateTime::currentDateTimeUtc(), {})
            .encoded()
            .value();
    const auto make = [&](const QString& name, int mode, const QByteArray& bytes) {
        QFile file(t.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        ::chmod(QFile::encodeName(file.fileName()).constData(), mode_t(mode));
    };
    // What a kill before the rename or before the write leaves, and what only looks like it.
    make(QStringLiteral("mine.profile.Ab3dE9"), 0600, profile);
    make(QStringLiteral("mine.profile.x0Y1z2"), 0600, {});
    make(QStringLiteral("mine.profile"), 0600, profile);
    make(QStringLiteral("mine.profile.backup"), 0600, "the user's own notes");
    make(QStringLiteral("mine.profile.Xy12Z"), 0600, profile);
    make(QStringLiteral("other.profile.Ab3dE9"), 0600, profile);
    make(QStringLiteral("mine.profile.Shared"), 0644, profile);  // open to others: no save of ours made it
    t.defaults.set(ProfileMove::savingKey, t.file(QStringLiteral("mine.profile")));

    ProfileMove::removeCutShort(t.defaults);
    EXPECT_EQ(QDir(t.dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("mine.profile"), QStringLiteral("mine.profile.Shared"),
                           QStringLiteral("mine.profile.Xy12Z"), QStringLiteral("mine.profile.backup"),
                           QStringLiteral("other.profile.Ab3dE9")}));
    EXPECT_FALSE(t.defaults.contains(ProfileMove::savingKey.name));

    // Without a record nothing is looked at; a folder that is gone is no trouble.
    make(QStringLiteral("mine.profile.Ab3dE9"), 0600, profile);
    ProfileMove::removeCutShort(t.defaults);
    EXPECT_TRUE(QFileInfo::exists(t.file(QStringLiteral("mine.profile.Ab3dE9"))));
    t.defaults.set(ProfileMove::savingKey, QStringLiteral("/nowhere/at/all/mine.profile"));
    ProfileMove::removeCutShort(t.defaults);
    EXPECT_FALSE(t.defaults.contains(ProfileMove::savingKey.name));
}

TEST(ProfileMoveTest, TheProfileLeftBehindFollowsTheClientWhileTheCardIsUp)
{
    MoveRig t;
    t.joined();
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ASSERT_EQ(t.save(false).kind, Kind::saved);
    const ProfileMove::Outcome read = t.open(t.file(QStringLiteral("ana.profile")));
    ASSERT_EQ(read.kind, Kind::confirm);
    t.friends->state.setMe(std::nullopt);
    ProfileMove::ImportCard card(*read.file, read.key, t.services());
    int changes = 0;
    QObject::connect(&card, &ProfileMove::ImportCard::changed, [&] { ++changes; });
    EXPECT_EQ(card.texts().size(), 1);
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    EXPECT_GE(changes, 1);
    ASSERT_EQ(card.texts().size(), 2);
    EXPECT_TRUE(card.texts().at(1).startsWith(QStringLiteral("The profile on this computer now, bo,")));
    t.friends->state.setMe(std::nullopt);
    EXPECT_EQ(card.texts().size(), 1);
}

TEST(ProfileMoveTest, ACancelledSaveWritesNothingAndMakesNoKey)
{
    MoveRig t;
    t.joined();
    for (const bool fresh : {false, true}) {
        t.dialogs.answer.reset();
        EXPECT_EQ(t.save(fresh).kind, Kind::nothing);
    }
    EXPECT_EQ(t.dialogs.suggested, (QStringList{QStringLiteral("vantel-ana.profile"), QStringLiteral("vantel-ana.profile")}));
    EXPECT_EQ(t.sent(QStringLiteral("/v1/me/words")), 0);
    EXPECT_TRUE(t.keychain.secret(ProfileKey::service, ProfileKey::account).isEmpty());
}

TEST(ProfileMoveTest, TheSavedFileIsTheOwnersAloneAndHoldsTheKeptKey)
{
    MoveRig t;
    t.joined();
    t.dialogs.answer = t.file(QStringLiteral("mine.profile.profile"));
    const ProfileMove::Outcome outcome = t.save(false);
    ASSERT_EQ(outcome.kind, Kind::saved) << outcome.text.toStdString();
    EXPECT_EQ(outcome.text, QStringLiteral("Your profile's saved: mine.profile"));
    EXPECT_EQ(t.reveals, 1);
    const QString path = t.file(QStringLiteral("mine.profile"));
    EXPECT_EQ(modeOf(path), 0600);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::optional<ProfileFile> file = ProfileFile::read(written.readAll());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, QStringLiteral("ana"));
    const auto kept = ProfileKey::Kept::fromJson(t.keychain.secret(ProfileKey::service, ProfileKey::account));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->entropy, file->key);
}

TEST(ProfileMoveTest, WithoutAProfileOrAKeyOrAPlaceTheUserIsTold)
{
    MoveRig t;
    t.make();  // nothing joined here
    t.dialogs.answer = t.file(QStringLiteral("x"));
    ProfileMove::Outcome outcome = t.save(false);
    EXPECT_EQ(outcome.kind, Kind::message);
    EXPECT_EQ(outcome.text, t.friends->link.problem(QStringLiteral("signed_out")).message);
    EXPECT_TRUE(t.dialogs.suggested.isEmpty());

    // A fresh key is registered before the file is written: a place that takes no file leaves the
    // new key in force and no working file anywhere.
    MoveRig u;
    u.joined();
    u.dialogs.answer = QStringLiteral("/proc/vantel-nowhere/ana");
    outcome = u.save(true);
    EXPECT_EQ(outcome.kind, Kind::message);
    EXPECT_EQ(outcome.text, QStringLiteral("The file couldn't be saved there. Try somewhere else."));
    EXPECT_EQ(u.sent(QStringLiteral("/v1/me/words")), 1);
    EXPECT_EQ(u.reveals, 0);
}

TEST(ProfileMoveTest, TheExportCardGoesOnOnlyForTheOwner)
{
    MoveRig t;
    t.joined();
    ProfileMove::ExportCard card(true, t.owner, t.services());
    int proceeded = 0;
    QObject::connect(&card, &ProfileMove::ExportCard::proceed, [&] { ++proceeded; });
    EXPECT_EQ(card.title(), QStringLiteral("Make old files stop working"));
    EXPECT_EQ(card.texts().size(), 3);
    EXPECT_EQ(card.goOn(), QStringLiteral("Go on"));

    card.check();
    EXPECT_EQ(card.goOn(), QStringLiteral("Checking it's you…"));
    EXPECT_FALSE(card.canGoOn());
    card.check();  // the button is off meanwhile: still one check
    EXPECT_EQ(t.owner.waiting(), 1);
    EXPECT_EQ(t.owner.reasons.first(), QStringLiteral("check it's you saving your profile file"));
    t.owner.answer(false);
    EXPECT_EQ(card.goOn(), QStringLiteral("Try again"));
    EXPECT_EQ(card.texts().last(), QStringLiteral("It couldn't be checked that it's you, so nothing was saved."));
    EXPECT_EQ(proceeded, 0);

    card.check();
    EXPECT_EQ(card.texts().size(), 3);  // the refusal is gone while it asks again
    t.owner.answer(true);
    EXPECT_EQ(proceeded, 1);
}

TEST(ProfileMoveTest, ARefusedExportSaysWhyWhereTheDesktopToldAndOffersTryAgainWhereItCanHelp)
{
    using Refusal = platform::OwnerCheck::Refusal;
    struct Case {
        Refusal why;
        const char* line;  // under the refusal; none where the reason is not known
        bool tryAgain;
    };
    const Case cases[] = {
        {Refusal::unknown, nullptr, true},
        {Refusal::dismissed, "The password prompt was closed without an answer.", true},
        {Refusal::noAgent,
         "Nothing in this session can ask for your password: start a polkit authentication agent, such as lxpolkit "
         "or polkit-gnome, then try again.",
         true},
        {Refusal::noBus,
         "This session has no system bus, which the check goes through, so a profile file can't be saved here.",
         false},
    };
    for (const Case& c : cases) {
        MoveRig t;
        t.joined();
        ProfileMove::ExportCard card(false, t.owner, t.services());
        card.check();
        EXPECT_FALSE(card.refusal()) << int(c.why);
        t.owner.answer(false, c.why);
        EXPECT_EQ(card.texts().last(), QStringLiteral("It couldn't be checked that it's you, so nothing was saved."));
        EXPECT_EQ(card.refusal(), c.line ? std::optional(QString::fromUtf8(c.line)) : std::nullopt) << int(c.why);
        EXPECT_EQ(card.offersGoOn(), c.tryAgain) << int(c.why);
        // Asked again, the reason goes with the refusal it belonged to.
        if (c.tryAgain) {
            card.check();
            EXPECT_FALSE(card.refusal()) << int(c.why);
            EXPECT_TRUE(card.offersGoOn());
        }
    }
}

TEST(ProfileMoveTest, OnlyASoundFileComesInAndItsProfileMovesHere)
{
    MoveRig t;
    t.joined();
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ASSERT_EQ(t.save(true).kind, Kind::saved);

    const QString notOne = QStringLiteral("That isn't a Vantel profile file, or it's been changed.");
    QFile big(t.file(QStringLiteral("big.profile")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(65536, ' '));
    big.close();
    EXPECT_EQ(t.open(big.fileName()).text, notOne);
    QFile other(t.file(QStringLiteral("notes.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("{\"vantel\": \"profile\"}");
    other.close();
    EXPECT_EQ(t.open(other.fileName()).text, notOne);
    EXPECT_EQ(t.open(t.file(QStringLiteral("missing.profile"))).text, notOne);
    t.dialogs.answer.reset();
    EXPECT_EQ(t.open(QString()).kind, Kind::nothing);

    // bo's computer brings ana's profile in.
    t.holdToken(t.boToken);
    t.make();
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    const ProfileMove::Outcome read = t.open(t.file(QStringLiteral("ana.profile")));
    ASSERT_EQ(read.kind, Kind::confirm);
    ProfileMove::ImportCard card(*read.file, read.key, t.services());
    EXPECT_EQ(card.title(), QStringLiteral("Import a profile"));
    ASSERT_EQ(card.texts().size(), 2);
    EXPECT_TRUE(card.texts().at(0).startsWith(QStringLiteral("The profile in this file: ana, saved ")));
    EXPECT_EQ(card.texts().at(1), QStringLiteral("The profile on this computer now, bo, is left behind: its points, "
                                                 "finds and friends don't come along."));
    card.bring();
    EXPECT_EQ(card.bringLabel(), QStringLiteral("Moving it…"));
    EXPECT_FALSE(card.canBring());
    ASSERT_TRUE(testsupport::waitUntil([&] { return card.state() != ProfileMove::ImportCard::State::working; }));
    t.settle();
    ASSERT_EQ(card.state(), ProfileMove::ImportCard::State::arrived) << card.problem().value_or(QString()).toStdString();
    EXPECT_EQ(card.texts(), QStringList{QStringLiteral("Your profile is on this computer now: ana, with its code, "
                                                       "friends, points and finds. The other computer has been "
                                                       "signed out of it.")});
    EXPECT_EQ(t.reveals, 2);

    // The same file again: its profile is here already, under a new key nobody else has.
    ProfileMove::ImportCard again(*read.file, ProfileKey::fresh().value(), t.services());
    again.bring();
    ASSERT_TRUE(testsupport::waitUntil([&] { return again.state() != ProfileMove::ImportCard::State::working; }));
    EXPECT_EQ(again.state(), ProfileMove::ImportCard::State::confirm);
    EXPECT_EQ(again.problem(), QStringLiteral("That file's profile is gone, or the file was replaced by a newer one."));
}

} // namespace friendstest

namespace friendstest {

// The keyring locked when the profile is brought in: the server is asked nothing (it would sign
// the other computer out while this one could not keep the sign-in), and the card says what to do
// without promising what nothing does. Unlocked, the same press brings the profile here.
TEST(ProfileMoveTest, ALockedKeyringSendsNothingAndTheCardSaysToBringItAgain)
{
    MoveRig t;
    t.joined();
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ASSERT_EQ(t.save(false).kind, Kind::saved);
    t.holdToken(t.boToken);
    t.make();
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    const ProfileMove::Outcome read = t.open(t.file(QStringLiteral("ana.profile")));
    ASSERT_EQ(read.kind, Kind::confirm);
    ProfileMove::ImportCard card(*read.file, read.key, t.services());

    t.keychain.setAvailable(false);
    card.bring();
    ASSERT_TRUE(testsupport::waitUntil([&] { return card.state() != ProfileMove::ImportCard::State::working; }));
    t.settle();
    EXPECT_EQ(t.sent(QStringLiteral("/v1/recover")), 0);
    EXPECT_EQ(card.state(), ProfileMove::ImportCard::State::confirm);
    EXPECT_EQ(card.problem(), QStringLiteral("The keyring can't keep your sign-in right now. Unlock it, then bring "
                                             "your profile here again."));
    EXPECT_TRUE(card.canBring());
    EXPECT_EQ(card.bringLabel(), QStringLiteral("Bring my profile here"));
    EXPECT_EQ(t.friends->state.me()->nickname, QStringLiteral("bo"));
    EXPECT_EQ(t.server.tokenFor(t.ana), t.anaToken);  // ana's other computer is still signed in

    t.keychain.setAvailable(true);
    card.bring();
    ASSERT_TRUE(testsupport::waitUntil([&] { return card.state() != ProfileMove::ImportCard::State::working; }));
    t.settle();
    EXPECT_EQ(t.sent(QStringLiteral("/v1/recover")), 1);
    ASSERT_EQ(card.state(), ProfileMove::ImportCard::State::arrived) << card.problem().value_or(QString()).toStdString();
    EXPECT_EQ(t.friends->state.me()->id, t.ana);
}

} // namespace friendstest

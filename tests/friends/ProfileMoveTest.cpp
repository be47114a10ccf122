// Saving a profile file and bringing one in, with a fake pair of file dialogs, a fake owner check
// and the account on the test server.
#include "friends/ProfileKey.h"
#include "friends/ProfileMove.h"
#include "friends/SocialRig.h"
#include "platform/fake/FakeOwnerCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace friendstest {
namespace {

struct FakeDialogs final : ProfileMove::Dialogs {
    std::optional<QString> answer;
    QStringList suggested;
    int opened = 0;
    void chooseSave(const QString& name, std::function<void(std::optional<QString>)> done) override
    {
        suggested << name;
        done(answer);
    }
    void chooseOpen(std::function<void(std::optional<QString>)> done) override
    {
        ++opened;
        done(answer);
    }
};

struct MoveRig : SocialRig {
    FakeDialogs dialogs;
    platform::fake::FakeOwnerCheck owner;
    int reveals = 0;

    ProfileMove::Services services()
    {
        return {*friends, dialogs, defaults, translations, words, [this] { ++reveals; }};
    }
    ProfileMove::Outcome save(bool fresh)
    {
        std::optional<ProfileMove::Outcome> outcome;
        ProfileMove::save(services(), fresh, [&](ProfileMove::Outcome o) { outcome = std::move(o); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return outcome.has_value(); }));
        settle();
        return outcome.value_or(ProfileMove::Outcome{});
    }
    ProfileMove::Outcome open(const QString& path)
    {
        dialogs.answer = path;
        std::optional<ProfileMove::Outcome> outcome;
        ProfileMove::open(services(), [&](ProfileMove::Outcome o) { outcome = std::move(o); });
        EXPECT_TRUE(outcome.has_value());
        return outcome.value_or(ProfileMove::Outcome{});
    }
    QString file(const QString& name) const { return dir.filePath(name); }
};

int modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

using Kind = ProfileMove::Outcome::Kind;

} // namespace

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
    EXPECT_EQ(outcome.text, t.friends->problem(QStringLiteral("signed_out")).message);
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
    t.friends->setMe(Friends::Profile::fromJson(t.server.profile(t.boToken)));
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

// The profile move from the settings card: its cards over the modal layer, with a fake pair of file
// dialogs, a fake owner check and the account on the test server.
#include "../ui/ThemeFixture.h"
#include "PageRig.h"
#include "friends/SocialRig.h"

#include "platform/DefaultsKey.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeOwnerCheck.h"
#include "settings/ProfileCardLook.h"
#include "settings/ProfileMoveCards.h"
#include "settings/SettingsPage.h"
#include "support/TestEnvironment.h"
#include "text/InterfaceText.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "friends/ProfileKey.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QTimeZone>

namespace friendstest {
namespace {

struct PathDialogs final : ProfileMove::Dialogs {
    std::optional<QString> answer;
    void chooseSave(const QString&, std::function<void(std::optional<QString>)> done) override { done(answer); }
    void chooseOpen(std::function<void(std::optional<QString>)> done) override { done(answer); }
};

struct CardsRig : SocialRig {
    platform::fake::FakeColorScheme scheme;
    Theme theme{defaults, scheme};
    PathDialogs dialogs;
    platform::fake::FakeOwnerCheck owner;
    ModalPresenter modals{clock};
    SettingsPageModel pageModel;
    // The program's own tables, for the cards in other languages.
    Translations tables{testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings")};
    SettingsServices services{.theme = theme, .defaults = defaults, .translations = tables, .words = words,
                              .settings = settings, .clock = clock, .sound = {}, .model = pageModel, .friends = nullptr,
                              .updates = nullptr, .game = nullptr, .owner = &owner, .dialogs = &dialogs};

    CardsRig()
    {
        Fonts::registerAll();
        FriendsClients& client = joined();
        services.friends = &client.state;
        services.account = &client.account;
        services.link = &client.link;
    }
    // The shown card's body, laid out at the card's inner width.
    std::unique_ptr<QWidget> shown()
    {
        std::unique_ptr<QWidget> body(modals.modal()->content());
        body->resize(int(modals.modal()->width) - 44, body->heightForWidth(int(modals.modal()->width) - 44));
        body->show();
        QApplication::processEvents();
        return body;
    }
    // The card as it stands, light and dark, into the gallery as <name>-light.png and <name>-dark.png.
    void picture(QWidget& body, const QString& name)
    {
        for (const bool dark : {false, true}) {
            defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
            QApplication::processEvents();
            // The card's own width, and the height its words take at it.
            body.resize(body.width(), body.heightForWidth(body.width()));
            QImage image(body.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(theme.color(theme.palette().card));
            body.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            ASSERT_TRUE(image.save(QDir(testsupport::TestEnvironment::galleryFolder())
                                       .filePath(QStringLiteral("%1-%2.png").arg(name, dark ? "dark" : "light"))));
        }
        defaults.set(QStringLiteral("appearance"), QStringLiteral("light"));
        QApplication::processEvents();
    }
    QString file(const QString& name) const { return dir.filePath(name); }
    QString settingsTitle() const { return SettingsPage::card(services, nullptr).title; }
    ProfileMove::Services move() { return ProfileMoveCards::services(services); }
    // ana's profile saved to a file, and that file read back as the import reads it.
    ProfileMove::Outcome savedFile()
    {
        dialogs.answer = file(QStringLiteral("ana.profile"));
        std::optional<ProfileMove::Outcome> saved;
        ProfileMove::save(move(), false, [&](ProfileMove::Outcome o) { saved = std::move(o); });
        EXPECT_TRUE(testsupport::waitUntil([&] { return saved.has_value(); }));
        std::optional<ProfileMove::Outcome> read;
        ProfileMove::open(move(), [&](ProfileMove::Outcome o) { read = std::move(o); });
        EXPECT_TRUE(read && read->kind == ProfileMove::Outcome::Kind::confirm);
        return read.value_or(ProfileMove::Outcome{});
    }
};

// A look as lines to compare: the width, the symbol, each text with its size and colour (its
// first words), each button.
QStringList lines(const ProfileCardLook::Look& look)
{
    using Tone = ProfileCardLook::Tone;
    const auto tone = [](Tone t) {
        switch (t) {
        case Tone::secondary: return QStringLiteral("secondary");
        case Tone::accent: return QStringLiteral("accent");
        case Tone::red: return QStringLiteral("red");
        case Tone::green: return QStringLiteral("green");
        case Tone::text: break;
        }
        return QStringLiteral("text");
    };
    QStringList out{QStringLiteral("width %1").arg(look.width)};
    if (look.symbol)
        out << QStringLiteral("symbol %1 %2 %3 frame %4 gap %5")
                   .arg(look.symbol->name)
                   .arg(look.symbol->size)
                   .arg(tone(look.symbol->tone))
                   .arg(look.symbol->frame)
                   .arg(look.symbol->gap);
    for (const auto& line : look.beside)
        out << QStringLiteral("beside %1 %2 %3").arg(line.size).arg(tone(line.tone), line.text.left(40));
    for (const auto& line : look.below)
        out << QStringLiteral("below %1 %2 %3").arg(line.size).arg(tone(line.tone), line.text.left(40));
    for (const auto& b : look.buttons)
        out << QStringLiteral("button %1 \"%2\" %3 %4 %5%6")
                   .arg(b.id, b.label, b.prominent ? QStringLiteral("prominent") : QStringLiteral("plain"),
                        b.chime == Chime::press ? QStringLiteral("press") : b.chime == Chime::tap ? QStringLiteral("tap") : QStringLiteral("other"),
                        b.enabled ? QStringLiteral("on") : QStringLiteral("off"),
                        b.symbol.isEmpty() ? QString() : QStringLiteral(" ") + b.symbol);
    out << QStringLiteral("gaps %1 %2 %3").arg(look.rowGap).arg(look.besideGap).arg(look.buttonGap);
    return out;
}

} // namespace

TEST(ProfileCardsTest, EachCardsTextsColoursAndButtonsStateByState)
{
    CardsRig t;
    const QString cancel = QStringLiteral("Cancel");
    const QString done = QStringLiteral("Done");
    const ProfileMove::Outcome file = t.savedFile();
    ASSERT_TRUE(file.file);
    t.holdToken(t.boToken);
    t.make();
    t.services.friends = t.state.get();
    t.services.account = &t.friends->account;
    t.services.link = t.link.get();
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    ProfileMove::ImportCard confirm(*file.file, file.key, t.move());
    ProfileMove::ImportCard failed(*file.file, ProfileKey::fresh().value(), t.move());
    failed.bring();
    ASSERT_TRUE(testsupport::waitUntil([&] { return failed.problem().has_value(); }));
    const QStringList confirmLines = lines(ProfileCardLook::importCard(confirm, cancel, done));
    const QStringList failedLines = lines(ProfileCardLook::importCard(failed, cancel, done));
    ProfileMove::ImportCard working(*file.file, file.key, t.move());
    working.bring();
    const QStringList workingLines = lines(ProfileCardLook::importCard(working, cancel, done));
    ASSERT_TRUE(testsupport::waitUntil([&] { return working.state() != ProfileMove::ImportCard::State::working; }));
    t.settle();
    ASSERT_EQ(working.state(), ProfileMove::ImportCard::State::arrived);
    t.friends->state.setMe(std::nullopt);
    ProfileMove::ImportCard nobodyHere(*file.file, file.key, t.move());
    ProfileMove::ExportCard plain(false, t.owner, t.move());
    ProfileMove::ExportCard fresh(true, t.owner, t.move());
    ProfileMove::ExportCard plainRefused(false, t.owner, t.move());
    plainRefused.check();
    t.owner.answer(false);
    ProfileMove::ExportCard freshRefused(true, t.owner, t.move());
    freshRefused.check();
    t.owner.answer(false);
    ProfileMove::ExportCard freshChecking(true, t.owner, t.move());
    freshChecking.check();  // left waiting

    const QString exportFirst = QStringLiteral("beside 13 text Your profile file is you, as far as Vant");
    const QString exportSecond = QStringLiteral("beside 12.5 secondary So that it's you saving it, Vantel will ");
    const QString freshWarning = QStringLiteral("beside 12.5 red Profile files you've saved so far stop w");
    const QString refusal = QStringLiteral("beside 12 red It couldn't be checked that it's you, so");
    const QString exportTop = QStringLiteral("symbol person.badge.key.fill 20 accent frame 26 gap 12");
    const QString cancelButton = QStringLiteral("button cancel \"Cancel\" plain tap on");
    const QString importTop = QStringLiteral("symbol person.crop.circle.badge.checkmark 17 accent frame 0 gap 10");
    const QString inFile = QStringLiteral("beside 13 text The profile in this file: ana, saved ");
    const QString gaps = QStringLiteral("gaps 14 8 8");
    const struct {
        const char* what;
        QStringList look;
        QStringList expected;
    } cases[] = {
        {"export", lines(ProfileCardLook::exportCard(plain, cancel)),
         {"width 500", exportTop, exportFirst, exportSecond, cancelButton,
          "button goOn \"Go on\" prominent press on touchid", gaps}},
        {"export with a fresh key", lines(ProfileCardLook::exportCard(fresh, cancel)),
         {"width 500", exportTop, exportFirst, exportSecond, freshWarning, cancelButton,
          "button goOn \"Go on\" prominent press on touchid", gaps}},
        {"export refused", lines(ProfileCardLook::exportCard(plainRefused, cancel)),
         {"width 500", exportTop, exportFirst, exportSecond, refusal, cancelButton,
          "button goOn \"Try again\" prominent press on touchid", gaps}},
        {"fresh key, checking", lines(ProfileCardLook::exportCard(freshChecking, cancel)),
         {"width 500", exportTop, exportFirst, exportSecond, freshWarning, cancelButton,
          "button goOn \"Checking it's you…\" prominent press off touchid", gaps}},
        {"fresh key, refused", lines(ProfileCardLook::exportCard(freshRefused, cancel)),
         {"width 500", exportTop, exportFirst, exportSecond, freshWarning, refusal, cancelButton,
          "button goOn \"Try again\" prominent press on touchid", gaps}},
        {"import, bo's profile here", confirmLines,
         {"width 520", importTop, inFile, "below 12 secondary The profile on this computer now, bo, is",
          cancelButton, "button bring \"Bring my profile here\" prominent press on", gaps}},
        {"import failed", failedLines,
         {"width 520", importTop, inFile, "below 12 secondary The profile on this computer now, bo, is",
          "below 12 red That file's profile is gone, or the file", cancelButton,
          "button bring \"Bring my profile here\" prominent press on", gaps}},
        {"import moving", workingLines,
         {"width 520", importTop, inFile, "below 12 secondary The profile on this computer now, bo, is", cancelButton,
          "button bring \"Moving it…\" prominent press off", gaps}},
        {"import arrived", lines(ProfileCardLook::importCard(working, cancel, done)),
         {"width 520", "symbol checkmark.circle.fill 17 green frame 0 gap 10",
          "beside 13 text Your profile is on this computer now: an", "button done \"Done\" prominent press on", gaps}},
        {"import, no profile here", lines(ProfileCardLook::importCard(nobodyHere, cancel, done)),
         {"width 520", importTop, inFile, cancelButton, "button bring \"Bring my profile here\" prominent press on",
          gaps}},
        {"message", lines(ProfileCardLook::messageCard(QStringLiteral("The file couldn't be saved there."), done)),
         {"width 460", "beside 13 text The file couldn't be saved there.", "button done \"Done\" prominent press on",
          gaps}},
    };
    for (const auto& c : cases) {
        QStringList look = c.look;
        // The save day is the reader's own format: compared up to it.
        for (QString& line : look)
            if (line.startsWith(inFile))
                line = inFile;
        EXPECT_EQ(look, c.expected) << c.what;
    }
}

// The three cards as they look, light and dark, in English and German.
TEST(ProfileCardsTest, TheCardsInTheGallery)
{
    CardsRig t;
    const ProfileMove::Outcome file = t.savedFile();
    ASSERT_TRUE(file.file);
    t.holdToken(t.boToken);
    t.make();
    t.services.friends = t.state.get();
    t.services.account = &t.friends->account;
    t.services.link = t.link.get();
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    for (const char* language : {"en", "de"}) {
        t.defaults.set(platform::keys::language, QString::fromLatin1(language));
        const QString suffix = QLatin1Char('-') + QLatin1String(language);

        ProfileMoveCards::exportProfile(t.modals, t.services, true);
        ASSERT_TRUE(t.modals.modal());
        EXPECT_EQ(t.modals.modal()->width, 500);
        auto exportCard = t.shown();
        t.picture(*exportCard, QStringLiteral("ProfileExport-fresh") + suffix);
        auto* goOn = exportCard->findChild<PillButton*>(QStringLiteral("goOn"));
        ASSERT_TRUE(goOn);
        goOn->click();
        t.owner.answer(false);
        QApplication::processEvents();
        t.picture(*exportCard, QStringLiteral("ProfileExport-refused") + suffix);
        // Refused for a reason the desktop gave: the reason under the refusal, and Try again only
        // where asking again can end otherwise.
        using Refusal = platform::OwnerCheck::Refusal;
        for (const auto& [why, name, again] : {std::tuple{Refusal::noAgent, "no-agent", true},
                                                std::tuple{Refusal::noBus, "no-bus", false}}) {
            ASSERT_TRUE(goOn->isVisible()) << name;
            goOn->click();
            t.owner.answer(false, why);
            QApplication::processEvents();
            EXPECT_EQ(goOn->isVisible(), again) << name;
            bool said = false;
            for (const QLabel* label : exportCard->findChildren<QLabel*>())
                said = said || (label->isVisible() && label->text().contains(again ? u"lxpolkit"_qs : u"bus"_qs));
            EXPECT_TRUE(said) << name;
            t.picture(*exportCard, QStringLiteral("ProfileExport-refused-%1").arg(QLatin1String(name)) + suffix);
        }
        exportCard.reset();
        t.modals.dismiss();

        t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
        ProfileMoveCards::importProfile(t.modals, t.services);
        ASSERT_TRUE(t.modals.modal());
        EXPECT_EQ(t.modals.modal()->width, 520);
        auto importCard = t.shown();
        t.picture(*importCard, QStringLiteral("ProfileImport") + suffix);
        importCard.reset();
        t.modals.dismiss();

        QFile junk(t.file(QStringLiteral("junk.profile")));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("{}");
        junk.close();
        t.dialogs.answer = junk.fileName();
        ProfileMoveCards::importProfile(t.modals, t.services);
        ASSERT_TRUE(t.modals.modal());
        EXPECT_EQ(t.modals.modal()->width, 460);
        auto message = t.shown();
        auto* doneButton = message->findChild<PillButton*>(QStringLiteral("done"));
        ASSERT_TRUE(doneButton);
        EXPECT_TRUE(doneButton->isProminent());
        t.picture(*message, QStringLiteral("ProfileMessage") + suffix);
        message.reset();
        t.modals.dismiss();
    }
    // The arrival last: it moves the profile here.
    t.defaults.set(platform::keys::language, QStringLiteral("de"));
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ProfileMoveCards::importProfile(t.modals, t.services);
    auto arrived = t.shown();
    auto* view = dynamic_cast<ImportCardView*>(arrived.get());
    ASSERT_TRUE(view);
    view->bring()->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !view->bring()->isVisible(); }));
    t.picture(*arrived, QStringLiteral("ProfileImport-arrived-de"));
}

// The row about the profile left behind follows the friends client while the card is up.
TEST(ProfileCardsTest, TheProfileLeftBehindFollowsTheClient)
{
    CardsRig t;
    t.savedFile();
    t.dialogs.answer = t.file(QStringLiteral("ana.profile"));
    ProfileMoveCards::importProfile(t.modals, t.services);
    auto body = t.shown();
    const auto texts = [&] {
        QApplication::processEvents();
        QStringList all;
        for (const QLabel* label : body->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                all << label->text();
        return all.join(u'|');
    };
    EXPECT_TRUE(texts().contains(QStringLiteral("The profile on this computer now, ana,"))) << texts().toStdString();
    t.friends->state.setMe(std::nullopt);
    EXPECT_FALSE(texts().contains(QStringLiteral("The profile on this computer now"))) << texts().toStdString();
    t.friends->state.setMe(friendsrecords::Profile::fromJson(t.server.profile(t.boToken)));
    EXPECT_TRUE(texts().contains(QStringLiteral("The profile on this computer now, bo,"))) << texts().toStdString();
}

TEST(ProfileCardsTest, ExportAskForTheOwnerThenSavesAndComesBack)
{
    CardsRig t;
    ProfileMoveCards::exportProfile(t.modals, t.services, false);
    ASSERT_TRUE(t.modals.modal());
    EXPECT_EQ(t.modals.modal()->title, QStringLiteral("Export your profile"));
    auto body = t.shown();
    t.picture(*body, QStringLiteral("ProfileExport"));
    auto* goOn = body->findChild<PillButton*>(QStringLiteral("goOn"));
    ASSERT_TRUE(goOn);

    // The owner says no: nothing is saved, and the card says why.
    goOn->click();
    EXPECT_FALSE(goOn->isEnabled());
    t.picture(*body, QStringLiteral("ProfileExport-checking"));
    t.owner.answer(false);
    QApplication::processEvents();
    EXPECT_EQ(goOn->text(), QStringLiteral("Try again"));
    t.picture(*body, QStringLiteral("ProfileExport-refused"));

    // The owner says yes and picks a place: the file is saved and the settings card is back with a toast.
    t.dialogs.answer = t.file(QStringLiteral("mine"));
    goOn->click();
    t.owner.answer(true);
    ASSERT_TRUE(testsupport::waitUntil([&] { return t.modals.toast().has_value(); }));
    EXPECT_EQ(*t.modals.toast(), QStringLiteral("Your profile's saved: mine.profile"));
    EXPECT_EQ(t.modals.modal()->title, t.settingsTitle());
    EXPECT_TRUE(QFileInfo::exists(t.file(QStringLiteral("mine.profile"))));

    // Bringing it in: the import card names it.
    t.dialogs.answer = t.file(QStringLiteral("mine.profile"));
    ProfileMoveCards::importProfile(t.modals, t.services);
    ASSERT_TRUE(t.modals.modal());
    EXPECT_EQ(t.modals.modal()->title, QStringLiteral("Import a profile"));
    auto import = t.shown();
    t.picture(*import, QStringLiteral("ProfileImport"));
    auto* card = dynamic_cast<ImportCardView*>(import.get());
    ASSERT_TRUE(card);
    card->bring()->click();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !card->bring()->isVisible(); }));
    t.picture(*import, QStringLiteral("ProfileImport-arrived"));
}

TEST(ProfileCardsTest, AFileThatIsNoProfileGetsAMessageAndLeadsBack)
{
    CardsRig t;
    QFile junk(t.file(QStringLiteral("junk.profile")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("{}");
    junk.close();
    t.dialogs.answer = junk.fileName();
    ProfileMoveCards::importProfile(t.modals, t.services);
    ASSERT_TRUE(t.modals.modal());
    EXPECT_EQ(t.modals.modal()->title, QStringLiteral("Move your profile"));
    auto body = t.shown();
    t.picture(*body, QStringLiteral("ProfileMessage"));
    t.modals.dismiss();  // closing the message brings the settings card back
    ASSERT_TRUE(t.modals.modal());
    EXPECT_EQ(t.modals.modal()->title, t.settingsTitle());

    // A cancelled dialog changes nothing.
    t.dialogs.answer.reset();
    ProfileMoveCards::importProfile(t.modals, t.services);
    EXPECT_EQ(t.modals.modal()->title, t.settingsTitle());
}

TEST(ProfileCardsTest, ANameSomeoneElseHasWarnsUnderTheNameWithTheServersSuggestion)
{
    CardsRig t;
    using namespace std::chrono_literals;
    t.server.takeName(QStringLiteral("Max"));
    t.defaults.set(platform::keys::userName, QStringLiteral("Max"));
    t.friends->account.nameChanged();
    t.advance(1500ms);
    ASSERT_TRUE(t.friends->state.nameTaken());
    for (const bool dark : {false, true}) {
        settingstest::PageRig rig;
        rig.world.setDark(dark);
        rig.defaults.set(platform::keys::userName, QStringLiteral("Max"));
        rig.services.friends = t.state.get();
        rig.services.account = &t.friends->account;
        rig.services.link = t.link.get();
        auto page = rig.page();
        auto* warning = settingstest::PageRig::find(*page, QStringLiteral("nameTaken"));
        ASSERT_TRUE(warning);
        QWidget* section = warning->parentWidget();
        QStringList texts;
        for (const QLabel* label : warning->findChildren<QLabel*>())
            texts << label->text();
        EXPECT_TRUE(texts.contains(QStringLiteral("Someone among friends has that name; they still see you as ana.")))
            << texts.join(QLatin1Char('|')).toStdString();
        auto* use = warning->findChild<PillButton*>();
        ASSERT_TRUE(use);
        EXPECT_EQ(use->text(), QStringLiteral("Use Max2"));
        QImage image(section->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(rig.world.theme.color(rig.world.theme.palette().card));
        section->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        ASSERT_TRUE(image.save(settingstest::PageRig::gallery(
            QStringLiteral("Settings-name-taken-%1.png").arg(dark ? "dark" : "light"))));
    }
}

// German shortens December to "Dez.": the sentence ends on that point, not on a second one.
TEST(ProfileCardsTest, AnAbbreviatedDayTakesNoSecondFullStop)
{
    CardsRig t;
    t.defaults.set(platform::keys::language, QStringLiteral("de"));
    const QByteArray key = ProfileKey::fresh().value();
    const ProfileFile file =
        ProfileFile::make(key, QStringLiteral("ana"), QDateTime(QDate(2026, 12, 17), QTime(12, 0), QTimeZone::utc()), {});
    const ProfileMove::ImportCard card(file, key, t.move());
    const QString first = card.texts().value(0);
    EXPECT_TRUE(first.endsWith(QStringLiteral("17. Dez."))) << first.toStdString();
    EXPECT_FALSE(first.endsWith(QStringLiteral(".."))) << first.toStdString();
}

// The save and open dialogs say what the file is, in the interface language.
TEST(ProfileCardsTest, TheFileDialogsSayWhatTheFileIs)
{
    CardsRig t;
    t.defaults.set(platform::keys::language, QStringLiteral("de"));
    FileDialogs dialogs([&](const Phrase& phrase) { return InterfaceText(t.defaults, t.tables, t.words).rendered(phrase); });
    const auto shownMessage = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
                const auto* line = dialog->findChild<QLabel*>(QStringLiteral("message"));
                const QString text = line ? line->text() : QString();
                dialog->reject();
                return text;
            }
        return QString();
    };
    std::optional<std::optional<QString>> chosen;
    dialogs.chooseSave(QStringLiteral("vantel-ana.profile"), [&](std::optional<QString> c) { chosen = c; });
    EXPECT_EQ(shownMessage(), QStringLiteral("Behalte diese Datei für dich: Wer sie hat, kann dein Profil übernehmen."));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(chosen->has_value());  // cancelled
    chosen.reset();
    dialogs.chooseOpen([&](std::optional<QString> c) { chosen = c; });
    EXPECT_EQ(shownMessage(),
              QStringLiteral("Wähl die .profile-Datei, die du auf deinem anderen Computer gespeichert hast."));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_FALSE(chosen->has_value());
}

} // namespace friendstest

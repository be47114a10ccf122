// The profile move from the settings card: its cards over the modal layer, with a fake pair of file
// dialogs, a fake owner check and the account on the test server.
#include "../ui/ThemeFixture.h"
#include "PageRig.h"
#include "friends/SocialRig.h"

#include "platform/DefaultsKey.h"
#include "platform/fake/FakeColorScheme.h"
#include "platform/fake/FakeOwnerCheck.h"
#include "settings/ProfileMoveCards.h"
#include "settings/SettingsPage.h"
#include "support/TestEnvironment.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>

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
    SettingsServices services{.theme = theme, .defaults = defaults, .translations = translations, .words = words,
                              .settings = settings, .clock = clock, .sound = {}, .model = {}, .friends = nullptr,
                              .updates = nullptr, .game = nullptr, .owner = &owner, .dialogs = &dialogs};

    CardsRig()
    {
        Fonts::registerAll();
        services.friends = &joined();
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
            body.adjustSize();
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
};

} // namespace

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
    t.friends->nameChanged();
    t.advance(1500ms);
    ASSERT_TRUE(t.friends->nameTaken());
    for (const bool dark : {false, true}) {
        settingstest::PageRig rig;
        rig.world.setDark(dark);
        rig.defaults.set(platform::keys::userName, QStringLiteral("Max"));
        rig.services.friends = t.friends.get();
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

} // namespace friendstest

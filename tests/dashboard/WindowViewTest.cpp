#include "ViewsRig.h"

#include "dashboard/DashboardContent.h"
#include "dashboard/DashboardView.h"
#include "dashboard/DashboardWindow.h"
#include "dashboard/HeaderView.h"
#include "dashboard/PermissionBanner.h"
#include "dashboard/SettingsView.h"
#include "games/HideAndSeek.h"
#include "dashboard/TabBar.h"
#include "platform/DefaultsKey.h"
#include "ui/Buttons.h"
#include "ui/InterfaceText.h"

#include <QTest>

using namespace viewstest;

namespace {

TEST_F(ViewsTest, TheWindowInLightAndDark)
{
    for (const bool dark : {false, true}) {
        setDark(dark);
        DashboardView view(services(), DashboardTab::keys);
        const QImage image = snapshot(view, QSize(1180, 880));
        save(image, dark ? QStringLiteral("dashboard-window-dark") : QStringLiteral("dashboard-window-light"));
        EXPECT_EQ(image.pixelColor(600, 10), theme.color(theme.palette().background));
    }
}

TEST_F(ViewsTest, TheBannerSitsBetweenTheHeaderAndTheCardsWhileCountingIsNotAllowed)
{
    input.setAccess(platform::InputTap::Access::missing, QStringLiteral("join the input group"));
    rebuild();
    ASSERT_FALSE(parts->permissions.hasPermission());
    DashboardView view(services(), DashboardTab::activity);
    snapshot(view, QSize(1180, 880));
    DashboardContent* content = view.content();
    ASSERT_TRUE(content->banner());
    const int headerBottom = content->header()->geometry().bottom();
    const int bannerTop = content->banner()->geometry().top();
    EXPECT_LT(headerBottom, bannerTop);
    EXPECT_LT(content->banner()->geometry().bottom(), content->body()->mapTo(content, QPoint()).y());
    save(content->banner()->grab().toImage(), QStringLiteral("dashboard-permission-banner"));
    EXPECT_EQ(content->banner()->button()->text(), QStringLiteral("show how to allow it"));

    // Each click asks again and says how; the grant found later takes the banner away.
    content->banner()->button()->click();
    EXPECT_EQ(content->banner()->help(), QStringLiteral("join the input group"));
    EXPECT_EQ(sounds.last(), Chime::press);
    save(view.grab().toImage(), QStringLiteral("dashboard-window-banner"));
    input.setAccess(platform::InputTap::Access::granted);
    clock.advance(std::chrono::seconds(3));
    parts->permissions.checkIfDue(clock.now());  // the permission's own change takes the banner away
    EXPECT_FALSE(content->banner());
}

TEST_F(ViewsTest, ATabChosenStaysThroughAPaletteChangeAndEveryTextIsLowerCase)
{
    DashboardView view(services(), DashboardTab::activity);
    snapshot(view, QSize(1180, 880));
    view.content()->tabBar()->button(DashboardTab::keys)->click();
    EXPECT_EQ(view.content()->tab(), DashboardTab::keys);
    theme.setPalette(Palette::grape());
    EXPECT_EQ(view.content()->tab(), DashboardTab::keys);
    EXPECT_EQ(view.content()->body()->objectName(), QStringLiteral("content"));
    EXPECT_EQ(view.content()->tabBar()->button(DashboardTab::time)->text(), QStringLiteral("time & trends"));
    EXPECT_TRUE(view.content()->header()->headingText().contains(QStringLiteral(">vantel<")));
}

TEST_F(ViewsTest, AnotherLanguageBuildsTheContentAnewAtOnce)
{
    DashboardView view(services(), DashboardTab::time);
    const QPointer<HeaderView> header = view.content()->header();
    defaults.set(platform::keys::language, QStringLiteral("tr"));
    EXPECT_TRUE(header.isNull());
    EXPECT_EQ(view.content()->tab(), DashboardTab::time);
    // Lower-cased under the new language's rules: the Turkish capital I has no dot.
    EXPECT_EQ(InterfaceText(defaults, translations, words).lower(QStringLiteral("KIŞ")), QStringLiteral("kış"));
}

TEST_F(ViewsTest, ASettingsRequestAlreadyWaitingOpensTheCardAtOnce)
{
    model->setWantsSettings(true);
    DashboardView view(services(), DashboardTab::activity);
    ASSERT_TRUE(view.modals().modal());
    EXPECT_EQ(view.modals().modal()->title, QStringLiteral("Settings"));
    EXPECT_EQ(view.modals().modal()->width, 560);
    EXPECT_FALSE(model->wantsSettings());
    // Asked again while a card shows: the settings card replaces it.
    view.modals().setModal(ModalPresenter::Modal{QStringLiteral("Other"), 400, [] { return new QWidget; }, false, {}});
    model->setWantsSettings(true);
    EXPECT_EQ(view.modals().modal()->title, QStringLiteral("Settings"));
}

TEST_F(ViewsTest, TheWindowKeepsItsMinimumAndOpensOnTheTabAsked)
{
    const QStringList before = QCoreApplication::arguments();
    DashboardWindow window(services());
    EXPECT_EQ(window.minimumSize(), QSize(1180, 840));
    EXPECT_EQ(window.size(), QSize(1180, 880));
    window.resize(1000, 600);  // a short screen cannot take it below the minimum
    EXPECT_GE(window.height(), 840);
    EXPECT_GE(window.width(), 1180);
    EXPECT_EQ(window.view()->content()->tab(), Dashboard::tabFromArguments(before));
}

TEST_F(ViewsTest, EachOpeningBuildsTheRootAnew)
{
    DashboardWindow window(services());
    window.show();
    QCoreApplication::processEvents();
    const QPointer<DashboardView> first = window.view();
    window.hide();
    window.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(window.view());
}

TEST_F(ViewsTest, ARevealedSpotClosesTheCardAndShowsItsTabAndTheGameFollowsTheTab)
{
    HideAndSeek game{clock};
    game.setRevealing(HideAndSeek::Spot{DashboardTab::time, std::nullopt});  // there before the window: not opened
    DashboardServices withGame = services();
    withGame.game = &game;
    DashboardView view(withGame, DashboardTab::activity);
    DashboardContent& content = *view.content();
    EXPECT_EQ(content.tab(), DashboardTab::activity);
    EXPECT_EQ(game.tab(), DashboardTab::activity);

    view.modals().setModal(ModalPresenter::Modal{.title = QStringLiteral("a card"), .width = 560, .content = [] { return new QWidget; },
                                                 .rebuildsItself = false, .then = {}});
    game.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::keysMonth});
    EXPECT_FALSE(view.modals().modal());
    EXPECT_EQ(content.tab(), DashboardTab::keys);
    EXPECT_EQ(game.tab(), DashboardTab::keys);

    // Back to none changes nothing; a spot with neither tab nor nook keeps the tab.
    game.setRevealing(std::nullopt);
    game.setRevealing(HideAndSeek::Spot{});
    EXPECT_EQ(content.tab(), DashboardTab::keys);
    // A settings nook opens the settings card.
    game.setRevealing(HideAndSeek::Spot{std::nullopt, HideAndSeek::Nook::settingsAbout});
    ASSERT_TRUE(view.modals().modal());
    EXPECT_EQ(view.modals().modal()->title, texts.rendered(SettingsView::title()));

    // A tab picked in the bar is the game's tab too.
    content.select(DashboardTab::friends);
    EXPECT_EQ(game.tab(), DashboardTab::friends);
}

} // namespace

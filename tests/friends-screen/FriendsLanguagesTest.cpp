// The friends tab in the longer and the other-script languages, at the width the dashboard gives it
// on a 1366 x 768 screen: the join screen and the joined layout with a friend's panel on each tab
// rendered into the gallery, and no text of them cut or drawn over another.
#include "economy/Inventory.h"
#include "friends-screen/ProblemLine.h"
#include "ScreenGallery.h"
#include "ScreenRig.h"

#include "economy-screen/CardServices.h"
#include "economy-screen/VantelScreen.h"
#include "economy-screen/WheelStage.h"
#include "economy-screen/WheelViews.h"
#include "friends-screen/Composer.h"
#include "friends-screen/ComposerPreview.h"
#include "friends-screen/FriendList.h"
#include "friends-screen/FriendPanel.h"
#include "friends-screen/FriendsTab.h"
#include "friends-screen/Profile.h"
#include "friends-screen/Welcome.h"
#include "platform/DefaultsKey.h"
#include "support/LogCapture.h"
#include "support/ReadingOrder.h"
#include "support/TestEnvironment.h"
#include "ui/ActionList.h"
#include "ui/BigButton.h"
#include "ui/Fonts.h"
#include "ui/MoreButton.h"
#include "ui/NoServerLine.h"
#include "platform/fake/FakeRandom.h"
#include "ui/TextLine.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The tab's room in the dashboard window on a 1366 x 768 screen: the window's width less its sides.
constexpr int tabWidth = 1366 - 2 * 28;

// The names in the line that says where to set a server, each of which reads left to right on the
// screen in every language: the key, the file and, for a host that is no address, the forms it takes.
QStringList namesOutOfOrder(NoServerLine& line, bool withForms)
{
    QStringList names{QStringLiteral("\"primaryHost\""), QStringLiteral("~/.config/Vantel/defaults.json")};
    if (withForms)
        names << QStringLiteral("https://host") << QStringLiteral("host:port");
    const QStringList lines = testsupport::paintedLines(*line.label());
    QStringList wrong;
    for (const QString& name : names)
        if (!testsupport::readsLeftToRight(lines, name))
            wrong << name + QStringLiteral(" in: ") + lines.join(u'|');
    return wrong;
}

struct LanguagesRig : screenrig::ScreenRig {
    std::unique_ptr<ScreenServices> s;

    explicit LanguagesRig(const QString& code)
    {
        Fonts::registerAll();
        // The program's own tables, where the rig's translations read them at first use.
        const QDir tables(testsupport::TestEnvironment::sourceDir() + QStringLiteral("/resources/Strings"));
        for (const QString& file : tables.entryList({QStringLiteral("*.json")}))
            QFile::copy(tables.filePath(file), QDir(dir.path()).filePath(file));
        defaults.set(QStringLiteral("language"), code);
        defaults.set(QStringLiteral("appearance"), QStringLiteral("light"));
    }
    const ScreenServices& services()
    {
        if (!s)
            s = std::make_unique<ScreenServices>(ScreenRig::services());
        return *s;
    }
    // The user with bo as a friend of 400 days at their computer, and a request from ca.
    void withFriends()
    {
        joined();
        social.befriend(ana, bo);
        social.request(ca, ana);
        friends->lists.refresh();
        settle();
    }
    QImage render(QWidget& widget, QSize size) { return screenrig::rendered(widget, size, theme); }
};

} // namespace

TEST(FriendsLanguages, TheJoinScreenReadsWholeAt1366InEveryLanguage)
{
    for (const char* code : {"en", "de", "ja", "tr", "ar", "ru"}) {
        LanguagesRig rig(QString::fromLatin1(code));
        rig.make();
        FriendsTab tab(rig.services(), std::nullopt);
        tab.setLayoutDirection(rig.services().texts.direction());  // as the window sets it
        const QImage image = rig.render(tab, {tabWidth, 560});
        auto* welcome = dynamic_cast<Welcome*>(tab.screen());
        ASSERT_TRUE(welcome) << code;
        EXPECT_EQ(testsupport::unreadable(tab), QStringList()) << code;
        // The whole card shows in the tab.
        EXPECT_LE(welcome->geometry().bottom(), tab.height()) << code;
        screenrig::saveToGallery(image, QStringLiteral("join-1366-%1").arg(QString::fromLatin1(code)), rig.theme);
    }
}

// A new user without a server: in place of the name and Join, the tab says where to set one, in
// the interface language, with the key and the file as they are written.
TEST(FriendsLanguages, WithoutAServerTheTabSaysWhereToSetOne)
{
    const struct {
        const char* code;
        const char* opens;  // how the line starts in that language
    } languages[] = {{"en", "No Vantel server is set."},
                     {"de", "Es ist kein Vantel-Server eingestellt."},
                     {"ja", "Vantel サーバーが設定されていません。"},
                     {"ar", "لم يُحدَّد خادم Vantel بعد."}};
    for (const auto& language : languages) {
        const QString code = QString::fromLatin1(language.code);
        LanguagesRig rig(code);
        rig.defaults.remove(platform::keys::primaryHost);
        rig.make();
        FriendsTab tab(rig.services(), std::nullopt);
        tab.setLayoutDirection(rig.services().texts.direction());  // as the window sets it
        const QImage image = rig.render(tab, {tabWidth, 560});
        auto* welcome = dynamic_cast<Welcome*>(tab.screen());
        ASSERT_TRUE(welcome) << language.code;
        EXPECT_FALSE(welcome->joinButton()->isVisibleTo(&tab)) << language.code;
        EXPECT_FALSE(welcome->field()->isVisibleTo(&tab)) << language.code;
        ASSERT_TRUE(welcome->noServerLine()->isVisibleTo(&tab)) << language.code;
        const QString line = welcome->noServerLine()->text();
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(language.opens))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("\"primaryHost\""))) << line.toStdString();
        EXPECT_TRUE(line.contains(QStringLiteral("~/.config/Vantel/defaults.json"))) << line.toStdString();
        EXPECT_EQ(testsupport::unreadable(tab), QStringList()) << language.code;
        EXPECT_LE(welcome->geometry().bottom(), tab.height()) << language.code;
        screenrig::saveToGallery(image, QStringLiteral("join-noserver-1366-%1").arg(code), rig.theme);

        // A server set while the tab is up brings the name and Join back.
        rig.defaults.set(platform::keys::primaryHost, rig.primary.base());
        rig.render(tab, {tabWidth, 560});
        EXPECT_TRUE(welcome->joinButton()->isVisibleTo(&tab)) << language.code;
        EXPECT_FALSE(welcome->noServerLine()->isVisibleTo(&tab)) << language.code;
    }
}

// A member whose server setting is gone keeps the joined layout, told above it where to set one;
// the line goes when the setting comes back.
TEST(FriendsLanguages, AMemberWithoutAServerIsToldAboveTheLayout)
{
    for (const char* code : {"en", "de", "ar"}) {
        LanguagesRig rig(QString::fromLatin1(code));
        rig.withFriends();
        const QString host = rig.defaults.get(platform::keys::primaryHost);
        FriendsTab tab(rig.services(), std::nullopt);
        tab.setLayoutDirection(rig.services().texts.direction());
        rig.render(tab, {tabWidth, 680});
        ASSERT_TRUE(tab.joined()) << code;
        EXPECT_FALSE(tab.noServerLine()->isVisibleTo(&tab)) << code;

        rig.defaults.remove(platform::keys::primaryHost);
        const QImage image = rig.render(tab, {tabWidth, 680});
        ASSERT_TRUE(tab.joined()) << code;
        ASSERT_TRUE(tab.noServerLine()->isVisibleTo(&tab)) << code;
        EXPECT_TRUE(tab.noServerLine()->text().contains(QStringLiteral("~/.config/Vantel/defaults.json"))) << code;
        EXPECT_EQ(namesOutOfOrder(*tab.noServerLine(), false), QStringList()) << code;
        EXPECT_LE(tab.noServerLine()->geometry().bottom(), tab.joined()->geometry().top()) << code;
        EXPECT_EQ(testsupport::unreadable(tab), QStringList()) << code;
        screenrig::saveToGallery(image, QStringLiteral("joined-noserver-1366-%1").arg(QString::fromLatin1(code)),
                                 rig.theme);

        rig.defaults.set(platform::keys::primaryHost, host);
        rig.render(tab, {tabWidth, 680});
        EXPECT_FALSE(tab.noServerLine()->isVisibleTo(&tab)) << code;
    }
}

TEST(FriendsLanguages, AFriendsPanelReadsWholeOnEachTabAt1366InEveryLanguage)
{
    for (const char* code : {"en", "de", "ja", "tr", "ar", "ru"}) {
        LanguagesRig rig(QString::fromLatin1(code));
        rig.withFriends();
        Joined joined(rig.services(), std::nullopt);
        joined.setLayoutDirection(rig.services().texts.direction());  // as the window sets it
        rig.render(joined, {tabWidth, 640});
        FriendPanel* panel = joined.panel();
        ASSERT_TRUE(panel) << code;
        const QList<QWidget*> all = joined.findChildren<QWidget*>();
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](QWidget* w) { return dynamic_cast<RequestRow*>(w); }))
            << code;  // ca's request shows, its "added you" under the name
        const struct {
            PanelTab tab;
            composer::Mode mode;
            const char* name;
        } tabs[] = {{PanelTab::day, composer::Mode::hello, "stats"},
                    {PanelTab::send, composer::Mode::hello, "hello"},
                    {PanelTab::send, composer::Mode::gift, "gift"},
                    {PanelTab::darts, composer::Mode::hello, "darts"}};
        for (const auto& t : tabs) {
            joined.panelState().setTab(t.tab);
            joined.panelState().setMode(t.mode);
            rig.settle();
            const QImage image = rig.render(joined, {tabWidth, 640});
            // With the Hello / Gift switch in the header, the line under the name still reads whole.
            EXPECT_TRUE(panel->arrivalLine()->fits()) << code << ' ' << t.name << ": "
                                                      << panel->arrivalLine()->text().toStdString();
            EXPECT_EQ(testsupport::unreadable(joined), QStringList()) << code << ' ' << t.name;
            screenrig::saveToGallery(image, QStringLiteral("panel-1366-%1-%2").arg(QString::fromLatin1(code), t.name),
                                     rig.theme);
        }
    }
}

// The first Send of a run in the dashboard's room on a 1366 x 768 screen: the composer laid out
// whole at once, every control inside the window, no text of it cut.
TEST(FriendsLanguages, TheComposerOnItsFirstShowReadsWholeAt1366InEveryLanguage)
{
    for (const char* code : {"en", "de", "ja", "tr", "ar"}) {
        LanguagesRig rig(QString::fromLatin1(code));
        rig.withFriends();
        QWidget window;
        window.setLayoutDirection(rig.services().texts.direction());
        auto* joined = new Joined(rig.services(), QStringLiteral("bo"), &window);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(joined);
        const QSize body(1104, 440);  // the tab's body at the dashboard's standard size
        window.resize(body);
        window.show();
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        FriendPanel* panel = joined->panel();
        ASSERT_TRUE(panel) << code;
        panel->tabButtons()[1]->click();
        window.resize(body.expandedTo(window.minimumSizeHint()));
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        auto* composer = dynamic_cast<Composer*>(panel->content());
        ASSERT_TRUE(composer) << code;
        // Every control inside the window, but for what scrolls.
        const auto scrolls = [&window](const QWidget* widget) {
            for (const QWidget* up = widget->parentWidget(); up && up != &window; up = up->parentWidget())
                if (qobject_cast<const QAbstractScrollArea*>(up))
                    return true;
            return false;
        };
        QStringList outside;
        for (const QWidget* widget : window.findChildren<QWidget*>())
            if (widget->isVisible() && !scrolls(widget)
                && !window.rect().contains(QRect(widget->mapTo(&window, QPoint()), widget->size())))
                outside << QString::fromLatin1(widget->metaObject()->className());
        EXPECT_EQ(outside, QStringList()) << code;
        EXPECT_EQ(testsupport::unreadable(*composer), QStringList()) << code;
        EXPECT_GE(composer->preview()->height(), composer->preview()->minimumSizeHint().height()) << code;
        screenrig::saveToGallery(window.grab().toImage(), QStringLiteral("send-first-show-1366x768-%1").arg(QString::fromLatin1(code)),
                                 rig.theme);
    }
}

// Each way a server of one's own fails at first, on the join screen in English, a right-to-left and
// a CJK language: a host that is no address (named, with the forms it takes), a server that is
// down, and a certificate this computer does not trust. Rendered into the gallery, nothing cut.
TEST(FriendsLanguages, TheJoinScreenSaysEachWayTheServerFails)
{
    using namespace std::chrono_literals;
    const struct {
        const char* code;
        const char* unusable;  // how each line starts
        const char* down;
        const char* untrusted;
    } languages[] = {
        {"en", "The server set as", "Can't reach the server", "The server's certificate isn't trusted"},
        {"ar", "عنوان الخادم المحدَّد", "", "شهادة الخادم غير موثوق بها"},
        {"ja", "~/.config/Vantel/defaults.json の", "", "サーバーの証明書が"},
    };
    for (const auto& language : languages) {
        const QString code = QString::fromLatin1(language.code);
        for (const char* state : {"unusable", "down", "untrusted"}) {
            SCOPED_TRACE(std::string(language.code) + " " + state);
            LanguagesRig rig(code);
            testsupport::TestServer stranger;  // trusted nowhere
            const QString which = QString::fromLatin1(state);
            if (which == u"unusable")
                rig.defaults.set(platform::keys::primaryHost, QString(rig.primary.base()).replace(QStringLiteral("https:"), QStringLiteral("http:")));
            else if (which == u"down")
                rig.primary.down = true;
            else
                rig.defaults.set(platform::keys::primaryHost, stranger.base());
            rig.started();
            rig.advance(5s);
            FriendsTab tab(rig.services(), std::nullopt);
            tab.setLayoutDirection(rig.services().texts.direction());
            const QImage image = rig.render(tab, {tabWidth, 560});
            auto* welcome = dynamic_cast<Welcome*>(tab.screen());
            ASSERT_TRUE(welcome);
            QString line;
            if (which == u"unusable") {
                EXPECT_FALSE(welcome->joinButton()->isVisibleTo(&tab));
                ASSERT_TRUE(welcome->noServerLine()->isVisibleTo(&tab));
                line = welcome->noServerLine()->text();
                EXPECT_TRUE(line.contains(QStringLiteral("\"primaryHost\""))) << line.toStdString();
                EXPECT_TRUE(line.contains(QStringLiteral("https://\u2060host"))) << line.toStdString();
                EXPECT_EQ(namesOutOfOrder(*welcome->noServerLine(), true), QStringList());
            } else {
                EXPECT_TRUE(welcome->joinButton()->isVisibleTo(&tab));
                ASSERT_TRUE(welcome->problemLine()->isVisibleTo(&tab));
                line = welcome->problemLine()->text();
            }
            const char* opens = which == u"unusable" ? language.unusable : which == u"down" ? language.down : language.untrusted;
            if (*opens) {
                EXPECT_TRUE(line.contains(QString::fromUtf8(opens))) << line.toStdString();
            }
            if (code != u"en") {
                EXPECT_FALSE(line.contains(QStringLiteral("server"))) << "said in the language: " << line.toStdString();
            }
            EXPECT_EQ(testsupport::unreadable(tab), QStringList());
            screenrig::saveToGallery(image, QStringLiteral("join-%1-%2").arg(which, code), rig.theme);
        }
    }
}

// The Your Vantel card in each state a server of one's own is met in at first, in English, a
// right-to-left and a CJK language: no server, a host that is no address, a certificate this
// computer does not trust, a server that is down, and joined. Each of the first four says why in
// Spin's place (not "Connecting…" for ever), and joined offers Spin; the join screen of the first and the friends tab of the last go into the gallery beside
// the other states' join screens. The untrusted server hears nothing, and the log says it once.
TEST(FriendsLanguages, TheCardAndTheJoinScreenInEachStateOfTheServer)
{
    using namespace std::chrono_literals;
    for (const char* code : {"en", "ar", "ja"}) {
        for (const char* state : {"none", "unusable", "untrusted", "down", "joined"}) {
            SCOPED_TRACE(std::string(code) + " " + state);
            const QString which = QString::fromLatin1(state);
            LanguagesRig rig{QString::fromLatin1(code)};
            testsupport::TestServer stranger;  // trusted nowhere
            testsupport::LogCapture log;
            if (which == u"none")
                rig.defaults.remove(platform::keys::primaryHost);
            else if (which == u"unusable")
                rig.defaults.set(platform::keys::primaryHost, QStringLiteral("http://vantel.example.org"));
            else if (which == u"untrusted")
                rig.defaults.set(platform::keys::primaryHost, stranger.base());
            else if (which == u"down")
                rig.primary.down = true;
            if (which == u"joined") {
                rig.joined();
                Inventory::Wallet wallet;
                wallet.points = Inventory::spinPrice;
                wallet.paidThrough = QStringLiteral("2026-03-01");
                rig.inventory.apply(wallet);
            } else {
                rig.started();
                rig.advance(5s);
            }
            const InterfaceText& texts = rig.services().texts;

            platform::fake::FakeRandom random;
            const CardServices card{.theme = rig.theme,
                                    .texts = texts,
                                    .inventory = rig.inventory,
                                    .defaults = rig.defaults,
                                    .clock = rig.clock,
                                    .random = random,
                                    .sound = {},
                                    .later = rig.later(),
                                    .effects = {},
                                    .friends = rig.state.get(),
                                    .account = &rig.friends->account};
            VantelScreen screen(card);
            screen.setLayoutDirection(texts.direction());
            const QImage image = rig.render(screen, {1040, 600});
            WheelStage& stage = *screen.wheel();
            const bool told = which != u"joined";
            EXPECT_EQ(stage.noServerLine()->isVisibleTo(&screen), told);
            EXPECT_EQ(stage.spinButton()->isVisibleTo(&screen), !told);
            if (which == u"none" || which == u"unusable") {
                EXPECT_TRUE(stage.noServerLine()->text().contains(QStringLiteral("\"primaryHost\"")))
                    << stage.noServerLine()->text().toStdString();
                // The points badge says what the wheel's line says, not that no server is set.
                EXPECT_EQ(stage.badge()->accessibleDescription(), stage.noServerLine()->text());
                EXPECT_EQ(namesOutOfOrder(*stage.noServerLine(), which == u"unusable"), QStringList());
            }
            const QString said = told ? stage.noServerLine()->text() : stage.spinButton()->shownText();
            if (which == u"untrusted") {
                EXPECT_EQ(said, texts.rendered(Phrase("The server's certificate isn't trusted on this computer.")));
                EXPECT_TRUE(stranger.requests().isEmpty()) << "the untrusted server was sent a request";
                EXPECT_EQ(log.lines().filter(QStringLiteral("its certificate isn't trusted on this computer")).size(), 1);
            } else if (which == u"down") {
                EXPECT_EQ(said, texts.rendered(Phrase("Can't reach the server right now. It'll try again in a bit.")));
            } else if (which == u"joined") {
                EXPECT_EQ(said, texts.rendered(Phrase("Spin")));
                EXPECT_TRUE(stage.model().ready());
            }
            if (QString::fromLatin1(code) != u"en") {
                EXPECT_FALSE(said.contains(QStringLiteral("server"))) << "said in the language: " << said.toStdString();
            }
            EXPECT_EQ(testsupport::cutLabels(screen), QStringList());
            screenrig::saveToGallery(image, QStringLiteral("yourvantel-%1-%2").arg(which, QString::fromLatin1(code)), rig.theme);
            if (which == u"down") {
                // The server comes up: joined, the line goes and the button waits for the wallet.
                rig.primary.down = false;
                rig.advance(60s, 5s);
                EXPECT_TRUE(rig.friends->state.isJoined());
                rig.render(screen, {1040, 600});
                EXPECT_FALSE(stage.noServerLine()->isVisibleTo(&screen));
                EXPECT_TRUE(stage.spinButton()->isVisibleTo(&screen));
            }

            if (which == u"none" || which == u"joined") {
                FriendsTab tab(rig.services(), std::nullopt);
                tab.setLayoutDirection(texts.direction());
                const QImage shown = rig.render(tab, {tabWidth, 560});
                auto* welcome = dynamic_cast<Welcome*>(tab.screen());
                EXPECT_EQ(welcome != nullptr, which == u"none");
                if (welcome) {
                    EXPECT_FALSE(welcome->joinButton()->isVisibleTo(&tab));
                    EXPECT_TRUE(welcome->noServerLine()->isVisibleTo(&tab));
                    EXPECT_EQ(namesOutOfOrder(*welcome->noServerLine(), false), QStringList());
                }
                EXPECT_EQ(testsupport::unreadable(tab), QStringList());
                screenrig::saveToGallery(shown, QStringLiteral("join-%1-%2").arg(which, QString::fromLatin1(code)), rig.theme);
            }
        }
    }
}

// The own card's ⋯ menu: "Leave friends" and what it takes with it read whole, the line under it
// going on below itself where the row is too narrow for it.
TEST(FriendsLanguages, TheOwnCardsMenuReadsWholeInEveryLanguage)
{
    for (const char* code : {"en", "de", "ja", "tr", "ar", "ru"}) {
        LanguagesRig rig(QString::fromLatin1(code));
        rig.withFriends();
        Profile card(rig.services(), std::nullopt, [](const QString&) {});
        card.setLayoutDirection(rig.services().texts.direction());
        card.moreButton()->click();
        ActionList* list = card.moreButton()->list();
        ASSERT_TRUE(list) << code;
        EXPECT_EQ(list->cutLines(), QStringList()) << code;
        screenrig::saveToGallery(rig.render(*list, list->sizeHint()), QStringLiteral("own-menu-%1").arg(QString::fromLatin1(code)),
                                 rig.theme);
        card.moreButton()->toggle();
    }
}

// The friends tab's views offscreen: what they show and do, and renders of their states, light
// and dark, into the gallery.
#include "../ui/HoldMotion.h"
#include "ScreenGallery.h"
#include "ScreenRig.h"

#include "friends-screen/FriendList.h"
#include "friends-screen/Profile.h"
#include "friends-screen/QuietHoursEditor.h"
#include "friends-screen/ScreenParts.h"
#include "friends-screen/SharedStatsEditor.h"
#include "friends-screen/Welcome.h"
#include "games/DuelViews.h"
#include "games/Duels.h"
#include "support/DuelsServer.h"
#include "support/TestEnvironment.h"
#include "ui/Buttons.h"
#include "ui/Fonts.h"
#include "ui/KitStyle.h"
#include "ui/MotionViews.h"

#include <QAccessible>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>

#include <cmath>

namespace {

struct ViewRig : screenrig::ScreenRig {
    std::unique_ptr<ScreenServices> s;

    explicit ViewRig(bool dark)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    const ScreenServices& services()
    {
        if (!s)
            s = std::make_unique<ScreenServices>(ScreenRig::services());
        return *s;
    }
    // This computer's profile, set without the server: the views only read it.
    FriendsClients& member(const QString& nickname = QStringLiteral("ana"))
    {
        FriendsClients& client = make();
        friendsrecords::Profile me;
        me.id = QStringLiteral("me");
        me.code = QStringLiteral("K7Q2XW");
        me.nickname = nickname;
        me.character = QStringLiteral("razare");
        client.state.setMe(me);
        return client;
    }
    static friendsrecords::Person person(const QString& id, const QString& nickname, std::optional<qint64> coins = {})
    {
        friendsrecords::Person p;
        p.id = id;
        p.nickname = nickname;
        p.character = QStringLiteral("razare");
        p.coins = coins;
        return p;
    }
    void save(const QImage& image, const QString& name) { screenrig::saveToGallery(image, name, theme); }
    QImage render(QWidget& widget, QSize size) { return screenrig::rendered(widget, size, theme); }
};

TEST(ScreenView, TheJoinScreenAndItsProblemRow)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        rig.server.takeName(QStringLiteral("Ana"));
        rig.defaults.set(platform::keys::userName, QStringLiteral("Ana"));
        rig.make();
        Welcome welcome(rig.services());
        EXPECT_EQ(welcome.field()->text(), QStringLiteral("Ana"));
        EXPECT_EQ(welcome.joinButton()->text(), QStringLiteral("Join"));
        EXPECT_TRUE(welcome.joinButton()->isEnabled());
        rig.save(rig.render(welcome, {900, 460}), QStringLiteral("join"));

        welcome.joinButton()->click();
        EXPECT_EQ(welcome.joinButton()->text(), QStringLiteral("Joining…"));
        EXPECT_FALSE(welcome.joinButton()->isEnabled());
        rig.settle();
        EXPECT_TRUE(welcome.problemLine()->isVisibleTo(&welcome));
        EXPECT_EQ(welcome.problemLine()->text(), QStringLiteral("That name's taken. How about Ana2?"));
        EXPECT_EQ(welcome.suggestionButton()->text(), QStringLiteral("Use Ana2"));
        rig.save(rig.render(welcome, {900, 460}), QStringLiteral("join-taken"));

        // Typing one letter between spaces disables Join.
        welcome.field()->setText(QStringLiteral(" a "));
        emit welcome.field()->textEdited(welcome.field()->text());
        EXPECT_FALSE(welcome.joinButton()->isEnabled());

        welcome.suggestionButton()->click();
        rig.settle();
        EXPECT_TRUE(rig.friends->state.isJoined());
        EXPECT_EQ(rig.friends->state.me()->nickname, QStringLiteral("Ana2"));
    }
}

// Every button of the own card has a name that assistive technology reads, the ones that show only
// a symbol (the more menu, the add and the rename buttons) and the code chip included.
TEST(ScreenView, EveryButtonOfTheOwnCardIsNamed)
{
    ViewRig rig(false);
    rig.member();
    Profile card(rig.services(), std::nullopt, [](const QString&) {});
    const auto named = [&card](int least) {
        int shown = 0;
        for (QAbstractButton* button : card.findChildren<QAbstractButton*>()) {
            if (!button->isVisibleTo(&card))
                continue;
            ++shown;
            EXPECT_FALSE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).trimmed().isEmpty())
                << typeid(*button).name();
        }
        EXPECT_GE(shown, least);
    };
    named(6);  // the three round ones, the name, the code chip, the add button
    card.nameButton()->click();  // the rename field and its button in the name's place
    ASSERT_TRUE(card.renameField()->isVisibleTo(&card));
    named(5);
    // The add and rename buttons show only a symbol, drawn by the kit's style.
    for (QAbstractButton* button :
         {card.addButton(), static_cast<QAbstractButton*>(card.renameField()->findChild<QPushButton*>())}) {
        ASSERT_TRUE(button);
        EXPECT_TRUE(KitStyle::kindOf(button).has_value());
        EXPECT_EQ(button->focusPolicy(), Qt::TabFocus);
    }
}

TEST(ScreenView, TheOwnCardWithNoneOneAndTwelveFriends)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        FriendsClients& friends = rig.member();
        Profile card(rig.services(), std::nullopt, [](const QString&) {});
        EXPECT_EQ(card.friendsLine()->text(), QStringLiteral("razare · 0 friends"));
        EXPECT_EQ(card.codeChip()->shownCode(), QStringLiteral("K7Q-2XW"));
        EXPECT_EQ(card.codeChip()->caption(), QStringLiteral("Your code · click to copy"));
        EXPECT_EQ(card.quietButton()->accessibleName(), QStringLiteral("quiet hours: off"));
        EXPECT_FALSE(card.quietButton()->isOn());
        EXPECT_EQ(card.sharedButton()->icon(), QStringLiteral("eye.fill"));
        EXPECT_FALSE(card.list()->showsOffline());
        rig.save(rig.render(card, {266, 640}), QStringLiteral("card-0"));

        friends.state.setFriends({ViewRig::person("b", "bo", 1250)});
        EXPECT_EQ(card.friendsLine()->text(), QStringLiteral("razare · 1 friend"));
        card.codeChip()->click();
        EXPECT_EQ(card.codeChip()->caption(), QStringLiteral("Copied"));
        EXPECT_EQ(rig.pasteboard.text(), QStringLiteral("K7Q-2XW"));
        rig.save(rig.render(card, {266, 640}), QStringLiteral("card-1-copied"));
        rig.work.advance(1.6);
        EXPECT_EQ(card.codeChip()->caption(), QStringLiteral("Your code · click to copy"));

        QList<friendsrecords::Person> twelve;
        const QStringList names{"bo", "ca", "dee", "eli", "fay", "gus", "hana", "ivo", "jun", "kai", "lea", "mo"};
        for (int i = 0; i < names.size(); ++i)
            twelve.append(ViewRig::person(QString::number(i), names[i], i % 3 == 0 ? std::optional<qint64>() : qint64(i * 937)));
        friends.state.setFriends(twelve);
        friends.state.setIncoming({ViewRig::person("x", "xena")});
        friends.state.setOutgoing({ViewRig::person("y", "yuki")});
        friends.state.setStatus({friendsrecords::Status::Kind::offline, {}});
        EXPECT_EQ(card.friendsLine()->text(), QStringLiteral("razare · 12 friends"));  // requests not counted
        EXPECT_TRUE(card.list()->showsOffline());
        const QImage twelveShot = rig.render(card, {266, 640});
        EXPECT_GT(card.list()->pageCount(), 1);
        EXPECT_EQ(card.list()->rows().first()->objectName(), QStringLiteral("asking-x"));
        rig.save(twelveShot, QStringLiteral("card-12-offline"));
        card.list()->turn(card.list()->pageCount() - 1);
        const QImage last = rig.render(card, {266, 640});
        EXPECT_EQ(card.list()->rows().last()->objectName(), QStringLiteral("asked-y"));
        rig.save(last, QStringLiteral("card-12-last-page"));
    }
}

TEST(ScreenView, NotesAQuietFriendAndANicknameHoldingBidiControls)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        // A nickname that tries to turn the line around it.
        FriendsClients& friends = rig.member(QStringLiteral("\u202Eevil\u202C ana"));
        friendsrecords::Person quiet = ViewRig::person("q", "\u202Bquiet\u202C one", 40);
        const QDateTime now = rig.clock.now();
        const int minute = now.time().hour() * 60 + now.time().minute();
        quiet.quietStart = (minute + 1440 - 60) % 1440;
        quiet.quietEnd = (minute + 120) % 1440;
        friends.state.setFriends({quiet, ViewRig::person("b", "bo", 999)});
        Profile card(rig.services(), QStringLiteral("b"), [](const QString&) {});
        auto* row = dynamic_cast<FriendRow*>(card.list()->rows().first());
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->subtitleText().startsWith(QStringLiteral("quiet till ")));
        EXPECT_TRUE(dynamic_cast<FriendRow*>(card.list()->rows()[1])->isPicked());
        // A row is a kit button, which Tab reaches, named after the friend.
        EXPECT_EQ(row->focusPolicy(), Qt::TabFocus);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name), row->person().nickname);
        card.model().setCode(QStringLiteral("NOPE99"));
        rig.primary.route("POST", QStringLiteral("/v1/friends"),
                          [](const auto&) { return testsupport::TestServer::Response::refusal(QStringLiteral("no_such_code"), 404); });
        // A token the server knows: one it refuses, also to GET /v1/me, would sign this computer out
        // at the lists' next read.
        rig.holdToken(rig.server.add(QStringLiteral("evil ana")));
        card.addButton()->click();
        rig.settle();
        EXPECT_EQ(card.noteLine()->text(), QStringLiteral("Nobody has that code. Check it with your friend?"));
        EXPECT_EQ(card.noteLine()->palette().color(QPalette::WindowText), rig.theme.color(Theme::red));
        rig.save(rig.render(card, {266, 640}), QStringLiteral("card-bidi-refused"));

        // A success reads in the accent colour, the field emptied.
        rig.primary.route("POST", QStringLiteral("/v1/friends"), [](const auto&) {
            return testsupport::TestServer::Response::json(
                {{"status", "pending"}, {"friend", QJsonObject{{"id", "z"}, {"nickname", "zoe"}, {"character", "razare"}, {"costumes", QJsonArray()}}}});
        });
        rig.primary.route("GET", QStringLiteral("/v1/friends"), [](const auto&) {
            return testsupport::TestServer::Response::json({{"friends", QJsonArray()}, {"incoming", QJsonArray()}, {"outgoing", QJsonArray()}});
        });
        card.model().setCode(QStringLiteral("ZOE-123"));
        card.addButton()->click();
        rig.settle();
        EXPECT_EQ(card.noteLine()->text(), QStringLiteral("Asked \u2068zoe\u2069. Once they say yes, you're friends."));
        EXPECT_EQ(card.noteLine()->palette().color(QPalette::WindowText), rig.theme.color(rig.theme.palette().accent));
        EXPECT_TRUE(card.addField()->edit()->text().isEmpty());
        friends.state.setFriends({quiet, ViewRig::person("b", "bo", 999)});

        // When their quiet hours end, the row says so within a minute, with no action of the user's.
        rig.work.advance(2 * 3600 + 60);
        row = dynamic_cast<FriendRow*>(card.list()->rows().first());
        ASSERT_TRUE(row);
        EXPECT_EQ(row->subtitleText(), QStringLiteral("last active: not shared"));
    }
}

TEST(ScreenView, TheQuietHoursEditorAndTheSharedNumbers)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        rig.member();
        {
            QuietHoursEditor editor(rig.services());
            EXPECT_EQ(editor.dial()->middleText(), QStringLiteral("off"));
            rig.save(rig.render(editor, {300, editor.sizeHint().height()}), QStringLiteral("quiet-off"));
            editor.onOff()->click();
            EXPECT_EQ(editor.model().start(), 1320);
            EXPECT_EQ(rig.friends->state.quietEnd(), 480);
            EXPECT_EQ(editor.dial()->middleText(), QStringLiteral("10 h"));
            rig.save(rig.render(editor, {300, editor.sizeHint().height()}), QStringLiteral("quiet-22-8"));
            editor.chips()[1]->click();
            EXPECT_EQ(rig.friends->state.quietStart(), 1380);
            // The presets are the kit's buttons: Tab reaches them, and assistive technology reads
            // each span as it shows.
            ASSERT_FALSE(editor.chips().isEmpty());
            for (QAbstractButton* chip : editor.chips()) {
                EXPECT_TRUE(KitStyle::kindOf(chip).has_value());
                EXPECT_EQ(chip->focusPolicy(), Qt::TabFocus);
                EXPECT_FALSE(chip->text().isEmpty());
                EXPECT_EQ(QAccessible::queryAccessibleInterface(chip)->text(QAccessible::Name), chip->text());
            }
        }
        rig.friends->account.setQuiet(1350, 480);
        QuietHoursEditor later(rig.services());
        EXPECT_EQ(later.dial()->middleText(), QStringLiteral("9 h 30 m"));
        rig.save(rig.render(later, {300, later.sizeHint().height()}), QStringLiteral("quiet-2230-8"));

        SharedStatsEditor shared(rig.services());
        shared.switches()[0]->click();
        EXPECT_FALSE(sharedstat::chosen(rig.defaults).contains(SharedStat::keys));
        rig.save(rig.render(shared, {320, shared.sizeHint().height()}), QStringLiteral("shared"));
    }
}


TEST(ScreenView, TheCopiedLookSpringsInAndFadesOut)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        rig.member();
        Profile card(rig.services(), std::nullopt, [](const QString&) {});
        card.resize(266, 640);
        card.show();
        CodeChip* chip = card.codeChip();
        chip->click();
        EXPECT_EQ(chip->look()->target(), 1);
        EXPECT_EQ(chip->look()->motion(), Motion::spring(0.3, 1));
        EXPECT_EQ(chip->symbol()->symbol(), QStringLiteral("checkmark.circle.fill"));
        EXPECT_EQ(chip->symbol()->progress()->motion(), Motion::spring(0.3, 1));
        // A moment in: the fill half-way to the copied tint, the copy symbol giving way.
        holdMotion(chip->look(), 0.2);
        holdMotion(chip->symbol()->progress(), 0.2);
        EXPECT_GT(chip->look()->value(), 0.2);
        EXPECT_LT(chip->look()->value(), 0.8);
        rig.save(rig.render(card, {266, 640}), QStringLiteral("card-copying"));
        holdMotion(chip->look(), 1);
        holdMotion(chip->symbol()->progress(), 1);
        EXPECT_EQ(chip->look()->value(), 1);

        // Its time up, the look fades out quickly.
        rig.work.advance(1.6);
        EXPECT_EQ(chip->caption(), QStringLiteral("Your code · click to copy"));
        EXPECT_EQ(chip->look()->target(), 0);
        EXPECT_EQ(chip->look()->motion(), Motion::easeOut(0.2));
        EXPECT_EQ(chip->look()->duration(), 200);
        EXPECT_EQ(chip->symbol()->symbol(), QStringLiteral("doc.on.doc"));
        holdMotion(chip->look(), 1);
        EXPECT_EQ(chip->look()->value(), 0);
    }
}

TEST(ScreenView, TheDialEasesOnAndOffAndSpringsToAPreset)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        rig.member();
        QuietHoursEditor editor(rig.services());
        editor.resize(300, editor.sizeHint().height());
        editor.show();
        QuietDial* dial = editor.dial();
        const auto moves = [dial] {
            return QList<MovingValue*>{dial->shownStart(), dial->shownSpan(), dial->shownOpacity(), dial->roll()};
        };
        editor.onOff()->click();
        EXPECT_EQ(editor.onOff()->knob()->motion(), Motion::spring(0.18, 0.85));
        EXPECT_EQ(editor.onOff()->knob()->target(), 1);
        // Turning on: everything eases out over 0.2 s, the length rolling from "off".
        for (MovingValue* move : moves())
            EXPECT_EQ(move->motion(), Motion::easeOut(0.2));
        EXPECT_EQ(dial->shownSpan()->target(), 600);
        EXPECT_EQ(dial->shownOpacity()->target(), 1);
        EXPECT_EQ(dial->rolledFrom(), QStringLiteral("off"));
        for (MovingValue* move : moves())
            holdMotion(move, 0.4);
        holdMotion(editor.onOff()->knob(), 0.3);
        EXPECT_GT(dial->shownSpan()->value(), 150);
        EXPECT_LT(dial->shownSpan()->value(), 600);
        rig.save(rig.render(editor, {300, editor.sizeHint().height()}), QStringLiteral("quiet-turning-on"));
        for (MovingValue* move : moves())
            holdMotion(move, 1);
        EXPECT_EQ(std::fmod(dial->shownStart()->value() + 1440, 1440.0), 1320);
        EXPECT_EQ(dial->shownSpan()->value(), 600);
        EXPECT_EQ(dial->shownOpacity()->value(), 1);
        EXPECT_EQ(dial->roll()->value(), 1);

        // A preset while on springs there, the moon the short way round, forward past midnight.
        const double before = dial->shownStart()->value();
        editor.chips()[2]->click();
        for (MovingValue* move : {dial->shownStart(), dial->shownSpan(), dial->roll()})
            EXPECT_EQ(move->motion(), Motion::spring(0.35, 1));
        EXPECT_EQ(dial->shownStart()->target(), before + 120);
        EXPECT_EQ(dial->shownSpan()->target(), 480);
        EXPECT_EQ(dial->rolledFrom(), QStringLiteral("10 h"));
        for (MovingValue* move : moves())
            holdMotion(move, 0.1);
        rig.save(rig.render(editor, {300, editor.sizeHint().height()}), QStringLiteral("quiet-to-0-8"));
        for (MovingValue* move : moves())
            holdMotion(move, 1);
        EXPECT_EQ(std::fmod(dial->shownStart()->value() + 1440, 1440.0), 0);
        EXPECT_EQ(dial->middleText(), QStringLiteral("8 h"));
    }
}

TEST(ScreenView, TheMoreMenuArmsLeavingAndTheRequestRowsWaitForTheirAnswer)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        FriendsClients& friends = rig.joined();
        rig.social.request(rig.bo, rig.ana);
        friends.lists.refresh();
        rig.settle();
        Profile card(rig.services(), std::nullopt, [](const QString&) {});
        card.moreButton()->click();
        ActionList* list = card.moreButton()->list();
        ASSERT_TRUE(list);
        EXPECT_EQ(list->shownTitle(2), QStringLiteral("Leave friends"));
        list->click(2);  // the first click only arms the destructive item
        EXPECT_EQ(list->armed(), 2);
        EXPECT_EQ(list->shownTitle(2), QStringLiteral("Sure? Click again"));
        EXPECT_TRUE(friends.state.isJoined());
        rig.save(rig.render(*list, list->sizeHint()), QStringLiteral("more-armed"));
        card.moreButton()->toggle();  // closing disarms: the next opening needs two clicks again
        card.moreButton()->toggle();
        list = card.moreButton()->list();
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->armed());

        auto* request = dynamic_cast<RequestRow*>(card.list()->rows().first());
        ASSERT_TRUE(request);
        request->yes()->click();
        request = dynamic_cast<RequestRow*>(card.list()->rows().first());
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->yes()->isEnabled());  // one answer at a time
        rig.settle();
        EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/friends/") + rig.bo + QStringLiteral("/accept")), 1);
        EXPECT_EQ(card.friendsLine()->text(), QStringLiteral("razare · 1 friend"));

        list->click(2);
        list->click(2);
        rig.settle();
        EXPECT_FALSE(friends.state.isJoined());
    }
}

} // namespace

TEST(ScreenView, AHoveredRowOffersAQuickHiAndTheRowsShowTheDuelsThatWaitOnTheUser)
{
    for (const bool dark : {false, true}) {
        ViewRig rig(dark);
        testsupport::DuelsServer duels(rig.primary, rig.server, rig.social, [&rig] { return rig.clock.now(); });
        FriendsClients& friends = rig.joined();
        const QString dee = rig.social.idOf(rig.server.add(QStringLiteral("dee")));
        const QString eli = rig.social.idOf(rig.server.add(QStringLiteral("eli")));
        for (const QString& id : {rig.bo, rig.ca, dee, eli})
            rig.social.befriend(rig.ana, id);
        rig.social.points[rig.bo] = 4200;
        duels.challenge(rig.bo, rig.ana);                     // asked of the user
        duels.challenge(rig.ana, rig.ca);                     // asked by the user: the friend's move
        duels.duel(duels.challenge(dee, rig.ana))->status = QStringLiteral("on");  // boards to throw
        const QString done = duels.challenge(eli, rig.ana);
        duels.duel(done)->status = QStringLiteral("on");
        for (int board = 0; board < 5; ++board)
            duels.throwFor(done, rig.ana, 25);  // the user's boards thrown: eli's move
        friends.lists.refresh();
        rig.duels->refresh();
        rig.settle();
        ASSERT_EQ(rig.duels->duels().size(), 4);
        Profile card(rig.services(), std::nullopt, [](const QString&) {});
        rig.render(card, {266, 640});
        QHash<QString, FriendRow*> rows;
        for (QWidget* widget : card.list()->rows())
            if (auto* row = dynamic_cast<FriendRow*>(widget))
                rows.insert(row->accessibleName(), row);
        ASSERT_EQ(rows.size(), 4);
        const auto badge = [&rows](const char* name) {
            auto* waiting = dynamic_cast<DuelWaiting*>(rows.value(QString::fromUtf8(name))->duelBadge());
            return waiting ? waiting->label() : QString();
        };
        EXPECT_EQ(badge("bo"), QStringLiteral("duel"));
        EXPECT_EQ(badge("ca"), QString());
        EXPECT_EQ(badge("dee"), QStringLiteral("your turn"));
        EXPECT_EQ(badge("eli"), QString());

        FriendRow* bo = rows.value(QStringLiteral("bo"));
        EXPECT_TRUE(bo->quickHi()->isHidden());
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QCoreApplication::sendEvent(bo, &enter);
        ASSERT_FALSE(bo->quickHi()->isHidden());
        EXPECT_EQ(bo->quickHi()->geometry().right() + 1, bo->width() - 8);
        EXPECT_EQ(bo->quickHi()->accessibleName(),
                  QStringLiteral("quick hi: your mascot peeks round the side of their screen · 10 points"));
        rig.save(rig.render(card, {266, 640}), QStringLiteral("card-hovered-duels"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(bo, &leave);
        EXPECT_TRUE(bo->quickHi()->isHidden());
    }
}

// The join screen and the own card through their view-models and the real friends client, against
// three profiles on the test server: every press sends one request, and says what came of it.
#include "friends/SentRecord.h"
#include "ScreenRig.h"
#include "support/LogCapture.h"

#include "friends-screen/QuickHi.h"
#include "friends-screen/WelcomeModel.h"
#include "economy/Inventory.h"
#include "text/Fmt.h"
#include "ui/ModalPresenter.h"
#include "friends-screen/OwnCardTexts.h"

#include <functional>

namespace {

using screenrig::ScreenRig;
using namespace std::chrono_literals;

QString isolated(const char* name)
{
    return QChar(0x2068) + QString::fromUtf8(name) + QChar(0x2069);
}

TEST(ScreenFlow, JoiningWithATakenNameThenItsSuggestionInOneClick)
{
    ScreenRig rig;
    rig.server.takeName(QStringLiteral("ana"));
    FriendsClients& friends = rig.make();
    WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("  ana  "));
    EXPECT_TRUE(welcome.canJoin());
    welcome.join();
    EXPECT_TRUE(welcome.working());
    EXPECT_EQ(welcome.joinLabel().written(), QStringLiteral("Joining…"));
    EXPECT_FALSE(welcome.canJoin());
    welcome.join();  // a second press while the first runs
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 1);
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/register")).value("nickname").toString(), QStringLiteral("ana"));
    ASSERT_TRUE(welcome.problem());
    EXPECT_EQ(welcome.problem()->message, QStringLiteral("That name's taken. How about ana2?"));
    EXPECT_EQ(welcome.problem()->suggestion, QStringLiteral("ana2"));
    EXPECT_FALSE(welcome.working());
    EXPECT_EQ(welcome.nickname(), QStringLiteral("  ana  "));  // the field keeps what was typed

    welcome.useSuggestion();
    EXPECT_EQ(welcome.nickname(), QStringLiteral("ana2"));
    EXPECT_TRUE(welcome.working());
    ASSERT_TRUE(welcome.problem());  // the old message stays while the next try runs
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 2);
    EXPECT_TRUE(friends.state.isJoined());
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("ana2"));
    EXPECT_FALSE(welcome.problem());
}

TEST(ScreenFlow, TheJoinFieldsRules)
{
    ScreenRig rig;
    FriendsClients& friends = rig.make();
    WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("abcdefghijklmnopqrstu"));
    EXPECT_EQ(welcome.nickname(), QStringLiteral("abcdefghijklmnop"));  // a long user name starts cut to 16
    welcome.setNickname(QStringLiteral("  a  "));
    EXPECT_FALSE(welcome.canJoin());
    welcome.join();
    welcome.setNickname(QStringLiteral(" ab "));
    EXPECT_TRUE(welcome.canJoin());
    EXPECT_EQ(welcome.joinLabel().written(), QStringLiteral("Join"));
    // Busy with a join of the client's own: the button waits too.
    friends.state.setStatus({friendsrecords::Status::Kind::busy, {}});
    EXPECT_FALSE(welcome.canJoin());
    EXPECT_EQ(welcome.joinLabel().written(), QStringLiteral("Joining…"));
    welcome.join();
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 0);
    // Without a server set there is nothing to join: no join is tried, so no problem comes back.
    friends.state.setStatus({});
    rig.defaults.remove(platform::keys::primaryHost);
    EXPECT_FALSE(welcome.canJoin());
    welcome.join();
    rig.settle();
    EXPECT_FALSE(welcome.working());
    EXPECT_FALSE(welcome.problem());
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 0);
}

// A host written that is no server address: the join screen says so, naming the setting and the
// forms it takes, in place of Join; mended while the screen is up, Join comes back and joins.
TEST(ScreenFlow, AHostThatIsNoAddressIsToldOnTheJoinScreen)
{
    ScreenRig rig;
    FriendsClients& friends = rig.make();
    const QString host = rig.defaults.get(platform::keys::primaryHost);
    rig.defaults.set(platform::keys::primaryHost, QString(host).replace(QStringLiteral("https:"), QStringLiteral("http:")));
    WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("ana"));
    int changes = 0;
    QObject::connect(&welcome, &WelcomeModel::changed, [&] { ++changes; });
    EXPECT_FALSE(welcome.offersJoin());
    EXPECT_EQ(welcome.notice().text(rig.words),
              QStringLiteral("The server set as \"primaryHost\" in ~/.config/Vantel/defaults.json isn't an address Vantel "
                             "can use. Write it as https://\u2060host or host:port."));
    rig.defaults.remove(platform::keys::primaryHost);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(welcome.notice().key(), QStringLiteral("No Vantel server is set. Add one as {0} in {1}."));
    // Pasted from a browser, with its trailing slash.
    rig.defaults.set(platform::keys::primaryHost, host + u'/');
    EXPECT_EQ(changes, 2);
    ASSERT_TRUE(welcome.offersJoin());
    welcome.join();
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(friends.state.isJoined());
}

// The join on its own cannot reach the server: the join screen says why in place of nothing, and
// a certificate this computer does not trust is named as such, with nothing sent and one log line.
TEST(ScreenFlow, TheJoinScreenSaysWhyTheJoinOnItsOwnGetsNowhere)
{
    {
        ScreenRig rig;
        rig.primary.down = true;
        FriendsClients& friends = rig.started();
        WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("ana"));
        EXPECT_FALSE(welcome.problem());
        rig.advance(5s);
        ASSERT_TRUE(welcome.problem());
        EXPECT_EQ(welcome.problem()->message, QStringLiteral("Can't reach the server right now. It'll try again in a bit."));
        rig.primary.down = false;
        rig.advance(60s, 5s);
        EXPECT_TRUE(friends.state.isJoined());
    }
    ScreenRig rig;
    testsupport::TestServer stranger;  // its authority is trusted nowhere
    rig.defaults.set(platform::keys::primaryHost, stranger.base());
    testsupport::LogCapture log;
    FriendsClients& friends = rig.started();
    WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("ana"));
    rig.advance(5s);
    ASSERT_TRUE(welcome.problem());
    EXPECT_EQ(welcome.problem()->message, QStringLiteral("The server's certificate isn't trusted on this computer."));
    welcome.join();
    rig.settle();
    ASSERT_TRUE(welcome.problem());
    EXPECT_EQ(welcome.problem()->message, QStringLiteral("The server's certificate isn't trusted on this computer."));
    EXPECT_TRUE(stranger.requests().isEmpty());
    EXPECT_EQ(log.lines().filter(QStringLiteral("its certificate isn't trusted on this computer")).size(), 1)
        << log.lines().join(u'\n').toStdString();
    EXPECT_FALSE(friends.state.isJoined());
}

// A new user has no server: the join screen offers no name and no Join but says where to set one,
// and takes Join back as soon as a host is set, or loses it again when the host goes.
TEST(ScreenFlow, WithoutAServerTheJoinScreenSaysWhereToSetOne)
{
    ScreenRig rig;
    FriendsClients& friends = rig.make();
    const QString host = rig.defaults.get(platform::keys::primaryHost);
    const QString notice = QStringLiteral("No Vantel server is set. Add one as \"primaryHost\" in "
                                          "~/.config/Vantel/defaults.json.");
    struct Case {
        const char* name;
        std::optional<QString> host;
        bool offered;
    };
    const Case cases[] = {
        {"none ever set", std::nullopt, false},
        {"set empty", QString(), false},
        {"only spaces", QStringLiteral("  \t"), false},
        {"the test server", host, true},
    };
    for (const Case& c : cases) {
        if (c.host)
            rig.defaults.set(platform::keys::primaryHost, *c.host);
        else
            rig.defaults.remove(platform::keys::primaryHost);
        WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("ana"));
        EXPECT_EQ(welcome.offersJoin(), c.offered) << c.name;
        EXPECT_EQ(welcome.canJoin(), c.offered) << c.name;
        EXPECT_EQ(welcome.notice().text(rig.words), notice) << c.name;
        EXPECT_EQ(welcome.notice().key(), QStringLiteral("No Vantel server is set. Add one as {0} in {1}.")) << c.name;
    }

    // Set and unset while the screen is up: it follows without being made again.
    rig.defaults.remove(platform::keys::primaryHost);
    WelcomeModel welcome(friends.state, friends.account, rig.defaults, QStringLiteral("ana"));
    int changes = 0;
    QObject::connect(&welcome, &WelcomeModel::changed, [&] { ++changes; });
    welcome.join();
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 0);
    rig.defaults.set(platform::keys::primaryHost, host);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(welcome.offersJoin());
    rig.defaults.set(platform::keys::language, QStringLiteral("de"));  // another key: no change
    EXPECT_EQ(changes, 1);
    welcome.join();
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/register")), 1);
    EXPECT_TRUE(friends.state.isJoined());
}

TEST(ScreenFlow, AddingByCodeAsksOrMakesFriendsAndRefusalsKeepTheCode)
{
    ScreenRig rig;
    FriendsClients& friends = rig.joined();
    rig.server.accounts()[rig.boToken].insert("code", "BOB123");
    rig.server.accounts()[rig.caToken].insert("code", "CAC456");
    OwnCardModel card(rig.cardServices());

    card.setCode(QStringLiteral("BOB-12"));
    EXPECT_FALSE(card.ready());  // five letters and numbers
    card.add();
    card.setCode(QStringLiteral("BOB-123XYZ"));
    EXPECT_EQ(card.code(), QStringLiteral("BOB-123XY"));  // cut to nine
    card.setCode(QStringLiteral("BOB123"));
    EXPECT_TRUE(card.ready());
    card.add();
    card.add();  // Return twice
    EXPECT_TRUE(card.adding());
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/friends")), 1);
    EXPECT_EQ(card.note(), QStringLiteral("Asked ") + isolated("bo") + QStringLiteral(". Once they say yes, you're friends."));
    EXPECT_TRUE(card.noteIsGood());
    EXPECT_TRUE(card.code().isEmpty());
    EXPECT_FALSE(card.adding());
    ASSERT_EQ(friends.state.outgoing().size(), 1);  // the list already shows the request
    EXPECT_EQ(friends.state.outgoing().first().id, rig.bo);

    rig.social.request(rig.ca, rig.ana);
    card.setCode(QStringLiteral("CAC456"));
    card.add();
    EXPECT_FALSE(card.note());  // a new add clears the last note at once
    rig.settle();
    EXPECT_EQ(card.note(), QStringLiteral("You and ") + isolated("ca") + QStringLiteral(" are friends now."));

    card.setCode(QStringLiteral("NOP-E 99"));
    card.add();
    rig.settle();
    EXPECT_EQ(rig.lastBody(QStringLiteral("/v1/friends")).value("code").toString(), QStringLiteral("NOP-E 99"));  // as typed
    EXPECT_EQ(card.note(), QStringLiteral("Nobody has that code. Check it with your friend?"));
    EXPECT_FALSE(card.noteIsGood());
    EXPECT_EQ(card.code(), QStringLiteral("NOP-E 99"));
}

TEST(ScreenFlow, TheAskedNoteGoesOnceTheRequestNoLongerWaits)
{
    struct Case {
        const char* name;
        std::function<void(ScreenRig& rig, OwnCardModel& card)> then;
        bool stays;
    };
    const Case cases[] = {
        {"bo says yes", [](ScreenRig& rig, OwnCardModel&) { rig.social.answer(rig.bo, rig.ana, true); }, false},
        {"bo says no", [](ScreenRig& rig, OwnCardModel&) { rig.social.answer(rig.bo, rig.ana, false); }, false},
        {"the user takes it back", [](ScreenRig& rig, OwnCardModel& card) { card.takeBack(rig.state->outgoing().first()); }, false},
        {"another request goes out while bo's waits", [](ScreenRig& rig, OwnCardModel&) { rig.social.request(rig.ana, rig.ca); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenRig rig;
        FriendsClients& friends = rig.joined();
        rig.server.accounts()[rig.boToken].insert("code", "BOB123");
        OwnCardModel card(rig.cardServices());
        card.setCode(QStringLiteral("BOB123"));
        card.add();
        rig.settle();
        ASSERT_EQ(card.note(), QStringLiteral("Asked ") + isolated("bo") + QStringLiteral(". Once they say yes, you're friends."));
        int told = 0;
        QObject::connect(&card, &OwnCardModel::changed, [&told] { ++told; });

        c.then(rig, card);
        friends.lists.refresh();  // what the client's own polling does
        rig.settle();
        EXPECT_EQ(card.note().has_value(), c.stays);
        if (!c.stays) {
            EXPECT_GT(told, 0);  // the card is drawn again without it
        }
    }
    // A yes that was already in when the answer came still shows as friends.
    ScreenRig rig;
    FriendsClients& friends = rig.joined();
    rig.social.request(rig.bo, rig.ana);
    rig.server.accounts()[rig.boToken].insert("code", "BOB123");
    OwnCardModel card(rig.cardServices());
    card.setCode(QStringLiteral("BOB123"));
    card.add();
    rig.settle();
    EXPECT_EQ(card.note(), QStringLiteral("You and ") + isolated("bo") + QStringLiteral(" are friends now."));
    rig.social.request(rig.ana, rig.ca);
    friends.lists.refresh();
    rig.settle();
    EXPECT_TRUE(card.note());  // only a note of a request waiting goes with it
}

TEST(ScreenFlow, EachRequestIsAnsweredOnceEvenOnADoubleClick)
{
    ScreenRig rig;
    FriendsClients& friends = rig.joined();
    const QString dee = rig.social.idOf(rig.server.add(QStringLiteral("dee")));
    rig.social.request(rig.bo, rig.ana);
    rig.social.request(rig.ca, rig.ana);
    rig.social.request(rig.ana, dee);
    friends.lists.refresh();
    rig.settle();
    ASSERT_EQ(friends.state.incoming().size(), 2);
    OwnCardModel card(rig.cardServices());
    const friendsrecords::Person bo = friends.state.incoming()[0].id == rig.bo ? friends.state.incoming()[0] : friends.state.incoming()[1];
    const friendsrecords::Person ca = friends.state.incoming()[0].id == rig.ca ? friends.state.incoming()[0] : friends.state.incoming()[1];
    const friendsrecords::Person asked = friends.state.outgoing().first();
    card.sayYes(bo);
    card.sayYes(bo);
    card.turnDown(ca);
    card.turnDown(ca);
    card.takeBack(asked);
    card.takeBack(asked);
    EXPECT_TRUE(card.answering(rig.bo));
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/friends/") + rig.bo + QStringLiteral("/accept")), 1);
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/") + rig.ca), 1);
    EXPECT_EQ(rig.sent("DELETE", QStringLiteral("/v1/friends/") + dee), 1);
    EXPECT_FALSE(card.answering(rig.bo));
    ASSERT_EQ(friends.state.friends().size(), 1);
    EXPECT_EQ(friends.state.friends().first().id, rig.bo);
    EXPECT_TRUE(friends.state.incoming().isEmpty());
    EXPECT_TRUE(friends.state.outgoing().isEmpty());
    EXPECT_EQ(friends.state.status().kind, friendsrecords::Status::Kind::idle);  // no failure after the success
}

TEST(ScreenFlow, ARenameRefusedWithASuggestionThenTakenByThePill)
{
    ScreenRig rig;
    FriendsClients& friends = rig.joined();
    OwnCardModel card(rig.cardServices());
    card.startRenaming();
    EXPECT_EQ(card.newName(), QStringLiteral("ana"));
    card.setNewName(QStringLiteral(" a "));
    card.rename();
    rig.settle();
    EXPECT_EQ(card.note(), QStringLiteral("A nickname needs 2 to 16 characters."));
    EXPECT_TRUE(card.renaming());
    EXPECT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), 0);

    card.setNewName(QStringLiteral("bo"));
    card.rename();
    card.rename();  // a second submit waits for the first answer
    EXPECT_TRUE(card.renameRunning());
    rig.settle();
    EXPECT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), 1);
    EXPECT_EQ(card.note(), QStringLiteral("That name's taken. How about bo2?"));
    EXPECT_FALSE(card.noteIsGood());
    EXPECT_EQ(card.suggestion(), QStringLiteral("bo2"));
    EXPECT_TRUE(card.showsSuggestion());
    card.stopRenaming();  // Escape keeps the note and the suggestion
    EXPECT_FALSE(card.showsSuggestion());
    card.startRenaming();
    EXPECT_TRUE(card.showsSuggestion());

    card.useSuggestion();
    EXPECT_EQ(card.newName(), QStringLiteral("bo2"));
    rig.settle();
    EXPECT_FALSE(card.renaming());
    EXPECT_FALSE(card.note());
    EXPECT_FALSE(card.suggestion());
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("bo2"));
}

// The dashboard builds the own card anew at each tab switch: the guards live with the requests,
// so a card made while one runs shows it running and sends no second one.
TEST(ScreenFlow, ANewCodeAndARenameRunOnceAcrossATabSwitch)
{
    ScreenRig rig;
    FriendsClients& friends = rig.joined();
    auto card = std::make_unique<OwnCardModel>(rig.cardServices());
    card->newCode();
    card->startRenaming();
    card->setNewName(QStringLiteral("zed"));
    card->rename();
    card = std::make_unique<OwnCardModel>(rig.cardServices());  // away and back
    EXPECT_TRUE(card->newCodeRunning());
    EXPECT_TRUE(card->renameRunning());
    int changes = 0;
    QObject::connect(card.get(), &OwnCardModel::changed, [&] { ++changes; });
    card->newCode();
    card->startRenaming();
    card->setNewName(QStringLiteral("cy"));
    card->rename();
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/me/code")), 1);
    EXPECT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), 1);
    EXPECT_FALSE(card->newCodeRunning());
    EXPECT_FALSE(card->renameRunning());
    EXPECT_GE(changes, 2);  // the new card hears both ends
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("zed"));

    // The clients themselves keep to one request at a time, whoever asks.
    int answered = 0;
    friends.lists.newCode([&](std::optional<QString>) { ++answered; });
    friends.lists.newCode([&](std::optional<QString>) { ++answered; });
    std::optional<ServerLink::Problem> second;
    friends.account.rename(QStringLiteral("dee"));
    friends.account.rename(QStringLiteral("eve"), [&](std::optional<ServerLink::Problem> p) { second = std::move(p); });
    rig.settle();
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/me/code")), 2);
    EXPECT_EQ(rig.sent("PATCH", QStringLiteral("/v1/me")), 2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->reason, QStringLiteral("busy"));
    EXPECT_EQ(friends.state.me()->nickname, QStringLiteral("dee"));
}

TEST(ScreenFlow, TheCodeTheInviteANewCodeAndLeaving)
{
    ScreenRig rig;
    ModalPresenter modals(rig.clock);
    rig.modals = &modals;
    FriendsClients& friends = rig.joined();
    rig.server.accounts()[rig.heldToken()].insert("code", "ABCDEF");
    friends.account.refreshMe();
    rig.settle();
    ASSERT_EQ(friends.state.me()->code, QStringLiteral("ABCDEF"));
    OwnCardModel card(rig.cardServices());

    card.copyCode();
    EXPECT_EQ(rig.pasteboard.steps(), (QStringList{"clear", "set ABC-DEF"}));
    EXPECT_TRUE(card.copied());
    rig.work.advance(1.0);
    card.copyCode();  // copies again, but the look still ends 1.6 s after the first click
    rig.work.advance(0.6);
    EXPECT_FALSE(card.copied());
    EXPECT_EQ(rig.pasteboard.text(), QStringLiteral("ABC-DEF"));

    card.copyInvite();
    EXPECT_EQ(rig.pasteboard.text(), QStringLiteral("Add me on Vantel! My code is ABC-DEF"));
    EXPECT_EQ(modals.toast(), QStringLiteral("Invite copied"));

    card.newCode();
    EXPECT_TRUE(card.newCodeRunning());
    card.newCode();  // the item waits for the first answer
    rig.settle();
    EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/me/code")), 1);
    EXPECT_FALSE(card.newCodeRunning());
    card.copyInvite();
    EXPECT_EQ(rig.pasteboard.text(), QStringLiteral("Add me on Vantel! My code is ") + friends.state.me()->code);

    card.leave();
    rig.settle();
    EXPECT_FALSE(friends.state.isJoined());
    const auto requests = rig.primary.requests();
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                            [](const auto& r) { return r.method == "DELETE" && r.path.startsWith(QStringLiteral("/v1/me")); }),
              1);
}

} // namespace

namespace {

// ana and her friend bo, ana's wallet on the server with so many points, the toasts shown.
struct QuickHiRig : ScreenRig {
    ModalPresenter toasts{clock};
    int winks = 0;
    friendsrecords::Person friendBo;

    explicit QuickHiRig(qint64 points, bool serverBacked = true)
    {
        joined();
        social.befriend(ana, bo);
        friends->lists.refresh();
        settle();
        friendBo = friends->state.friends().value(0);
        social.points[ana] = points;
        social.sendCosts = QuickHi::price;
        Inventory::Wallet wallet;
        wallet.points = points;
        if (serverBacked)
            inventory.apply(wallet);
        else
            inventory.setPoints(points);
        QObject::connect(&acts, &MascotActBus::requested, [this](const QString& act) { winks += act == QLatin1String("wink"); });
    }
    QuickHi::Services hiServices()
    {
        return {*state, friends->sending, friends->visits, *link, inventory, InterfaceText(defaults, translations, words), defaults, clock,
                [this](Chime chime) { chimes.push_back(chime); }, &acts, &toasts};
    }
};

} // namespace

TEST(ScreenFlow, AQuickHiIsSentOnceLoggedPaidForAndToldInAToast)
{
    QuickHiRig rig(QuickHi::price);
    ASSERT_EQ(rig.friendBo.id, rig.bo);
    QuickHi hi(rig.hiServices(), rig.friendBo);
    EXPECT_EQ(hi.helpText(), QStringLiteral("quick hi: your mascot peeks round the side of their screen · 10 points"));
    hi.send();
    EXPECT_TRUE(hi.sending());
    hi.send();  // the second click of a double click
    rig.settle();
    EXPECT_FALSE(hi.sending());
    ASSERT_EQ(rig.social.sends.size(), 1);
    QJsonObject body = rig.social.sends.first();
    body.remove(QStringLiteral("look"));  // the client's own addition while the user shares it
    EXPECT_EQ(body, (QJsonObject{{"to", rig.bo}, {"kind", "hello"}, {"move", "peekIn"}, {"place", "bottomRight"},
                                 {"note", "hi"}, {"quick", true}}));
    EXPECT_EQ(rig.inventory.points(), 0);
    ASSERT_EQ(rig.friends->state.sentLog().size(), 1);
    const friendsrecords::Sent& sent = rig.friends->state.sentLog().first();
    EXPECT_EQ(sent.to, rig.bo);
    EXPECT_EQ(sent.move, QStringLiteral("peekIn"));
    EXPECT_EQ(sent.note, QStringLiteral("hi"));
    EXPECT_EQ(sent.id, QStringLiteral("d1"));
    EXPECT_EQ(sent.costume, std::nullopt);
    EXPECT_EQ(rig.winks, 1);
    EXPECT_EQ(rig.chimes, std::vector<Chime>{Chime::whoosh});
    EXPECT_EQ(rig.toasts.toast(), u"A quick hi's on its way to "_qs + owncard::isolated(u"bo"_qs));
    rig.advance(1600ms, 100ms);
    ASSERT_TRUE(rig.friends->state.trip());  // the user's own mascot is on its way
    EXPECT_EQ(rig.friends->state.trip()->id, QStringLiteral("d1"));

    // The points are spent: the next one is refused here, with nothing sent.
    hi.send();
    rig.settle();
    EXPECT_FALSE(hi.sending());
    EXPECT_EQ(rig.social.sends.size(), 1);
    EXPECT_EQ(rig.toasts.toast(),
              QStringLiteral("A hello is 10 points, and there aren't enough yet. A bit more typing will do it."));
}

TEST(ScreenFlow, AQuickHiRefusedChangesNothing)
{
    struct Case {
        const char* name;
        qint64 points;
        bool serverBacked;
        bool toAFriend;
        int requests;  // sends that reach the server
    };
    for (const Case& c : {Case{"nine points", 9, true, true, 0}, Case{"a wallet not yet on the server", 500, false, true, 0},
                          Case{"refused by the server", 500, true, false, 1}}) {
        SCOPED_TRACE(c.name);
        QuickHiRig rig(c.points, c.serverBacked);
        friendsrecords::Person stranger = rig.friendBo;
        stranger.id = rig.ca;
        stranger.nickname = QStringLiteral("ca");
        QuickHi hi(rig.hiServices(), c.toAFriend ? rig.friendBo : stranger);
        hi.send();
        rig.settle();
        EXPECT_FALSE(hi.sending());
        EXPECT_EQ(rig.sent("POST", QStringLiteral("/v1/send")), c.requests);
        EXPECT_EQ(rig.toasts.toast(), rig.friends->link.problem(c.toAFriend ? QStringLiteral("points") : QStringLiteral("not_friends")).message);
        EXPECT_EQ(rig.inventory.points(), c.points);
        EXPECT_TRUE(rig.friends->state.sentLog().isEmpty());
        EXPECT_EQ(rig.winks, 0);
        EXPECT_TRUE(rig.chimes.empty());
        rig.advance(5s, 100ms);
        EXPECT_EQ(rig.friends->state.trip(), std::nullopt);
    }
}

TEST(ScreenFlow, AQuickHiHeldByQuietHoursSaysWhenItArrives)
{
    QuickHiRig rig(100);
    // On a whole minute: bo's quiet hours end exactly a minute on.
    const QTime now = rig.clock.now().time();
    rig.advance(std::chrono::milliseconds(60000 - now.second() * 1000 - now.msec()), 10s);
    rig.boQuietFor(1);
    QuickHi hi(rig.hiServices(), rig.friendBo);
    hi.send();
    rig.settle();
    EXPECT_EQ(rig.toasts.toast(), u"A quick hi's on its way to "_qs + owncard::isolated(u"bo"_qs));

    // 59 seconds on, quiet till the minute after next: 61 seconds away.
    rig.advance(59s, 10s);
    rig.boQuietFor(2);
    hi.send();
    rig.settle();
    const QDateTime arrives = rig.clock.now().addSecs(61);
    const Fmt fmt(rig.defaults, rig.translations, rig.words);
    EXPECT_EQ(rig.toasts.toast(), QStringLiteral("Quiet hours there: it'll arrive at ") + fmt.time(rig.clock.local(arrives)));
    EXPECT_EQ(rig.friends->state.sentLog().size(), 2);
}

TEST(ScreenFlow, AQuickHiReplyWithoutPointsLeavesTheWalletAlone)
{
    QuickHiRig rig(50);
    rig.primary.route("POST", QStringLiteral("/v1/send"), [&rig](const auto&) {
        return testsupport::TestServer::Response::json(
            {{"id", "d9"}, {"deliverAfter", double(rig.clock.now().toMSecsSinceEpoch())}});
    });
    QuickHi hi(rig.hiServices(), rig.friendBo);
    hi.send();
    rig.settle();
    EXPECT_EQ(rig.toasts.toast(), u"A quick hi's on its way to "_qs + owncard::isolated(u"bo"_qs));
    EXPECT_EQ(rig.inventory.points(), 50);
    ASSERT_EQ(rig.friends->state.sentLog().size(), 1);
    EXPECT_EQ(rig.friends->state.sentLog().first().id, QStringLiteral("d9"));
}

// The friends tab's root and the lately card offscreen, on the real friends client against the
// test server: which screen shows, the polls as the tab comes on screen, and renders of a world of
// three friends, light and dark, into the gallery.
#include "friends/HelloRecord.h"
#include "friends/SentRecord.h"
#include "ScreenGallery.h"
#include "ScreenRig.h"

#include "friends-screen/FriendList.h"
#include "friends-screen/FriendPanel.h"
#include "friends-screen/FriendsTab.h"
#include "friends-screen/Lately.h"
#include "friends-screen/Profile.h"
#include "friends-screen/Welcome.h"
#include "platform/ReferenceDate.h"
#include "support/TestEnvironment.h"
#include "ui/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>

namespace {

struct TabRig : screenrig::ScreenRig {
    QString da;
    std::unique_ptr<ScreenServices> kept;
    explicit TabRig(bool dark = false)
    {
        Fonts::registerAll();
        defaults.set(QStringLiteral("appearance"), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    }
    // The views keep a reference: one set for the rig's life.
    const ScreenServices& services()
    {
        if (!kept)
            kept = std::make_unique<ScreenServices>(ScreenRig::services());
        return *kept;
    }
    // The inbox polls and the list fetches the server saw, in order: "poll" or "refresh".
    QStringList asked() const
    {
        QStringList out;
        for (const auto& request : primary.requests()) {
            if (request.method == "GET" && request.path.startsWith(QStringLiteral("/v1/inbox")))
                out.append(QStringLiteral("poll"));
            else if (request.method == "GET" && request.path == QStringLiteral("/v1/friends"))
                out.append(QStringLiteral("refresh"));
        }
        return out;
    }
    // Ana with friends bo, ca and da; bo found a move and a costume lately.
    FriendsClients& world()
    {
        const QByteArray daToken = server.add(QStringLiteral("da"));
        da = social.idOf(daToken);
        const qint64 now = clock.now().toMSecsSinceEpoch();
        server.accounts()[boToken].insert(
            QStringLiteral("finds"),
            QJsonArray{QJsonObject{{QStringLiteral("item"), QStringLiteral("move.moonwalk")}, {QStringLiteral("at"), double(now - 40 * 60'000)}},
                       QJsonObject{{QStringLiteral("item"), QStringLiteral("costume.wizardHat")}, {QStringLiteral("at"), double(now - 26 * 3'600'000)}}});
        server.accounts()[caToken].insert(QStringLiteral("character"), QStringLiteral("pinky"));
        const QByteArray anaToken = server.add(QStringLiteral("ana"));
        ana = social.idOf(anaToken);
        for (const QString& id : {bo, ca, da})
            social.befriend(ana, id);
        holdToken(anaToken);
        FriendsClients& client = make();
        client.state.setMe(friendsrecords::Profile::fromJson(server.profile(anaToken)));
        return client;
    }
    void save(const QImage& image, const QString& name) { screenrig::saveToGallery(image, name, theme); }
    QImage render(QWidget& widget, QSize size) { return screenrig::rendered(widget, size, theme); }
};

TEST(FriendsTabView, JoinScreenOrJoinedLiveAndOnePollThenOneRefreshPerAppearance)
{
    TabRig rig;
    FriendsClients& friends = rig.world();
    friends.lists.refresh();  // fresh lists: a poll of its own fetches none
    rig.settle();
    FriendsTab tab(rig.services(), std::nullopt);
    ASSERT_TRUE(tab.joined());
    EXPECT_EQ(rig.asked(), QStringList{"refresh"});  // made, not yet on screen
    tab.show();
    rig.settle();
    EXPECT_TRUE(friends.upkeep.looking());
    // The tab's own refresh, then the open friend's day tab's (at most one a minute).
    EXPECT_EQ(rig.asked(), (QStringList{"refresh", "refresh", "poll", "refresh"}));
    // The lists came in: three friends, and the first one's panel is open and marked.
    Joined& joined = *tab.joined();
    ASSERT_TRUE(dynamic_cast<FriendPanel*>(joined.middle()));
    EXPECT_EQ(static_cast<FriendPanel*>(joined.middle())->person().id, friends.state.friends().first().id);
    const QList<QWidget*> listed = joined.profile()->list()->rows();
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(),
                            [](QWidget* row) {
                                auto* friendRow = dynamic_cast<FriendRow*>(row);
                                return friendRow && friendRow->isPicked();
                            }),
              1);

    tab.hide();
    EXPECT_FALSE(friends.upkeep.looking());
    tab.show();
    rig.settle();
    EXPECT_EQ(rig.asked(), (QStringList{"refresh", "refresh", "poll", "refresh", "poll", "refresh"}));

    // Leaving: the join screen, with no act of the tab's own; joining again: the joined layout.
    friendsrecords::Profile hidden = *friends.state.me();
    hidden.hidden = true;
    friends.state.setMe(hidden);
    EXPECT_FALSE(tab.joined());
    EXPECT_TRUE(dynamic_cast<Welcome*>(tab.screen()));
    EXPECT_FALSE(friends.upkeep.looking());
    hidden.hidden = false;
    friends.state.setMe(hidden);
    ASSERT_TRUE(tab.joined());
    rig.settle();
    EXPECT_TRUE(friends.upkeep.looking());
    EXPECT_EQ(rig.asked().mid(6), (QStringList{"poll", "refresh"}));
}

TEST(FriendsTabView, TheLaunchPicksAFriendWhenTheLayoutIsMade)
{
    TabRig rig;
    FriendsClients& friends = rig.world();
    friends.lists.refresh();
    rig.settle();
    const struct {
        std::optional<QString> prefix;
        const QString* shown;
    } cases[] = {{QStringLiteral("c"), &rig.ca}, {QStringLiteral("C"), &friends.state.friends().first().id},
                 {std::nullopt, &friends.state.friends().first().id}};
    for (const auto& c : cases) {
        Joined joined(rig.services(), c.prefix);
        ASSERT_TRUE(joined.model().shown());
        EXPECT_EQ(joined.model().shown()->id, *c.shown) << c.prefix.value_or("none").toStdString();
    }
    // With the list still empty when the layout is made, the first friend shows once it arrives.
    TabRig second;
    FriendsClients& fresh = second.world();
    Joined early(second.services(), QStringLiteral("c"));
    EXPECT_FALSE(early.model().shown());
    EXPECT_TRUE(dynamic_cast<NoFriendsYet*>(early.middle()));
    fresh.lists.refresh();
    second.settle();
    EXPECT_EQ(early.model().shown()->id, fresh.state.friends().first().id);
    EXPECT_TRUE(dynamic_cast<FriendPanel*>(early.middle()));
}

TEST(FriendsTabView, TheJoinedLayoutWithExchangesBothWays)
{
    for (const bool dark : {false, true}) {
        TabRig rig(dark);
        FriendsClients& friends = rig.world();
        // Nothing yet: the empty text.
        {
            LatelyCard empty(rig.services());
            EXPECT_TRUE(empty.showsEmpty());
            rig.save(rig.render(empty, {266, 360}), QStringLiteral("lately-empty"));
        }
        // Bo waved with a note and Ca sent a gift; both shown here already. Da's hello still waits.
        const QString hello = rig.social.send(rig.bo, rig.ana);
        rig.social.delivery(hello)->move = QStringLiteral("twirl");
        rig.social.delivery(hello)->note = QStringLiteral("thinkingOfYou");
        const QString gift = rig.social.send(rig.ca, rig.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
        rig.social.delivery(gift)->note = QStringLiteral("justBecause");
        friends.lists.refresh();
        friends.inbox.poll();
        rig.settle();
        ASSERT_EQ(friends.state.waiting().size(), 2);
        const QList<friendsrecords::Hello> arrived = friends.state.waiting();
        for (const friendsrecords::Hello& one : arrived)
            friends.inbox.shown(one);
        rig.clock.advance(std::chrono::minutes(3));
        rig.social.send(rig.da, rig.ana);
        friends.inbox.poll();
        rig.settle();
        ASSERT_EQ(friends.state.waiting().size(), 1);
        // Ana's own: a hello Bo saw, a gift on its way to Da, one whose fate is unknown.
        const double now = ReferenceDate::seconds(rig.clock.now());
        friends.sending.noteSent({.to = rig.bo, .move = QStringLiteral("moonwalk"), .at = now - 5400, .costume = std::nullopt,
                          .note = QStringLiteral("hi"), .id = QStringLiteral("x1"), .deliveredAt = now - 5300,
                          .seenAt = now - 4000});
        friends.sending.noteSent({.to = rig.da, .move = QStringLiteral("twirl"), .at = now - 60, .costume = QStringLiteral("partyHat"),
                          .note = std::nullopt, .id = QStringLiteral("x2"), .deliveredAt = std::nullopt, .seenAt = std::nullopt});
        friends.sending.noteSent({.to = rig.ca, .move = QStringLiteral("twirl"), .at = now - 90'000, .costume = std::nullopt,
                          .note = std::nullopt, .id = std::nullopt, .deliveredAt = std::nullopt, .seenAt = std::nullopt});

        Joined joined(rig.services(), std::nullopt);
        joined.show();
        rig.settle();
        LatelyCard& card = *joined.lately();
        EXPECT_FALSE(card.showsEmpty());
        rig.save(rig.render(joined, {1100, 620}), QStringLiteral("joined"));
        if (!dark) {
            // Right to left, as in Arabic: a row's portrait stands at its right and its age at its left.
            const auto sides = [&](const QImage& image) {
                const QRectF at = screenrig::placeIn(joined, *card.rows().first());
                return std::pair(screenrig::drawnShare(image, QRectF(at.left(), at.top(), 40, at.height())),
                                 screenrig::drawnShare(image, QRectF(at.right() - 40, at.top(), 40, at.height())));
            };
            const auto [leftToRightStart, leftToRightEnd] = sides(rig.render(joined, {1100, 620}));
            joined.setLayoutDirection(Qt::RightToLeft);
            const QImage mirrored = rig.render(joined, {1100, 620});
            rig.save(mirrored, QStringLiteral("lately-right-to-left"));
            const auto [rightToLeftEnd, rightToLeftStart] = sides(mirrored);
            EXPECT_GT(leftToRightStart, leftToRightEnd);
            EXPECT_GT(rightToLeftStart, rightToLeftEnd);
            joined.setLayoutDirection(Qt::LeftToRight);
            rig.render(joined, {1100, 620});
        }

        // Looked up afresh each time: a rebuild replaces the rows.
        const auto rowFor = [&card](const QString& id) -> ExchangeRow* {
            for (ExchangeRow* row : card.rows())
                if (row->exchange().id == id)
                    return row;
            return nullptr;
        };
        ASSERT_EQ(card.rows().size(), 8);
        const ExchangeRow* first = card.rows().first();
        EXPECT_TRUE(first->exchange().id.startsWith(QStringLiteral("wait-")));  // Da's, the newest
        EXPECT_EQ(first->age(), QStringLiteral("now"));

        // A hovered row's card: the received hello, the gift, the find.
        const auto hovered = [&](const QString& id, const QString& name) {
            ExchangeRow* row = rowFor(id);
            ASSERT_TRUE(row) << id.toStdString();
            const auto bubbles = rig.chimes.size();
            row->enter();
            EXPECT_TRUE(row->showsCard());
            EXPECT_LE(rig.chimes.size() - bubbles, 1u);
            rig.save(rig.render(joined, {1100, 620}), QStringLiteral("lately-") + name);
            row->leave();
            EXPECT_FALSE(row->showsCard());
        };
        hovered(QStringLiteral("in-") + hello, QStringLiteral("hello"));
        hovered(QStringLiteral("in-") + gift, QStringLiteral("gift"));
        hovered(QStringLiteral("find-%1-move.moonwalk").arg(rig.bo), QStringLiteral("find"));

        // The received visit's buttons stand in place of the age while hovered; over them the
        // card steps aside and comes back off them.
        ExchangeRow* visit = rowFor(QStringLiteral("in-") + hello);
        ASSERT_TRUE(visit && visit->actions());
        visit->enter();
        EXPECT_TRUE(visit->actions()->isVisible());
        EXPECT_TRUE(visit->actions()->reply());  // sent moments ago: a free hi back
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(visit->actions(), &enter);
        EXPECT_FALSE(visit->showsCard());
        QCoreApplication::sendEvent(visit->actions(), &leave);
        EXPECT_TRUE(visit->showsCard());
        visit->leave();

        // The texts the cards tell.
        const auto cardTexts = [&](const QString& id) {
            const ExchangeRow* row = rowFor(id);
            return row ? ExchangeCard(rig.services(), row->exchange()).texts().join(u'|') : QString();
        };
        EXPECT_TRUE(cardTexts(QStringLiteral("in-") + gift).contains(QStringLiteral("a gift for you · ")));
        EXPECT_TRUE(cardTexts(QStringLiteral("out-x2")).contains(QStringLiteral("a gift from you · ")));
        EXPECT_TRUE(cardTexts(QStringLiteral("out-x2")).contains(QStringLiteral("On its way: not on their computer yet")));
        EXPECT_TRUE(cardTexts(QStringLiteral("find-%1-move.moonwalk").arg(rig.bo)).contains(QStringLiteral("off the wheel · ")));
    }
}

} // namespace

// A send whose reply never came is listed as one that may not have gone, its card saying so, until
// the server says what became of it.
TEST(FriendsTabView, ASendNotKnownToHaveGoneSaysSoOnItsCard)
{
    TabRig rig;
    FriendsClients& friends = rig.world();
    friends.lists.refresh();
    rig.settle();
    const double now = ReferenceDate::seconds(rig.clock.now());
    friends.sending.noteSent({.to = rig.bo, .move = QStringLiteral("grin"), .at = now - 120, .costume = std::nullopt,
                              .note = QStringLiteral("water"), .id = std::nullopt, .deliveredAt = std::nullopt,
                              .seenAt = std::nullopt, .attempt = QStringLiteral("a1")});
    Joined joined(rig.services(), std::nullopt);
    joined.show();
    rig.settle();
    rig.render(joined, {1100, 620});  // laid out once, as on screen, before the pointer comes
    LatelyCard& card = *joined.lately();
    ExchangeRow* row = nullptr;
    for (ExchangeRow* one : card.rows())
        if (one->exchange().mine)
            row = one;
    ASSERT_TRUE(row);
    EXPECT_EQ(row->exchange().state, Exchange::State::unsettled);
    row->enter();
    ASSERT_TRUE(row->showsCard());
    QStringList words;
    for (const QLabel* label : row->card()->findChildren<QLabel*>())
        words.append(label->text());
    EXPECT_TRUE(words.join(u'\n').contains(QStringLiteral("No reply: it may not have gone"))) << words.join(u'|').toStdString();
    rig.save(rig.render(joined, {1100, 620}), QStringLiteral("lately-not-known-to-have-gone"));
}

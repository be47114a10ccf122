// Waiting hellos shown one at a time while the user can see them, and the user's own mascot on
// its trips, against the test server on loopback with the fake clock.
#include "economy/Inventory.h"
#include "friends/PanelStandIn.h"
#include "friends/VisitRecord.h"
#include "SocialRig.h"
#include "TalkDeck.h"

#include "catalog/Costume.h"
#include "text/Fmt.h"

namespace friendstest {
namespace {

// Ana with bo as a friend, the model there and the panel ready.
struct VisitRig : SocialRig {
    VisitRig()
    {
        social.befriend(ana, bo);
        joined(true);
        panel.ready = true;
    }
    int seenReports() const { return sent(QStringLiteral("/v1/inbox/seen")); }
    QStringList newsOf(const QString& kind) const
    {
        QStringList lines;
        for (const MascotNews::Item& item : news.items())
            if (item.kind == kind)
                lines.append(item.line);
        return lines;
    }
};

struct Gate {
    const char* what;
    std::function<void(VisitRig&)> set;
    bool shows;
};

} // namespace

// Each of these holds a visit back: it stays waiting, nobody is told it was seen.
TEST(FriendsVisitsTest, AVisitIsShownOnlyWhileNothingArguesAgainstIt)
{
    const QList<Gate> gates{
        {"nothing in the way", [](VisitRig&) {}, true},
        {"a mute that has ended", [](VisitRig& t) { t.model.muted = t.clock.now().addSecs(-1); }, true},
        {"a mute still running", [](VisitRig& t) { t.model.muted = t.clock.now().addSecs(60); }, false},
        {"resting", [](VisitRig& t) { t.model.resting = true; }, false},
        {"a call", [](VisitRig& t) { t.model.call = true; }, false},
        {"a full-screen app in front", [](VisitRig& t) { t.workspace.setFullScreenInFront(true); }, false},
        {"no screen for the panel", [](VisitRig& t) { t.panel.ready = false; }, false},
    };
    for (const Gate& gate : gates) {
        VisitRig t;
        gate.set(t);
        const QString id = t.social.send(t.bo, t.ana);
        t.poll();  // ends by trying a visit
        t.friends->visits.showNextVisit();
        EXPECT_EQ(t.panel.ids(), gate.shows ? QStringList{id} : QStringList()) << gate.what;
        EXPECT_EQ(t.waitingIds(), gate.shows ? QStringList() : QStringList{id}) << gate.what;
        EXPECT_EQ(t.friends->state.guestbook().size(), gate.shows ? 1 : 0) << gate.what;
        EXPECT_EQ(t.seenReports(), gate.shows ? 1 : 0) << gate.what;
        EXPECT_EQ(t.social.delivery(id)->seenAt.has_value(), gate.shows) << gate.what;
    }
}

TEST(FriendsVisitsTest, WaitingHellosFollowOneAnotherTwoSecondsAfterEachPanelClosesOldestFirst)
{
    VisitRig t;
    const QStringList ids{t.social.send(t.bo, t.ana), t.social.send(t.bo, t.ana), t.social.send(t.bo, t.ana)};
    t.poll();
    EXPECT_EQ(t.panel.ids(), ids.mid(0, 1));
    EXPECT_TRUE(t.friends->visits.visiting());
    // With a visitor up, nothing more is shown however often it is asked.
    t.friends->visits.showNextVisit();
    t.advance(60s);
    EXPECT_EQ(t.panel.ids(), ids.mid(0, 1));

    t.panel.close();
    EXPECT_FALSE(t.friends->visits.visiting());
    t.advance(1999ms, 100ms);
    EXPECT_EQ(t.panel.ids(), ids.mid(0, 1));
    t.advance(1ms);
    EXPECT_EQ(t.panel.ids(), ids.mid(0, 2));

    // The third must pass the conditions again: resting holds it back until the next try.
    t.panel.close();
    t.model.resting = true;
    t.advance(2s, 100ms);
    EXPECT_EQ(t.panel.ids(), ids.mid(0, 2));
    EXPECT_EQ(t.waitingIds(), ids.mid(2));
    t.model.resting = false;
    t.friends->visits.showNextVisit();
    EXPECT_EQ(t.panel.ids(), ids);
    EXPECT_EQ(t.friends->state.guestbook().first().id, ids.last());  // newest first
}

// What the guestbook records of a shown hello, and what a gift hands over.
TEST(FriendsVisitsTest, TheGuestbookAndTheCollectionTakeWhatTheVisitBrought)
{
    struct Case {
        const char* what;
        QString move;
        std::optional<QString> costume;
        std::optional<bool> returned;
        std::optional<friendsrecords::GiftOutcome> outcome;
        QString recorded;
        std::optional<friendsrecords::GiftOutcome> shownAs;
        bool handedOver;
    };
    using O = friendsrecords::GiftOutcome;
    const QList<Case> cases{
        {"a known move", QStringLiteral("flip"), {}, {}, {}, QStringLiteral("flip"), {}, false},
        {"smooch", QStringLiteral("smooch"), {}, {}, {}, QStringLiteral("wink"), {}, false},
        {"an unknown move", QStringLiteral("levitate"), {}, {}, {}, QStringLiteral("wink"), {}, false},
        {"a gift", QStringLiteral("wave"), QStringLiteral("beanie"), {}, {}, QStringLiteral("wink"), O::yours, true},
        {"a returned gift", QStringLiteral("wave"), QStringLiteral("beanie"), true, {}, QStringLiteral("wink"), O::backWithYou, true},
        {"a gift sent back", QStringLiteral("wave"), QStringLiteral("beanie"), {}, O::sentBack, QStringLiteral("wink"), O::sentBack, false},
        {"a gift turned to points", QStringLiteral("wave"), QStringLiteral("beanie"), {}, O::points, QStringLiteral("wink"), O::points, false},
        {"a costume this version lacks", QStringLiteral("wave"), QStringLiteral("jetpack"), {}, {}, QStringLiteral("wink"), {}, false},
    };
    for (const Case& c : cases) {
        VisitRig t;
        friendsrecords::Hello hello{.id = QStringLiteral("h1"), .kind = c.costume ? QStringLiteral("gift") : QStringLiteral("hello"),
                             .sentAt = 1.7e12, .move = c.move, .costume = c.costume, .note = QStringLiteral("hi"),
                             .from = {}, .returned = c.returned, .deliverAfter = {}, .outcome = c.outcome,
                             .place = {}, .entrance = QStringLiteral("door"), .free = {}};
        hello.from.id = t.bo;
        hello.from.nickname = QStringLiteral("bo");
        hello.from.character = QStringLiteral("razare");
        t.friends->state.setWaiting({hello});
        t.friends->visits.showNextVisit();
        ASSERT_EQ(t.panel.shown.size(), 1) << c.what;
        EXPECT_EQ(t.panel.shown[0].outcome, c.shownAs) << c.what;
        EXPECT_FALSE(t.panel.shown[0].preview) << c.what;
        const friendsrecords::Visit& visit = t.friends->state.guestbook().at(0);
        EXPECT_EQ(visit.move, c.recorded) << c.what;
        EXPECT_EQ(visit.from, t.bo) << c.what;
        EXPECT_EQ(visit.id, QStringLiteral("h1")) << c.what;
        EXPECT_EQ(visit.entrance, QStringLiteral("door")) << c.what;
        EXPECT_EQ(t.inventory.owns(QStringLiteral("costume.beanie")), c.handedOver) << c.what;
    }
}

// A gift's outcome is the acknowledgement's to tell: until that comes back, the gift waits and
// the hellos behind it go first.
TEST(FriendsVisitsTest, AGiftTakenInThisRunWaitsForItsAcknowledgement)
{
    VisitRig t;
    const QString gift = t.social.send(t.bo, t.ana, QStringLiteral("gift"), QStringLiteral("beanie"));
    t.social.delivery(gift)->outcome = QStringLiteral("sentBack");
    const QString hello = t.social.send(t.bo, t.ana);
    t.social.failAcks = 1;
    t.poll();
    EXPECT_EQ(t.waitingIds(), (QStringList{gift, hello}));
    t.friends->visits.showNextVisit();
    EXPECT_EQ(t.panel.ids(), QStringList{hello});
    t.panel.close();
    t.advance(2s, 100ms);
    EXPECT_EQ(t.panel.ids(), QStringList{hello});  // the gift still waits
    EXPECT_EQ(t.waitingIds(), QStringList{gift});

    t.poll();  // acknowledged now, with the server's outcome
    ASSERT_EQ(t.panel.ids(), (QStringList{hello, gift}));
    EXPECT_EQ(t.panel.shown.last().outcome, friendsrecords::GiftOutcome::sentBack);
    EXPECT_FALSE(t.inventory.owns(QStringLiteral("costume.beanie")));
}

// The user comes back to the keys with a hello waiting: a visit is tried a second later, and only
// the visit actually put on screen is reported seen.
TEST(FriendsVisitsTest, AVisitIsTriedOneSecondAfterTheUserComesBack)
{
    VisitRig t;
    t.model.resting = true;
    t.friends->upkeep.atTheKeys(true);
    const QString id = t.social.send(t.bo, t.ana);
    t.poll();
    EXPECT_EQ(t.waitingIds(), QStringList{id});
    EXPECT_EQ(t.seenReports(), 0);

    t.model.resting = false;
    t.friends->upkeep.atTheKeys(false);
    t.advance(999ms, 999ms);
    EXPECT_TRUE(t.panel.shown.isEmpty());
    EXPECT_EQ(t.seenReports(), 0);
    EXPECT_FALSE(t.social.delivery(id)->seenAt);
    t.advance(1ms);
    EXPECT_EQ(t.panel.ids(), QStringList{id});
    EXPECT_EQ(t.seenReports(), 1);
    EXPECT_EQ(SocialRig::ids(t.lastBody(QStringLiteral("/v1/inbox/seen"))), QStringList{id});
    EXPECT_TRUE(t.social.delivery(id)->seenAt);
}

TEST(FriendsVisitsTest, TheLastVisitFromSomeoneIsTheNewestOfTheirs)
{
    VisitRig t;
    friendsrecords::Person bo;
    bo.id = t.bo;
    EXPECT_EQ(t.friends->visits.lastVisit(bo), std::nullopt);
    const QString first = t.social.send(t.bo, t.ana);
    const QString second = t.social.send(t.bo, t.ana);
    t.poll();
    t.panel.close();
    t.advance(2s, 100ms);
    ASSERT_TRUE(t.friends->visits.lastVisit(bo));
    EXPECT_EQ(t.friends->visits.lastVisit(bo)->id, second);
    EXPECT_NE(first, second);
}

// ---- The mascot's trips ----

namespace {

struct TripRig : VisitRig {
    TripRig() { words.install(talkDeck()); }
    friendsrecords::Person friendNamed(const QString& name) const
    {
        friendsrecords::Person person;
        person.id = bo;
        person.nickname = name;
        return person;
    }
};

} // namespace

TEST(FriendsTripsTest, AnArrivalWithinThirtySecondsSendsTheMascotOffAndHomeTwoMinutesLater)
{
    TripRig t;
    t.friends->visits.setOff(t.friendNamed(QStringLiteral("Bo")), QStringLiteral("d1"), t.clock.now().addMSecs(29'900));
    t.advance(1599ms, 1599ms);
    EXPECT_EQ(t.friends->state.trip(), std::nullopt);
    t.advance(1ms);
    ASSERT_TRUE(t.friends->state.trip());
    EXPECT_EQ(t.friends->state.trip()->to, t.bo);
    EXPECT_EQ(t.friends->state.trip()->name, QStringLiteral("Bo"));
    EXPECT_EQ(t.friends->state.trip()->id, QStringLiteral("d1"));
    EXPECT_FALSE(t.friends->state.trip()->line.isEmpty());
    EXPECT_TRUE(t.newsOf(QStringLiteral("back")).isEmpty());

    t.advance(119'999ms, 10s);
    EXPECT_TRUE(t.friends->state.trip());
    t.advance(1ms);
    EXPECT_EQ(t.friends->state.trip(), std::nullopt);
    EXPECT_EQ(t.newsOf(QStringLiteral("back")).size(), 1);
    EXPECT_TRUE(t.newsOf(QStringLiteral("held")).isEmpty());
}

TEST(FriendsTripsTest, AnArrivalThirtySecondsAwayIsHeldAndTheMascotStaysHome)
{
    TripRig t;
    const QDateTime arrives = t.clock.now().addMSecs(30'000);
    t.friends->visits.setOff(t.friendNamed(QStringLiteral("Bo")), QStringLiteral("d1"), arrives);
    t.advance(5s, 100ms);
    EXPECT_EQ(t.friends->state.trip(), std::nullopt);
    const QStringList held = t.newsOf(QStringLiteral("held"));
    ASSERT_EQ(held.size(), 1);
    const QString time = Fmt(t.defaults, t.translations, t.words).time(t.clock.local(arrives));
    EXPECT_TRUE(held[0].contains(time)) << held[0].toStdString() << " / " << time.toStdString();
}

TEST(FriendsTripsTest, ASecondSendsTripOutlivesTheFirstSendsTimer)
{
    TripRig t;
    const friendsrecords::Person bo = t.friendNamed(QStringLiteral("Bo"));
    t.friends->visits.setOff(bo, QStringLiteral("d1"), t.clock.now());
    t.advance(10s, 100ms);
    t.friends->visits.setOff(bo, QStringLiteral("d2"), t.clock.now());
    t.advance(2s, 100ms);
    ASSERT_TRUE(t.friends->state.trip());
    EXPECT_EQ(t.friends->state.trip()->id, QStringLiteral("d2"));
    // The first trip's two minutes end here; the second's trip goes on.
    t.advance(110s, 1s);
    ASSERT_TRUE(t.friends->state.trip());
    EXPECT_EQ(t.friends->state.trip()->id, QStringLiteral("d2"));
    EXPECT_TRUE(t.newsOf(QStringLiteral("back")).isEmpty());
    t.advance(10s, 1s);
    EXPECT_EQ(t.friends->state.trip(), std::nullopt);
    EXPECT_EQ(t.newsOf(QStringLiteral("back")).size(), 1);
}

} // namespace friendstest

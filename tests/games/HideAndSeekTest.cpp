// The hide-and-seek round on the fake clock, its find against the test server over loopback, its
// spot choice over many seeded draws and where the figure peeks out.
#include "friends/FriendsReplies.h"
#include "friends/SocialRig.h"
#include "SeekDeck.h"

#include "games/HideAndSeek.h"
#include "games/Peeking.h"
#include "games/PeekingMotion.h"
#include "ui/Chime.h"

#include <QSignalSpy>

#include <cmath>
#include <map>
#include <random>

namespace {

using namespace friendstest;
using namespace std::chrono_literals;
using Phase = HideAndSeek::Phase;
using Pay = HideAndSeek::Pay;
using Spot = HideAndSeek::Spot;
using Side = Spot::Side;
using Nook = HideAndSeek::Nook;
using Response = testsupport::TestServer::Response;

using seekdeck::paidDeck;

// The game on the rig's clock and the test server, with every chime it plays written down.
struct GameRig : SocialRig {
    FriendsClients& client = joined();
    QList<Chime> chimes;
    HideAndSeek game{{.clock = clock, .alarms = alarms, .random = random, .defaults = defaults, .words = words,
                      .circle = &client.state, .finds = &client.finds, .news = &news, .play = [this](Chime chime) { chimes.append(chime); }}};

    // Moves the clock one second at a time, firing what falls due.
    void seconds(int n)
    {
        for (int i = 0; i < n; ++i)
            alarms.advance(1s);
    }
    // A round started and counted down, the mascot just hidden.
    void hidden()
    {
        game.start();
        seconds(HideAndSeek::countFrom);
        ASSERT_EQ(game.phase(), Phase::hiding);
    }
    std::optional<QJsonObject> lastSeek() const
    {
        if (primary.requests(QStringLiteral("/v1/seek")).isEmpty())
            return std::nullopt;
        return lastBody(QStringLiteral("/v1/seek"));
    }
};

TEST(HideAndSeekTest, ARoundCountsDownHidesTwoMinutesAndIsLostAtTheEnd)
{
    GameRig rig;
    rig.words.install(paidDeck());
    QSignalSpy changes(&rig.game, &HideAndSeek::changed);
    rig.game.start();
    EXPECT_EQ(rig.chimes, QList<Chime>{Chime::onward});
    for (int n = 5; n >= 1; --n) {
        EXPECT_EQ(rig.game.round().phase, Phase::counting);
        EXPECT_EQ(rig.game.round().count, n);
        rig.seconds(1);
    }
    ASSERT_EQ(rig.game.phase(), Phase::hiding);
    EXPECT_EQ(rig.chimes.last(), Chime::whoosh);
    const Spot spot = *rig.game.round().spot;
    for (int left = 120; left >= 1; --left) {
        ASSERT_EQ(rig.game.round().left, left);
        EXPECT_EQ(rig.game.round().spot, spot);
        rig.seconds(1);
    }
    // Time is up: the day is used up before the spot is shown, and the mascot gloats after it.
    EXPECT_EQ(rig.game.phase(), Phase::lost);
    EXPECT_FALSE(rig.game.round().line);
    EXPECT_EQ(rig.game.revealing(), spot);
    EXPECT_TRUE(rig.game.playedToday());
    EXPECT_EQ(rig.defaults.get(platform::keys::hideAndSeekDay), QStringLiteral("2026-03-02"));
    EXPECT_EQ(rig.chimes.last(), Chime::back);
    rig.seconds(2);
    EXPECT_FALSE(rig.game.revealing());
    EXPECT_EQ(rig.game.round().line, QStringLiteral("i was right here"));
    EXPECT_EQ(rig.chimes.last(), Chime::pop);
    rig.seconds(4);
    EXPECT_EQ(rig.game.phase(), Phase::lost);
    rig.seconds(1);
    EXPECT_EQ(rig.game.round(), HideAndSeek::Round{});
    EXPECT_FALSE(rig.lastSeek());  // nothing found, nothing asked

    // Once a day: the next start does nothing at all.
    const auto chimes = rig.chimes.size();
    changes.clear();
    rig.game.start();
    EXPECT_EQ(rig.game.phase(), Phase::idle);
    EXPECT_EQ(rig.chimes.size(), chimes);
    EXPECT_TRUE(changes.isEmpty());
}

TEST(HideAndSeekTest, AClickBeforeTheMascotHidesFindsNothing)
{
    GameRig rig;
    rig.game.start();
    rig.seconds(2);
    rig.game.tapped();
    EXPECT_EQ(rig.game.phase(), Phase::counting);
    EXPECT_EQ(rig.game.round().count, 3);
    EXPECT_FALSE(rig.game.playedToday());
}

TEST(HideAndSeekTest, AFindReportsTheSecondsItTookAndHoldsTheFoundMascot)
{
    struct Case {
        const char* name;
        int waited;                      // whole seconds hidden before the click
        std::optional<Response> reply;   // none: the server's own answer
        bool playedBefore;               // the server already paid today
        std::chrono::milliseconds slow;  // how long the answer takes
        Pay pay;
        const char* line;
        int heldAfterReply;              // seconds the found mascot stays after the answer
    };
    const Case cases[] = {
        {"first second, paid", 0, std::nullopt, false, 0ms, Pay::paidOut(40), "+40 for finding me", 5},
        {"last second, paid", 119, std::nullopt, false, 0ms, Pay::paidOut(40), "+40 for finding me", 5},
        {"already paid today", 30, std::nullopt, true, 0ms, Pay{Pay::Kind::already}, "found me! how?", 5},
        {"refused otherwise", 30, Response::refusal("too_fast", 409), false, 0ms, Pay{}, "found me! how?", 5},
        {"not the server", 30, Response(502, "<html>", "text/html"), false, 0ms, Pay{}, "found me! how?", 5},
        {"slow, paid", 10, std::nullopt, false, 4s, Pay::paidOut(40), "+40 for finding me", 4},
        {"slow, refused", 10, Response::refusal("too_fast", 409), false, 4s, Pay{}, "found me! how?", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRig rig;
        rig.words.install(paidDeck());
        rig.social.seekReply = c.reply;
        if (c.playedBefore) {
            std::optional<Pay> first;
            rig.client.finds.seekFound(1, [&first](Pay pay) { first = pay; });
            rig.settle();
            ASSERT_EQ(first, Pay::paidOut(40));
        }
        rig.hidden();
        rig.seconds(c.waited);
        rig.game.tapped();
        EXPECT_EQ(rig.game.phase(), Phase::found);
        EXPECT_EQ(rig.game.round().pay, Pay{Pay::Kind::waiting});
        EXPECT_EQ(rig.game.round().line, QStringLiteral("found me! how?"));
        EXPECT_EQ(rig.chimes.last(), Chime::tada);
        EXPECT_TRUE(rig.game.playedToday());  // from the click on, before any answer
        rig.clock.advance(c.slow);
        rig.settle();
        EXPECT_EQ(rig.lastSeek(), (QJsonObject{{"seconds", c.waited}}));
        EXPECT_EQ(rig.game.round().pay, c.pay);
        EXPECT_EQ(rig.game.round().line, QString::fromUtf8(c.line));
        EXPECT_EQ(rig.chimes.last() == Chime::coins, c.pay.kind == Pay::Kind::paid);
        rig.seconds(c.heldAfterReply - 1);
        EXPECT_EQ(rig.game.phase(), Phase::found);
        rig.seconds(1);
        EXPECT_EQ(rig.game.phase(), Phase::idle);
    }
}

TEST(HideAndSeekTest, AnAnswerThatComesAfterTheFindWasLeftPaysAndSaysNothing)
{
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "a new round began" : "stopped");
        GameRig rig;
        rig.words.install(paidDeck());
        rig.hidden();
        rig.game.tapped();
        rig.game.stop();
        if (restarted) {
            // Found just before midnight; the next day's round begins before the answer is in.
            rig.alarms.advance(std::chrono::milliseconds(rig.clock.now().msecsTo(QDateTime(QDate(2026, 3, 3), QTime(0, 0), QTimeZone::utc()))));
            rig.game.start();
            ASSERT_EQ(rig.game.phase(), Phase::counting);
        }
        const auto chimes = rig.chimes;
        rig.settle();  // the server answers now
        EXPECT_TRUE(rig.lastSeek());
        EXPECT_EQ(rig.chimes, chimes);
        EXPECT_EQ(rig.game.phase(), restarted ? Phase::counting : Phase::idle);
        EXPECT_NE(rig.game.round().pay.kind, Pay::Kind::paid);
    }
}

TEST(HideAndSeekTest, AStoppedRoundLeavesTheDayPlayableAndMidnightFreesAPlayedOne)
{
    GameRig rig;
    rig.hidden();
    rig.seconds(30);
    rig.game.stop();
    EXPECT_EQ(rig.game.round(), HideAndSeek::Round{});
    EXPECT_FALSE(rig.game.playedToday());
    EXPECT_TRUE(rig.defaults.get(platform::keys::hideAndSeekDay).isEmpty());
    rig.seconds(200);  // the stopped round's waits are gone
    EXPECT_EQ(rig.game.phase(), Phase::idle);

    rig.hidden();
    rig.game.tapped();
    rig.settle();
    EXPECT_TRUE(rig.game.playedToday());
    // A game made afresh (the next launch) reads the day back.
    HideAndSeek again{{.clock = rig.clock, .alarms = rig.alarms, .random = rig.random, .defaults = rig.defaults,
                       .words = rig.words, .news = nullptr, .play = {}}};
    EXPECT_TRUE(again.playedToday());

    QSignalSpy day(&rig.game, &HideAndSeek::dayChanged);
    rig.alarms.advance(std::chrono::milliseconds(
        rig.clock.now().msecsTo(QDateTime(QDate(2026, 3, 3), QTime(0, 0), QTimeZone::utc())) - 1));
    EXPECT_TRUE(day.isEmpty());
    EXPECT_TRUE(rig.game.playedToday());
    rig.alarms.advance(1ms);
    EXPECT_EQ(day.size(), 1);
    EXPECT_FALSE(rig.game.playedToday());
    rig.alarms.advance(24h + 1ms);
    EXPECT_EQ(day.size(), 2);  // and every midnight after
}

TEST(HideAndSeekTest, StrollsGoOutOnlyWhenIdleAndTellTheirLineOnComingBack)
{
    GameRig rig;
    rig.game.start();
    const QDateTime before = rig.game.lastStroll();
    rig.game.stroll();
    EXPECT_EQ(rig.game.phase(), Phase::counting);
    EXPECT_EQ(rig.game.lastStroll(), before);
    rig.game.stop();

    rig.game.stroll();
    EXPECT_EQ(rig.game.phase(), Phase::strolling);
    EXPECT_EQ(rig.game.lastStroll(), rig.clock.now());
    EXPECT_EQ(rig.game.round().spot, HideAndSeek::strollSpots()[1]);  // the draw of 0.5
    EXPECT_FALSE(rig.game.round().line);
    rig.game.tapped();
    EXPECT_EQ(rig.game.phase(), Phase::idle);
    EXPECT_EQ(rig.chimes.last(), Chime::back);
    // Without a deck only the written home line is there to tell.
    ASSERT_EQ(rig.news.items().size(), 1);
    EXPECT_EQ(rig.news.items()[0].kind, QStringLiteral("walk"));
    EXPECT_EQ(rig.news.items()[0].line, QStringLiteral("home sweet lamp"));
    EXPECT_EQ(rig.news.items()[0].keep, 60);

    rig.game.stroll();
    rig.seconds(24);
    EXPECT_EQ(rig.game.phase(), Phase::strolling);
    rig.seconds(1);
    EXPECT_EQ(rig.game.phase(), Phase::idle);
    EXPECT_FALSE(rig.game.playedToday());
}

TEST(HideAndSeekTest, LinesWithoutADeckAndThePaidLine)
{
    GameRig rig;
    const auto lines = [&rig](const Lines& pool, Language language) {
        return pool.lines(language, rig.clock, rig.words, {});
    };
    const HideAndSeek::Pools pools = HideAndSeek::pools(rig.words);
    EXPECT_EQ(lines(pools.found, Language::english), QStringList{QStringLiteral("found me! how?")});
    EXPECT_EQ(lines(pools.found, Language::turkish), QStringList{QStringLiteral("buldun! nasıl?")});
    EXPECT_EQ(lines(pools.home, Language::english), QStringList{QStringLiteral("home sweet lamp")});
    for (const Lines* pool : {&pools.start, &pools.lost, &pools.stroll})
        EXPECT_TRUE(lines(*pool, Language::english).isEmpty());
    EXPECT_EQ(rig.game.startLine(), QString());
    EXPECT_EQ(HideAndSeek::paidLine(40, Language::english, rig.words), QString());

    rig.words.install(paidDeck());
    EXPECT_EQ(HideAndSeek::paidLine(1250, Language::english, rig.words), QStringLiteral("+1250 for finding me"));
    EXPECT_EQ(HideAndSeek::paidLine(7, Language::turkish, rig.words), QStringLiteral("beni bulduğun için +7"));
}

// Chance from a seeded generator, the same on every run.
class SeededRandom final : public platform::Random {
public:
    explicit SeededRandom(quint64 seed) : m_engine(seed) {}
    double unit() override { return std::uniform_real_distribution<double>(0, 1)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

QString kindOf(const Spot& spot)
{
    if (spot.nook)
        return Hiding::rawValue(*spot.nook);
    if (spot.tab)
        return Dashboard::rawValue(*spot.tab);
    return QStringLiteral("card");
}

TEST(HideAndSeekTest, EverySpotIsEquallyLikelyAndOnlyOnItsOwnSides)
{
    for (const bool withFriends : {true, false}) {
        SCOPED_TRACE(withFriends ? "with friends" : "without");
        SeededRandom random(withFriends ? 17 : 23);
        std::map<QString, int> counts;
        std::map<HidingPlace, int> cards;
        constexpr int draws = 64000;
        for (int i = 0; i < draws; ++i) {
            const Spot spot = HideAndSeek::choose(random, withFriends);
            ++counts[kindOf(spot)];
            ASSERT_GE(spot.along, 0.15);
            ASSERT_LE(spot.along, 0.85);
            if (spot.tab) {
                ASSERT_FALSE(spot.place || spot.nook);
                ASSERT_NE(spot.side, Side::top);
            } else if (spot.nook) {
                ASSERT_FALSE(spot.place);
                ASSERT_EQ(spot.side == Side::top, Hiding::hidesAtTop(*spot.nook));
                ASSERT_NE(spot.side, Side::bottom);
            } else {
                ASSERT_TRUE(spot.place == HidingPlace::goal || spot.place == HidingPlace::allTime);
                ASSERT_EQ(spot.side, Side::leading);
                ++cards[*spot.place];
            }
        }
        const int kinds = withFriends ? 16 : 15;
        ASSERT_EQ(int(counts.size()), kinds);
        EXPECT_EQ(counts.count(QStringLiteral("friendDarts")), withFriends ? 1U : 0U);
        // Each kind within five standard deviations of its share.
        const double p = 1.0 / kinds;
        const double spread = 5 * std::sqrt(draws * p * (1 - p));
        for (const auto& [kind, count] : counts) {
            SCOPED_TRACE(kind.toStdString());
            EXPECT_NEAR(count, draws * p, spread);
        }
        EXPECT_NEAR(cards[HidingPlace::goal], cards[HidingPlace::allTime], 6 * std::sqrt(draws * p));
    }
}

TEST(HideAndSeekTest, AlongReachesBothEndsOfItsRange)
{
    struct Case {
        double draw;
        double along;
    };
    const Case cases[] = {{0.0, 0.15}, {0.5, 0.5}, {1.0 - 0x1p-53, 0.85}};  // the least and the greatest draw
    for (const Case& c : cases) {
        platform::fake::FakeRandom random({c.draw});
        EXPECT_DOUBLE_EQ(HideAndSeek::choose(random, false).along, c.along) << c.draw;
    }
}

TEST(HideAndSeekTest, SpotNamesAreTheirNookTabOrTheCards)
{
    const auto joined = [](const QList<Phrase>& pieces) {
        QStringList texts;
        for (const Phrase& piece : pieces)
            texts << piece.written();
        return texts.join(QStringLiteral(" · "));
    };
    EXPECT_EQ(joined(Spot(std::nullopt, Nook::keysMonth).name()), QStringLiteral("Keys · 30d"));
    EXPECT_EQ(joined(Spot(std::nullopt, Nook::friendDarts).name()), QStringLiteral("Friends · Darts"));
    EXPECT_EQ(joined(Spot(DashboardTab::time).name()), QStringLiteral("Time & trends"));
    EXPECT_EQ(joined(HideAndSeek::strollSpots()[0].name()), QStringLiteral("between the cards at the top"));
}

TEST(HideAndSeekTest, TheFigurePeeksFromItsSideAndTakesClicksOnlyThere)
{
    const QRectF card(400, 100, 200, 120);
    const QRectF window(0, 0, 1000, 700);
    // A 24 point figure at a card's leading side: 11.04 of it shows, tilted, clickable 23.04 by 36.
    const Peeking::Figure leading{Spot(std::nullopt, std::nullopt, HidingPlace::goal, Side::leading, 0.5), card,
                                  window, 24, false};
    EXPECT_EQ(Peeking::visible(leading), QRectF(0, 0, 11.04, 24));
    EXPECT_DOUBLE_EQ(Peeking::tilt(leading), -6);
    const QRectF click = Peeking::clickArea(leading);
    EXPECT_DOUBLE_EQ(click.width(), 23.04);
    EXPECT_DOUBLE_EQ(click.height(), 36);
    EXPECT_EQ(Peeking::place(leading), QRectF(400 - 11.04, 100 + 10 + 0.5 * (120 - 24 - 20), 24, 24));

    struct Case {
        const char* name;
        Peeking::Figure figure;
        QRectF place;
        QRectF visible;
        double tilt;
    };
    const QRectF content(20, 200, 960, 480);
    const Case cases[] = {
        {"tab, trailing", {Spot(DashboardTab::keys, std::nullopt, std::nullopt, Side::trailing, 0.15), content, window, 24, false},
         QRectF(1000 - 11.04, 200 + 10 + 0.15 * 436, 24, 24), QRectF(0, 0, 11.04, 24), -6},
        {"tab, leading", {Spot(DashboardTab::keys, std::nullopt, std::nullopt, Side::leading, 0.15), content, window, 24, false},
         QRectF(-24 + 11.04, 200 + 10 + 0.15 * 436, 24, 24), QRectF(24 - 11.04, 0, 11.04, 24), 6},
        {"tab, bottom", {Spot(DashboardTab::keys, std::nullopt, std::nullopt, Side::bottom, 0.5), content, window, 24, false},
         QRectF(20 + 0.5 * 936, 700 - 12, 24, 24), QRectF(0, 0, 24, 12), 0},
        {"nook, top, out", {Spot(std::nullopt, Nook::settingsSound, std::nullopt, Side::top, 0.5), card, window, 40, true},
         QRectF(400 + 24 + 0.5 * 152 - 20, 100 - 0.94 * 40 + 1, 40, 40), QRectF(0, 0, 40, 40), 0},
        {"nook, trailing, out", {Spot(std::nullopt, Nook::wheel, std::nullopt, Side::trailing, 0.5), card, window, 40, true},
         QRectF(600 - 40 - 8, 100 + 10 + 0.5 * 60, 40, 40), QRectF(0, 0, 40, 40), 0},
        {"card, trailing, out", {Spot(std::nullopt, std::nullopt, HidingPlace::goal, Side::trailing, 0.5), card, window, 46, true},
         QRectF(408, 100 - 0.94 * 46 + 1, 46, 46), QRectF(0, 0, 46, 46), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF place = Peeking::place(c.figure);
        EXPECT_NEAR(place.x(), c.place.x(), 1e-9);
        EXPECT_NEAR(place.y(), c.place.y(), 1e-9);
        EXPECT_EQ(place.size(), c.place.size());
        EXPECT_EQ(Peeking::visible(c.figure), c.visible);
        EXPECT_DOUBLE_EQ(Peeking::tilt(c.figure), c.tilt);
    }
    // The bubble goes towards the middle: left of a figure past 55 % of the width.
    Peeking::Figure right = leading;
    right.rect = QRectF(700, 100, 200, 120);
    EXPECT_TRUE(Peeking::onRight(right));
    EXPECT_FALSE(Peeking::onRight(leading));
}

// Holds a motion `ms` into its move.
void holdAt(MovingValue* value, int ms)
{
    if (value->state() == QAbstractAnimation::Running)
        value->pause();
    value->setCurrentTime(std::min(ms, value->duration()));
}

void expectPresence(const Peeking::Presence& got, double scale, double opacity)
{
    EXPECT_NEAR(got.scale, scale, 1e-4);
    EXPECT_NEAR(got.opacity, opacity, 1e-4);
}

void expectPose(const Peeking::Pose& got, const Peeking::Pose& want)
{
    for (const auto& [a, b] : {std::pair(got.square, want.square), std::pair(got.visible, want.visible)}) {
        EXPECT_NEAR(a.x(), b.x(), 1e-4);
        EXPECT_NEAR(a.y(), b.y(), 1e-4);
        EXPECT_NEAR(a.width(), b.width(), 1e-4);
        EXPECT_NEAR(a.height(), b.height(), 1e-4);
    }
    EXPECT_NEAR(got.tilt, want.tilt, 1e-4);
}

TEST(HideAndSeekTest, TheFigureComesInGrowsOutAndLeavesOnASpring)
{
    const QRectF card(70, 70, 220, 120), window(0, 0, 360, 240);
    const Spot spot(std::nullopt, std::nullopt, HidingPlace::allTime, Side::leading, 0.5);
    const Peeking::Shown hiding{{spot, card, window, 24, false}, std::nullopt, false};
    const Peeking::Shown found{{spot, card, window, 46, true}, QStringLiteral("found me! how?"), true};
    int steps = 0;
    PeekingMotion motion([&steps] { ++steps; });

    // The spring of 0.35 s at 0.7 of critical damping: a quick rise past the end and back, settled
    // within 0.55 s. The spring's share of the way at each instant, worked out by hand.
    struct Instant {
        int ms;
        double share;
    };
    const Instant instants[] = {{0, 0}, {50, 0.2597025}, {100, 0.6515285}, {175, 0.9840875}, {250, 1.0458137}};
    EXPECT_EQ(Peeking::motion().durationMs(), 550);

    // In: from 0.4 of its size and unseen, growing about its feet as it fades in; the opacity
    // stops at 1 while the size passes it.
    motion.follow(hiding, Peeking::motion());
    EXPECT_TRUE(motion.moving());
    for (const Instant& at : instants) {
        SCOPED_TRACE(at.ms);
        holdAt(motion.presence(), at.ms);
        const auto drawn = motion.drawn();
        ASSERT_TRUE(drawn);
        expectPresence(drawn->figure, 0.4 + 0.6 * at.share, std::min(at.share, 1.0));
        expectPose(drawn->pose, Peeking::pose(hiding.figure));
    }
    holdAt(motion.presence(), 550);
    expectPresence(motion.drawn()->figure, 1, 1);
    EXPECT_FALSE(motion.moving());
    const QTransform grown = Peeking::grown(QPointF(82, 130), 0.4);
    EXPECT_EQ(grown.map(QPointF(82, 130)), QPointF(82, 130));
    EXPECT_EQ(grown.map(QPointF(72, 120)), QPointF(78, 126));

    // Found: the figure springs out to its full size on the same curve, and its bubble comes in
    // from 0.6 of its size.
    motion.follow(found, Peeking::motion());
    for (const Instant& at : instants) {
        SCOPED_TRACE(at.ms);
        holdAt(motion.move(), at.ms);
        holdAt(motion.bubble(), at.ms);
        const auto drawn = motion.drawn();
        expectPose(drawn->pose, Peeking::blend(Peeking::pose(hiding.figure), Peeking::pose(found.figure), at.share));
        expectPresence(drawn->bubble, 0.6 + 0.4 * at.share, std::min(at.share, 1.0));
        EXPECT_EQ(drawn->line, found.line);
        EXPECT_TRUE(drawn->shown.celebrating);
    }
    // A frame that moves halfway carries the figure along; the move goes on from there.
    holdAt(motion.move(), 100);
    const QRectF before = motion.drawn()->pose.square;
    Peeking::Shown scrolled = found;
    scrolled.figure.rect.translate(0, 30);
    motion.carry(scrolled);
    EXPECT_EQ(motion.move()->currentTime(), 100);
    EXPECT_NEAR(motion.drawn()->pose.square.top(), before.top() + 30, 1e-6);
    holdAt(motion.move(), 550);
    holdAt(motion.bubble(), 550);
    expectPose(motion.drawn()->pose, Peeking::pose(scrolled.figure));
    // The same moment again starts nothing.
    const int stepsBefore = steps;
    motion.follow(scrolled, Peeking::motion());
    EXPECT_FALSE(motion.moving());
    EXPECT_EQ(steps, stepsBefore);

    // Out: it shrinks back towards 0.4 about its feet and fades, bubble and all, then is gone.
    motion.follow(std::nullopt, Peeking::motion());
    EXPECT_FALSE(motion.shown());
    for (const Instant& at : instants) {
        SCOPED_TRACE(at.ms);
        holdAt(motion.presence(), at.ms);
        const auto drawn = motion.drawn();
        ASSERT_TRUE(drawn);
        expectPresence(drawn->figure, 0.4 + 0.6 * (1 - at.share), std::clamp(1 - at.share, 0.0, 1.0));
        expectPose(drawn->pose, Peeking::pose(scrolled.figure));
        EXPECT_EQ(drawn->line, found.line);
    }
    holdAt(motion.presence(), 550);
    EXPECT_FALSE(motion.drawn());

    // A layer out of sight jumps: the figure is all there at once, and nothing runs.
    motion.follow(hiding, Motion::instant());
    EXPECT_FALSE(motion.moving());
    expectPresence(motion.drawn()->figure, 1, 1);
    // A stroll's line that ends leaves with its bubble while the figure stays.
    Peeking::Shown strolling = found;
    strolling.celebrating = false;
    motion.follow(strolling, Motion::instant());
    Peeking::Shown quiet = strolling;
    quiet.line.reset();
    motion.follow(quiet, Peeking::motion());
    holdAt(motion.bubble(), 100);
    EXPECT_EQ(motion.drawn()->line, strolling.line);
    expectPresence(motion.drawn()->bubble, 0.6 + 0.4 * (1 - 0.6515285), 1 - 0.6515285);
    holdAt(motion.bubble(), 550);
    EXPECT_FALSE(motion.drawn()->line);
}

} // namespace

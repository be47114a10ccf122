// Dealing and the deal schedule, against the test server over HTTPS on loopback.
#include "DeckRig.h"

#include <QJsonDocument>

#include <atomic>
#include <chrono>
#include <thread>

using decktest::arrayOf;
using decktest::DeckRig;
using decktest::numbersOf;

namespace {

QJsonObject pools(std::initializer_list<const char*> names)
{
    QJsonObject object;
    for (const char* name : names)
        object.insert(QLatin1StringView(name), QJsonObject{{QStringLiteral("en"), QJsonArray{QLatin1StringView(name)}},
                                                          {QStringLiteral("tr"), QJsonArray{QLatin1StringView(name)}}});
    return object;
}

QStringList poolNames(const Words::Deck& deck)
{
    QStringList names = deck.pools.keys();
    names.sort();
    return names;
}

// Part of a deal: each row starts a deck (optionally from a kept deck and noted apps), fires one
// exchange and checks what was asked and what the deck holds afterwards.
TEST(DeckDeal, TwoHundredWantedAsksForTheSmallest128)
{
    DeckRig rig;
    const QStringList apps = decktest::appsInDistinctBuckets(rig, 200);
    for (const QString& app : apps)
        rig.useApp(app);
    DeckDealer& dealer = rig.started();
    Words& words = rig.words;
    rig.replyAsked(DeckRig::general());
    rig.fireAndWait();
    const auto bodies = rig.deckRequests();
    ASSERT_EQ(bodies.size(), 1);
    QList<int> all;
    for (const QString& app : apps)
        all.append(Words::bucket(app));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(numbersOf(bodies[0].value(QStringLiteral("buckets"))), all.mid(0, 128));
    EXPECT_EQ(bodies[0].value(QStringLiteral("general")), QJsonValue(true));
    EXPECT_EQ(bodies[0].value(QStringLiteral("said")), QJsonValue(QStringLiteral("en")));
    EXPECT_FALSE(bodies[0].contains(QStringLiteral("lang")));
    const QList<int> rest = all.mid(128);
    EXPECT_EQ(dealer.newBuckets(), QSet<int>(rest.cbegin(), rest.cend()));
    EXPECT_EQ(words.deck()->buckets.size(), 128);
}

TEST(DeckDeal, SignedGeneralDealWithNoAppsSendsAnEmptyList)
{
    DeckRig rig;
    DeckDealer& dealer = rig.started();
    Words& words = rig.words;
    rig.reply(DeckRig::general());
    rig.fireAndWait();
    const auto requests = rig.server.requests(QStringLiteral("/v1/deck"));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].headers.value("authorization"), QByteArray("Bearer t0ken"));
    EXPECT_EQ(requests[0].headers.value("x-vantel-version"), QByteArray("dev"));
    EXPECT_EQ(requests[0].json().value(QStringLiteral("buckets")), QJsonValue(QJsonArray()));
    EXPECT_EQ(words.said(QStringLiteral("00000000000000aa")), QStringLiteral("hi"));
    EXPECT_FALSE(dealer.notBefore());
}

TEST(DeckDeal, ReplyTable)
{
    const int kept1 = Words::bucketOfPool(u"apps.kept.one");
    const int kept2 = Words::bucketOfPool(u"apps.kept.two");
    struct Case {
        const char* name;
        std::function<void(DeckRig&, Words::Deck&)> arrange;  // the kept deck, settings, replies
        std::function<void(DeckRig&, const QList<QJsonObject>&)> check;
        QList<AppTalk::Entry> apps = {};  // the app tables the deck is made with
    };
    const Case cases[] = {
        {"a 'de' general reply on an 'es' deck loses its buckets and asks for them again",
         [&](DeckRig& rig, Words::Deck& deck) {
             rig.defaults.set(platform::keys::mascotLanguage, QStringLiteral("de"));
             deck.language = QStringLiteral("es");
             deck.buckets = {kept1, kept2};
             deck.pools = {{QStringLiteral("apps.kept.one"), {}}, {QStringLiteral("apps.kept.two"), {}}};
             rig.useApp(QStringLiteral("kept.one"));
             rig.useApp(QStringLiteral("kept.two"));
             QJsonObject reply = DeckRig::general();
             reply.insert(QStringLiteral("language"), QStringLiteral("de"));
             reply.insert(QStringLiteral("buckets"), arrayOf({kept1}));
             reply.insert(QStringLiteral("pools"), pools({"apps.kept.one", "talk.offline"}));
             rig.reply(reply);
             QJsonObject second = DeckRig::general();
             second.insert(QStringLiteral("general"), false);
             second.insert(QStringLiteral("language"), QStringLiteral("de"));
             second.insert(QStringLiteral("buckets"), arrayOf({kept2}));
             second.insert(QStringLiteral("pools"), pools({"apps.kept.two"}));
             rig.reply(second);
         },
         [&](DeckRig& rig, const QList<QJsonObject>& bodies) {
             ASSERT_EQ(bodies.size(), 2);
             EXPECT_EQ(bodies[0].value(QStringLiteral("lang")), QJsonValue(QStringLiteral("de")));
             EXPECT_EQ(bodies[1].value(QStringLiteral("general")), QJsonValue(false));
             EXPECT_EQ(numbersOf(bodies[1].value(QStringLiteral("buckets"))), QList<int>{kept2});
             const auto deck = rig.words.deck();
             EXPECT_EQ(deck->language, QStringLiteral("de"));
             EXPECT_EQ(deck->buckets, (QSet<int>{kept1, kept2}));
             EXPECT_EQ(poolNames(*deck), (QStringList{"apps.kept.one", "apps.kept.two", "talk.offline"}));
         },
         {{{QStringLiteral("kept.one")}, {}, QStringLiteral("kept.one")},
          {{QStringLiteral("kept.two")}, {}, QStringLiteral("kept.two")}}},
        {"an app reply in another language is dropped",
         [&](DeckRig& rig, Words::Deck& deck) {
             rig.defaults.set(platform::keys::mascotLanguage, QStringLiteral("es"));
             deck.language = QStringLiteral("es");
             deck.saidIn = QStringLiteral("es");
             rig.dealer->inFront(QStringLiteral("kept.one"));
             EXPECT_TRUE(testsupport::waitUntil([&] { return !rig.dealer->newBuckets().isEmpty(); }));
             QJsonObject reply = DeckRig::general(QStringLiteral("v2"));
             reply.insert(QStringLiteral("general"), false);
             reply.insert(QStringLiteral("language"), QStringLiteral("de"));
             reply.insert(QStringLiteral("pools"), pools({"apps.kept.one"}));
             rig.reply(reply);
         },
         [&](DeckRig& rig, const QList<QJsonObject>& bodies) {
             ASSERT_EQ(bodies.size(), 1);
             EXPECT_EQ(bodies[0].value(QStringLiteral("general")), QJsonValue(false));
             EXPECT_EQ(rig.words.deck()->version, QStringLiteral("v1"));
             EXPECT_TRUE(rig.words.deck()->pools.isEmpty());
             EXPECT_FALSE(QFile::exists(rig.file()));  // nothing saved
         },
         {{{QStringLiteral("kept.one")}, {}, QStringLiteral("kept.one")}}},
        {"a new appsVersion drops every app and tip pool first",
         [&](DeckRig&, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             deck.pools = {{QStringLiteral("apps.old"), {}}, {QStringLiteral("tips.old"), {}}, {QStringLiteral("talk.x"), {}}};
         },
         [&](DeckRig& rig, const QList<QJsonObject>&) {
             EXPECT_EQ(poolNames(*rig.words.deck()), (QStringList{"apps.new", "talk.y"}));
             EXPECT_EQ(rig.words.deck()->appsVersion, QStringLiteral("a2"));
         }},
        {"a general reply without said keeps the kept said",
         [&](DeckRig& rig, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             QJsonObject reply = DeckRig::general(QStringLiteral("v3"));
             reply.remove(QStringLiteral("said"));
             reply.remove(QStringLiteral("saidIn"));
             rig.reply(reply);
         },
         [&](DeckRig& rig, const QList<QJsonObject>&) {
             EXPECT_EQ(rig.words.deck()->version, QStringLiteral("v3"));
             EXPECT_EQ(rig.words.said(QStringLiteral("00000000000000aa")), QStringLiteral("hi"));
             EXPECT_EQ(rig.words.deck()->saidIn, QStringLiteral("en"));
         }},
        {"a reply without made does not decode: 900 s",
         [&](DeckRig& rig, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             QJsonObject reply = DeckRig::general(QStringLiteral("v4"));
             reply.remove(QStringLiteral("made"));
             rig.reply(reply);
         },
         [&](DeckRig& rig, const QList<QJsonObject>&) {
             EXPECT_EQ(rig.words.deck()->version, QStringLiteral("v1"));
             EXPECT_EQ(rig.dealer->notBefore(), rig.clock.now().addSecs(900));
         }},
        {"a refusal: 3600 s",
         [&](DeckRig& rig, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             rig.replies.append([](const testsupport::TestServer::Request&) {
                 return testsupport::TestServer::Response::refusal(QStringLiteral("expired"), 403);
             });
         },
         [&](DeckRig& rig, const QList<QJsonObject>&) {
             EXPECT_EQ(rig.words.deck()->version, QStringLiteral("v1"));
             EXPECT_EQ(rig.dealer->notBefore(), rig.clock.now().addSecs(3600));
             EXPECT_EQ(rig.dealer->plannedAt(), rig.clock.now().addSecs(3600));
         }},
        // A 401 is the server's word only once it refuses the own profile too: then a refusal,
        // else the deal could not be had, and is asked again as soon as an offline one is.
        {"a 401 the server stands by: 3600 s",
         [&](DeckRig& rig, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             rig.replies.append([](const testsupport::TestServer::Request&) {
                 return testsupport::TestServer::Response::refusal(QStringLiteral("expired"), 401);
             });
             rig.server.route("GET", QStringLiteral("/v1/me"), [](const testsupport::TestServer::Request&) {
                 return testsupport::TestServer::Response::refusal(QStringLiteral("signed_out"), 401);
             });
         },
         [&](DeckRig& rig, const QList<QJsonObject>&) {
             EXPECT_EQ(rig.server.requests(QStringLiteral("/v1/me")).size(), 1);
             EXPECT_EQ(rig.words.deck()->version, QStringLiteral("v1"));
             EXPECT_EQ(rig.dealer->notBefore(), rig.clock.now().addSecs(3600));
         }},
        {"a 401 the server does not stand by: 900 s",
         [&](DeckRig& rig, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             rig.replies.append([](const testsupport::TestServer::Request&) {
                 return testsupport::TestServer::Response::refusal(QStringLiteral("expired"), 401);
             });
         },
         [&](DeckRig& rig, const QList<QJsonObject>&) {
             EXPECT_EQ(rig.server.requests(QStringLiteral("/v1/me")).size(), 1);
             EXPECT_EQ(rig.words.deck()->version, QStringLiteral("v1"));
             EXPECT_EQ(rig.dealer->notBefore(), rig.clock.now().addSecs(900));
         }},
        {"a general deal prunes the pools of apps no longer used",
         [&](DeckRig& rig, Words::Deck& deck) {
             deck.dealt = deck.dealt.addSecs(-9 * 3600);
             deck.buckets = {kept1, kept2};
             deck.pools = {{QStringLiteral("apps.kept.one"), {}}, {QStringLiteral("tips.kept.two"), {}}};
             rig.useApp(QStringLiteral("kept.one"));
             rig.reply(DeckRig::general(QStringLiteral("v5")));
         },
         [&](DeckRig& rig, const QList<QJsonObject>& bodies) {
             ASSERT_EQ(bodies.size(), 1);
             EXPECT_EQ(numbersOf(bodies[0].value(QStringLiteral("buckets"))), QList<int>());  // kept1 is had
             EXPECT_EQ(rig.words.deck()->buckets, QSet<int>{kept1});
             EXPECT_EQ(poolNames(*rig.words.deck()), QStringList{"apps.kept.one"});
         },
         {{{QStringLiteral("kept.one")}, {}, QStringLiteral("kept.one")},
          {{QStringLiteral("kept.two")}, {}, QStringLiteral("kept.two")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckRig rig;
        rig.apps = c.apps;
        rig.started();
        Words& words = rig.words;
        Words::Deck deck = rig.currentDeck();
        if (std::string_view(c.name).starts_with("a new appsVersion")) {
            QJsonObject reply = DeckRig::general();
            reply.insert(QStringLiteral("appsVersion"), QStringLiteral("a2"));
            reply.insert(QStringLiteral("pools"), pools({"apps.new", "talk.y"}));
            rig.reply(reply);
        }
        words.install(deck);
        c.arrange(rig, deck);
        words.install(deck);
        rig.fireAndWait();
        c.check(rig, rig.deckRequests());
    }
}

// Whatever the server sends is data: a reply that is not the server's JSON, or too long to be
// one, is "offline" (900 s); a refusal is the server's word (3600 s).
TEST(DeckDeal, ServerRepliesAreData)
{
    using Response = testsupport::TestServer::Response;
    // A good deal, padded out past the limit: only its length is wrong.
    const QByteArray deal = QJsonDocument(DeckRig::general()).toJson(QJsonDocument::Compact);
    const QByteArray huge = QByteArray(ServerLink::largestReply, ' ') + deal;
    struct Case {
        const char* name;
        Response response;
        qint64 pause;
    };
    const Case cases[] = {
        {"a page that is not JSON", Response{200, "<html>hi</html>", "text/html", std::nullopt}, 900},
        {"JSON that is no deal", Response{200, "[1,2,3]", "application/json", std::nullopt}, 900},
        {"a length over 16 MiB announced", Response{200, deal, "application/json", ServerLink::largestReply + 1}, 900},
        {"over 16 MiB sent", Response{200, huge, "application/json", std::nullopt}, 900},
        {"a refusal", Response::refusal(QStringLiteral("signed_out_elsewhere"), 403), 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeckRig rig;
        DeckDealer& dealer = rig.started();
        Words& words = rig.words;
        rig.replies.append([response = c.response](const testsupport::TestServer::Request&) { return response; });
        rig.fireAndWait();
        EXPECT_EQ(rig.deckRequests().size(), 1);
        EXPECT_FALSE(words.deck());
        EXPECT_EQ(dealer.notBefore(), rig.clock.now().addSecs(c.pause));
    }
}

// The schedule on one fake-clock timeline: each step moves the clock and checks when the deal
// timer is set to fire; the test fires it by hand.
TEST(DeckSchedule, Timeline)
{
    DeckRig rig;
    rig.apps = {{{QStringLiteral("one")}, {}, QStringLiteral("one")},
                {{QStringLiteral("two")}, {}, QStringLiteral("two")},
                {{platform::ownAppId()}, {}, platform::ownAppId()},
                {{QStringLiteral("three")}, {}, QStringLiteral("three")}};
    const QDateTime t0 = rig.clock.now();
    DeckDealer& dealer = rig.started();
    EXPECT_EQ(dealer.plannedAt(), t0.addSecs(20));  // no deck: 20 s after the start

    rig.clock.advance(std::chrono::seconds(20));
    rig.reply(DeckRig::general());
    rig.fireAndWait();
    const QDateTime dealt = rig.clock.now();
    EXPECT_EQ(dealer.plannedAt(), dealt.addSecs(8 * 3600));

    // Three hours on, a new app: its bucket waits 30 s for company (the last app deal is long ago).
    rig.clock.advance(std::chrono::hours(3));
    dealer.inFront(QStringLiteral("one"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dealer.newBuckets().isEmpty(); }));
    const QDateTime noted = rig.clock.now();
    EXPECT_EQ(dealer.plannedAt(), noted.addSecs(30));
    rig.clock.advance(std::chrono::seconds(30));
    const QJsonObject appReply{{QStringLiteral("version"), QStringLiteral("v1")},
                               {QStringLiteral("appsVersion"), QStringLiteral("a1")},
                               {QStringLiteral("made"), 2}, {QStringLiteral("general"), false},
                               {QStringLiteral("pools"), QJsonObject()}};
    rig.replyAsked(appReply);
    rig.fireAndWait();
    EXPECT_EQ(rig.deckRequests().last().value(QStringLiteral("general")), QJsonValue(false));
    EXPECT_TRUE(dealer.newBuckets().isEmpty());
    const QDateTime appDeal = rig.clock.now();
    EXPECT_EQ(dealer.plannedAt(), dealt.addSecs(8 * 3600));

    // Two minutes after that app deal, another app: 600 s after the app deal.
    rig.clock.advance(std::chrono::minutes(2));
    dealer.inFront(QStringLiteral("two"));
    dealer.inFront(platform::ownAppId());  // never a bucket
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dealer.newBuckets().isEmpty(); }));
    EXPECT_EQ(dealer.newBuckets(), QSet<int>{Words::bucket(u"two")});
    EXPECT_EQ(dealer.plannedAt(), appDeal.addSecs(600));

    // A deal that cannot reach the server: not before 900 s.
    rig.clock.setNow(appDeal.addSecs(600));
    rig.defaults.set(platform::keys::primaryHost, QStringLiteral("https://127.0.0.1:1"));
    rig.fireAndWait();
    const QDateTime failed = rig.clock.now();
    EXPECT_EQ(dealer.notBefore(), failed.addSecs(900));
    EXPECT_EQ(dealer.plannedAt(), failed.addSecs(900));
    rig.defaults.set(platform::keys::primaryHost, rig.server.base());

    // Offline: no timer. Online again: not before 20 s.
    rig.clock.advance(std::chrono::seconds(1000));
    rig.reachability.setOnline(false);
    EXPECT_FALSE(dealer.plannedAt());
    EXPECT_TRUE(dealer.offlineSince());
    const qsizetype asked = rig.deckRequests().size();
    dealer.fire();
    EXPECT_EQ(rig.deckRequests().size(), asked);
    rig.clock.advance(std::chrono::seconds(100));
    rig.reachability.setOnline(true);
    EXPECT_FALSE(dealer.offlineSince());
    EXPECT_EQ(dealer.notBefore(), rig.clock.now().addSecs(20));
    EXPECT_EQ(dealer.plannedAt(), rig.clock.now().addSecs(20));

    // English to Turkish: still current for the timer, but firing asks for a general deal.
    rig.clock.advance(std::chrono::seconds(20));
    rig.replyAsked(appReply);
    rig.fireAndWait();  // the app deal for "two"
    rig.defaults.set(platform::keys::mascotLanguage, QStringLiteral("tr"));
    EXPECT_EQ(dealer.plannedAt(), dealt.addSecs(8 * 3600));
    rig.reply(DeckRig::general());
    dealer.languageChanged();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !dealer.asking(); }));
    EXPECT_EQ(rig.deckRequests().last().value(QStringLiteral("general")), QJsonValue(true));
    EXPECT_EQ(rig.deckRequests().last().value(QStringLiteral("said")), QJsonValue(QStringLiteral("tr")));

    // Apps are not tracked: nothing is noted.
    rig.defaults.set(platform::keys::tracksApps, false);
    dealer.inFront(QStringLiteral("three"));
    QTest::qWait(0);
    EXPECT_TRUE(dealer.newBuckets().isEmpty());
}

TEST(DeckSchedule, TheNetworkIsFirstAskedWhenADealIsDue)
{
    DeckRig rig;
    rig.reachability.setOnline(false);
    const QDateTime t0 = rig.clock.now();
    DeckDealer& dealer = rig.started();
    EXPECT_EQ(rig.reachability.asked, 0);  // a start reads no network state
    EXPECT_EQ(dealer.plannedAt(), t0.addSecs(20));
    EXPECT_FALSE(dealer.offlineSince());

    // Due while offline: nothing is sent, the offline spell starts and nothing is planned.
    rig.clock.advance(std::chrono::seconds(20));
    dealer.fire();
    EXPECT_EQ(rig.reachability.asked, 1);
    EXPECT_EQ(dealer.offlineSince(), rig.clock.now());
    EXPECT_FALSE(dealer.plannedAt());
    EXPECT_TRUE(rig.server.requests().isEmpty());

    // Online again: the deal goes out 20 s later.
    rig.clock.advance(std::chrono::seconds(100));
    rig.reachability.setOnline(true);
    EXPECT_FALSE(dealer.offlineSince());
    EXPECT_EQ(dealer.plannedAt(), rig.clock.now().addSecs(20));
    rig.clock.advance(std::chrono::seconds(20));
    rig.reply(DeckRig::general());
    rig.fireAndWait();
    EXPECT_EQ(rig.deckRequests().size(), 1);
}

TEST(DeckSchedule, WithoutAProfileNothingIsSent)
{
    DeckRig rig;
    rig.friends.setMe(std::nullopt);
    DeckDealer& dealer = rig.started();
    rig.clock.advance(std::chrono::minutes(1));
    dealer.fire();
    dealer.tryDeal();
    EXPECT_TRUE(rig.server.requests().isEmpty());
    EXPECT_FALSE(dealer.plannedAt());  // nothing planned until something plans again

    // A profile comes to this computer: the deal that was due goes out.
    rig.friends.setMe(friendstest::profile(QStringLiteral("p1"), QStringLiteral("ana")));
    rig.reply(DeckRig::general());
    emit rig.friends.profileArrived();
    EXPECT_TRUE(testsupport::waitUntil([&] { return !dealer.asking() && rig.deckRequests().size() == 1; }));
}

TEST(DeckSchedule, MissingLinesRefreshOncePerRunOnlyWhenStarted)
{
    DeckRig rig;
    DeckDealer& dealer = rig.make();
    Words& words = rig.words;
    Words::Deck deck = rig.currentDeck();
    deck.pools.insert(QStringLiteral("talk.offline"), Words::Pool{{}, {QStringLiteral("yok")}, {}, {}});
    words.install(deck);
    EXPECT_EQ(words.lines(QStringLiteral("talk.offline"), Language::english).size(), 2);  // built-in lines
    QTest::qWait(0);
    EXPECT_EQ(words.deck()->build, Words::build());  // not started: no refresh

    dealer.start(rig.store);
    ASSERT_TRUE(testsupport::waitUntil([&] { return dealer.plannedAt().has_value(); }));
    QJsonObject reply = DeckRig::general();
    reply.insert(QStringLiteral("pools"), QJsonObject{{QStringLiteral("talk.offline"),
                                                       QJsonObject{{QStringLiteral("en"), QJsonArray()},
                                                                   {QStringLiteral("tr"), QJsonArray()}}}});
    rig.reply(reply);
    for (int i = 0; i < 3; ++i)
        words.lines(QStringLiteral("talk.offline"), Language::english);
    ASSERT_TRUE(testsupport::waitUntil([&] { return rig.deckRequests().size() == 1 && !dealer.asking(); }));
    EXPECT_EQ(rig.deckRequests()[0].value(QStringLiteral("general")), QJsonValue(true));
    words.lines(QStringLiteral("talk.offline"), Language::english);  // still empty: not asked again
    QTest::qWait(50);
    EXPECT_EQ(rig.deckRequests().size(), 1);
}

// The dealer's background work ends with it: destroyed while an app's bucket is being worked out,
// it waits for that work, and the answer reaches nothing afterwards (no deal is asked for).
TEST(DeckDealer, DestroyedWhileHashingWaitsForItAndDeliversNothing)
{
    DeckRig rig;
    std::atomic<bool> entered{false};
    std::atomic<bool> finished{false};
    DeckDealer& dealer = rig.make([&](const QString& id) {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        finished = true;
        return id;
    });
    rig.started();
    rig.useApp(QStringLiteral("slow.app"));
    rig.reply(DeckRig::general());
    dealer.fire();  // a general deal first works out the buckets of the recent apps
    ASSERT_TRUE(testsupport::waitUntil([&] { return entered.load(); }));
    rig.dealer.reset();
    EXPECT_TRUE(finished);
    QTest::qWait(100);
    EXPECT_TRUE(rig.server.requests(QStringLiteral("/v1/deck")).isEmpty());
    EXPECT_FALSE(rig.words.deck());
}

TEST(DeckBuckets, AppsHashToTheirKeysBuckets)
{
    const DeckDealer::AppKey keyOf = AppTalk::keyOf(std::make_shared<const AppTalk>(QList<AppTalk::Entry>{
        {{QStringLiteral("com.apple.safari")}, {}, QStringLiteral("com.apple.safari")},
        {{QStringLiteral("org.mozilla.firefox")}, {}, QStringLiteral("org.mozilla.firefox")}}));
    EXPECT_EQ(Words::bucket(u"com.apple.safari"), 126);
    EXPECT_EQ(Words::bucket(u"com.apple.finder"), 39);
    EXPECT_EQ(Words::bucketOfPool(u"apps.com.apple.safari"), 126);
    EXPECT_EQ(Words::bucketOfPool(u"tips.com.apple.finder"), 39);
    EXPECT_EQ(Words::bucketOfPool(u"nodot"), Words::bucket(u""));
    EXPECT_EQ(DeckDealer::buckets({QStringLiteral("com.apple.safari")}, keyOf), QSet<int>{126});
    // A Linux id takes its alias's bucket; the file manager is not Finder; an unknown app has none.
    EXPECT_EQ(DeckDealer::buckets({QStringLiteral("firefox-esr")}, keyOf),
              QSet<int>{Words::bucket(u"org.mozilla.firefox")});
    EXPECT_EQ(platform::canonicalAppId(u"org.gnome.Nautilus"), QStringLiteral("org.gnome.Nautilus"));
    EXPECT_TRUE(DeckDealer::buckets({QStringLiteral("org.gnome.Nautilus"), QStringLiteral("com.example.unknown")}, keyOf)
                    .isEmpty());
    EXPECT_TRUE(DeckDealer::buckets({QStringLiteral("com.apple.safari")}, {}).isEmpty());  // no app tables: no buckets
}

TEST(DeckBuckets, TheDecksBucketsTakeTheNameFromTheirOwnFunction)
{
    // Off the main thread the deck names apps its own way, never through AppInfo's cache.
    const auto named = [](const QString& id) {
        return id == QLatin1String("org.example.papers") ? QStringLiteral("Papers, Please") : id;
    };
    const auto shipped = std::make_shared<const AppTalk>();
    EXPECT_EQ(DeckDealer::buckets({QStringLiteral("org.example.papers")}, AppTalk::keyOf(shipped, named)),
              QSet<int>{Words::bucket(u"papers-please")});
    EXPECT_EQ(DeckDealer::buckets({QStringLiteral("org.example.papers")}, AppTalk::keyOf(shipped)), QSet<int>{});
    EXPECT_EQ(DeckDealer::buckets({QStringLiteral("com.slack.Slack")}, AppTalk::keyOf(shipped)),
              QSet<int>{Words::bucket(u"com.tinyspeck.slackmacgap")});
}

} // namespace

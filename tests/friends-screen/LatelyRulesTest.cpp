// The lately list's rules headless: the merge of the four lists, the states and texts of an
// exchange, the short age, the hover sound's pace; the stats-seen marks, the order of locked
// notes, and the joined layout's shown friend.
#include "friends-screen/Exchange.h"
#include "friends/FriendsClients.h"
#include "friends/FriendsSamples.h"
#include "friends-screen/JoinedModel.h"
#include "friends-screen/NoteOrder.h"
#include "friends-screen/StatsSeen.h"
#include "friends/RecordSamples.h"
#include "friends/SentRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "platform/fake/FakeSession.h"
#include "platform/fake/FakeUserAccount.h"
#include "support/HeldWallet.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"
#include "ui/Settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());

struct Rig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeClock clock{noon};
    platform::fake::FakeKeychain keychain;
    Translations translations{dir.path()};
    Words words;
    friendstest::StateAlone alone{keychain, defaults, translations, words, clock};
    FriendsState& friends = alone.state;
    InterfaceText texts{defaults, translations, words};

    Rig() { defaults.set(platform::keys::language, QStringLiteral("en")); }
    QList<Exchange> lately(int count = 40) const { return Exchange::lately(friends, count, texts); }
};

friendsrecords::Person person(const QString& id, const QString& nickname, const QString& character = QStringLiteral("razare"))
{
    friendsrecords::Person p;
    p.id = id;
    p.nickname = nickname;
    p.character = character;
    return p;
}

double ref(const QDateTime& at)  // seconds since 2001, as visits and sent entries keep them
{
    return ReferenceDate::seconds(at);
}

double ms(const QDateTime& at)
{
    return double(at.toMSecsSinceEpoch());
}

QStringList ids(const QList<Exchange>& list)
{
    QStringList out;
    for (const Exchange& e : list)
        out.append(e.id);
    return out;
}

TEST(LatelyRules, TheMergeNewestFirstTiesInSourceOrderCutToTheCount)
{
    Rig rig;
    friendsrecords::Person bo = person("bo", "Bo", "indy");
    bo.finds = QList<friendsrecords::Person::Find>{{"move.moonwalk", ms(noon.addSecs(-60))},
                                            {"costume.nothingLikeIt", ms(noon.addSecs(-30))},  // not in the catalogue
                                            {"costume.beanie", ms(noon.addSecs(-300))}};
    rig.friends.setFriends({bo});
    friendsrecords::Visit visit;
    visit.nickname = "Bo";
    visit.character = "razare";
    visit.move = "twirl";
    visit.at = ref(noon.addSecs(-300));
    visit.from = "bo";
    visit.id = "h1";
    friendsrecords::Visit stranger = visit;  // no longer a friend, no id
    stranger.nickname = "Cy";
    stranger.character = "nosuchone";
    stranger.from = "cy";
    stranger.id.reset();
    stranger.at = ref(noon.addSecs(-7200));
    rig.friends.setGuestbook({visit, stranger});
    friendsrecords::Hello hello;
    hello.id = "w1";
    hello.sentAt = ms(noon.addSecs(-300));
    hello.move = "smooch";
    hello.from = bo;
    rig.friends.setWaiting({hello, hello});  // the same hello twice still gives two keys
    friendsrecords::Sent sent;
    sent.to = "bo";
    sent.move = "twirl";
    sent.at = ref(noon.addSecs(-300));
    sent.id = "s1";
    rig.friends.setSentLog({sent});

    const QList<Exchange> all = rig.lately();
    EXPECT_EQ(ids(all), (QStringList{"find-bo-move.moonwalk", "in-h1", "wait-w1", "wait-w1#3", "out-s1",
                                     "find-bo-costume.beanie", "in-1"}));
    EXPECT_EQ(ids(rig.lately(3)), ids(all).mid(0, 3));
    EXPECT_TRUE(rig.lately(0).isEmpty());

    const Exchange& fromStranger = all.last();
    EXPECT_EQ(fromStranger.name, "Cy");
    EXPECT_EQ(fromStranger.character, MascotCharacter::razare);
    EXPECT_TRUE(fromStranger.costumes.isEmpty());
    EXPECT_EQ(fromStranger.visit, stranger);
    EXPECT_EQ(all[2].move, MascotAct::wink);  // a smooch reads as a wink
    EXPECT_EQ(all[0].found, std::optional<Collectible>(MascotAct::moonwalk));
    EXPECT_EQ(all[0].character, MascotCharacter::indy);

    // Keys stay with their entry when the list changes in front of it.
    friendsrecords::Visit newer = visit;
    newer.id = "h0";
    newer.at = ref(noon);
    rig.friends.setGuestbook({newer, visit, stranger});
    EXPECT_EQ(ids(rig.lately()).mid(0, 3), (QStringList{"in-h0", "find-bo-move.moonwalk", "in-h1"}));
}

TEST(LatelyRules, ASentEntrysStateAndWhatItCarries)
{
    Rig rig;
    rig.friends.setFriends({person("bo", "Bo")});
    const QDateTime delivered = noon.addSecs(-600), seen = noon.addSecs(-300);
    struct Case {
        const char* name;
        std::optional<QString> id;
        std::optional<QDateTime> deliveredAt, seenAt;
        Exchange::State state;
        std::optional<QDateTime> stateAt;
        const char* words;
        std::optional<QString> attempt = std::nullopt;
    };
    const Case cases[] = {
        {"seen beats delivered", "s", delivered, seen, Exchange::State::seen, seen, "Seen %1"},
        {"delivered", "s", delivered, {}, Exchange::State::arrived, delivered, "Got to their computer %1 · not seen yet"},
        {"on its way", "s", {}, {}, Exchange::State::onTheWay, {}, "On its way: not on their computer yet"},
        {"unknown", {}, {}, {}, Exchange::State::unknown, {}, nullptr},
        // Asked, and no reply yet: after a crash, or a reply lost on the way.
        {"not known to have gone", {}, {}, {}, Exchange::State::unsettled, {}, "No reply: it may not have gone", "a1"},
        // A receipt settles it all the same.
        {"delivered before its reply came", "s", delivered, {}, Exchange::State::arrived, delivered,
         "Got to their computer %1 · not seen yet", "a1"},
    };
    const Fmt fmt(rig.defaults, rig.translations, rig.words);
    const auto local = [&](const QDateTime& at) { return rig.clock.local(at); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        friendsrecords::Sent sent;
        sent.to = "bo";
        sent.move = "twirl";
        sent.at = ref(noon.addSecs(-900));
        sent.id = c.id;
        sent.attempt = c.attempt;
        sent.deliveredAt = c.deliveredAt ? std::optional(ref(*c.deliveredAt)) : std::nullopt;
        sent.seenAt = c.seenAt ? std::optional(ref(*c.seenAt)) : std::nullopt;
        rig.friends.setSentLog({sent});
        const Exchange e = rig.lately().value(0);
        EXPECT_TRUE(e.mine);
        EXPECT_EQ(e.state, c.state);
        EXPECT_EQ(e.stateAt, c.stateAt);
        const auto progress = e.progress(rig.texts, fmt, local);
        const QString time = c.stateAt ? fmt.time(*c.stateAt) : QString();
        EXPECT_EQ(progress ? std::optional(progress->words) : std::nullopt,
                  c.words ? std::optional(QString::fromUtf8(c.words).arg(time)) : std::nullopt);
    }

    // A gift has no move; a sent entry to someone no longer a friend is still listed.
    friendsrecords::Sent gift;
    gift.to = "gone";
    gift.move = "twirl";
    gift.costume = "beanie";
    gift.note = "gotYouSomething";
    rig.friends.setSentLog({gift});
    const Exchange e = rig.lately().value(0);
    EXPECT_EQ(e.name, "a friend");
    EXPECT_EQ(e.gift, std::optional<Costume>(Costume::beanie));
    EXPECT_FALSE(e.move);
    EXPECT_EQ(e.what(rig.texts, Palette::classic()).size(), 1);  // the gift; its note stays for the card
}

TEST(LatelyRules, RouteBadgeAndWhatLineByKind)
{
    Rig rig;
    Exchange sent;
    sent.mine = true;
    sent.name = "Bo";
    sent.state = Exchange::State::onTheWay;
    sent.move = MascotAct::twirl;
    sent.note = Note::hi;
    Exchange found;
    found.name = "Bo";
    found.found = Collectible(Costume::beanie);
    const Palette& palette = Palette::classic();
    auto texts = [&](const QList<Exchange::RoutePiece>& pieces) {
        QStringList out;
        for (const auto& piece : pieces)
            out.append(piece.text);
        return out;
    };
    EXPECT_EQ(texts(sent.route(rig.texts, palette)), (QStringList{"you", "arrow.right", "Bo"}));
    EXPECT_EQ(texts(found.route(rig.texts, palette)), (QStringList{"Bo", "found"}));
    const auto badge = sent.badge(palette);
    EXPECT_TRUE(badge.dashed);
    EXPECT_FALSE(badge.filled);
    EXPECT_EQ(badge.color, palette.tertiary);
    EXPECT_EQ(found.badge(palette).glyph, "star.fill");
    EXPECT_TRUE(found.badge(palette).filled);
    const auto what = sent.what(rig.texts, palette);
    ASSERT_EQ(what.size(), 2);
    EXPECT_EQ(what[0].icon, "hand.wave.fill");
    EXPECT_EQ(what[1].text, QStringLiteral("\u201C") + Note(Note::hi).englishText() + QStringLiteral("\u201D"));
    EXPECT_FALSE(found.progress(rig.texts, Fmt(rig.defaults, rig.translations, rig.words),
                                [](const QDateTime& at) { return at; }));
}

TEST(LatelyRules, TheShortAge)
{
    const struct {
        qint64 seconds;
        const char* age;
    } cases[] = {
        {30, "now"}, {-120, "now"}, {59 * 60 + 59, "59 min"}, {3600, "1 h"},
        {23 * 3600 + 59 * 60, "23 h"}, {24 * 3600, "1 d"}, {47 * 3600, "1 d"},
    };
    Rig rig;
    for (const auto& c : cases)
        EXPECT_EQ(rig.texts.rendered(exchange::shortAge(noon.addSecs(-c.seconds), noon)), QString::fromUtf8(c.age))
            << c.seconds;
}

TEST(LatelyRules, TheHoverSoundAtMostOnceIn90Milliseconds)
{
    BubbleGate gate;
    int played = 0;
    for (qint64 at = 0; at < 500; at += 50)  // ten rows swept in half a second
        played += gate.pass(1000 + at);
    EXPECT_EQ(played, 5);
    EXPECT_LE(played, 6);
}

TEST(StatsSeenRules, NewsIsNumbersStampedAfterALookMadeBeforeToday)
{
    const QDateTime today9(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
    const QDateTime yesterday18 = today9.addSecs(-15 * 3600), today8 = today9.addSecs(-3600);
    auto shared = [](std::optional<QDateTime> at, bool onlyUncounted = false) {
        friendsrecords::SharedStats s;
        if (onlyUncounted) {
            s.wpmBest = 90;
            s.words = 10;
            s.total = 5;
        } else {
            s.keys = 100;
        }
        if (at)
            s.at = double(at->toMSecsSinceEpoch());
        return s;
    };
    const struct {
        const char* name;
        std::optional<friendsrecords::SharedStats> numbers;
        std::optional<QDateTime> mark;
        QDateTime now;
        bool isNew;
    } cases[] = {
        {"nothing shared", std::nullopt, std::nullopt, today9, false},
        {"only wpmBest, words, total", shared(today9, true), std::nullopt, today9, false},
        {"no time stamp", shared(std::nullopt), std::nullopt, today9, false},
        {"never looked at", shared(today9), std::nullopt, today9, true},
        {"looked yesterday", shared(today9), yesterday18, today9.addSecs(60), true},
        {"looked today", shared(today9), today8, today9.addSecs(60), false},
        {"looked today, after midnight", shared(today9), today8, QDateTime(QDate(2026, 3, 3), QTime(0, 0), QTimeZone::utc()), true},
        {"stamped at the look", shared(yesterday18), yesterday18, today9, false},
        {"older than the look", shared(today8.addSecs(-86400)), today8, today9.addDays(1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        friendsrecords::Person bo = person("bo", "Bo");
        bo.shared = c.numbers;
        if (c.mark) {
            rig.clock.setNow(*c.mark);
            StatsSeen::mark("bo", rig.defaults, rig.clock);
        }
        rig.clock.setNow(c.now);
        EXPECT_EQ(StatsSeen::isNew(bo, rig.defaults, rig.clock), c.isNew);
    }

    // One value that is no number: the whole map reads as empty, and the next look rewrites it.
    Rig rig;
    friendsrecords::Person bo = person("bo", "Bo");
    bo.shared = shared(yesterday18);
    rig.clock.setNow(today9);
    StatsSeen::mark("bo", rig.defaults, rig.clock);
    EXPECT_FALSE(StatsSeen::isNew(bo, rig.defaults, rig.clock));
    QVariantMap spoiled = rig.defaults.get(platform::keys::friendStatsSeen);
    spoiled.insert("cy", "soon");
    rig.defaults.set(platform::keys::friendStatsSeen, spoiled);
    EXPECT_TRUE(StatsSeen::isNew(bo, rig.defaults, rig.clock));
    StatsSeen::mark("da", rig.defaults, rig.clock);
    EXPECT_EQ(rig.defaults.get(platform::keys::friendStatsSeen).keys(), QStringList{"da"});
}

QStringList raw(const QList<Note>& notes)
{
    QStringList out;
    for (const Note note : notes)
        out.append(note.rawValue());
    return out;
}

TEST(NoteOrderRules, LockedNotesCommonestFirstInCatalogueOrder)
{
    const QStringList hello = raw(noteorder::locked(Note::Kind::hello, {}));
    const QStringList gift = raw(noteorder::locked(Note::Kind::gift, {}));
    ASSERT_EQ(hello.size(), 45);
    ASSERT_EQ(gift.size(), 24);
    EXPECT_EQ(hello.mid(0, 3), (QStringList{"brb", "gg", "lol"}));
    EXPECT_EQ(hello.mid(43), (QStringList{"homeScreen", "forgiven"}));
    EXPECT_EQ(gift.mid(0, 2), (QStringList{"onSale", "keepReceipt"}));
    EXPECT_EQ(gift.mid(22), (QStringList{"songs", "wantedYouToHave"}));
    for (const auto& [before, after] : {std::pair("hmph", "ngl"), std::pair("keyboardFirst", "ofAllTheScreens")})
        EXPECT_LT(hello.indexOf(before), hello.indexOf(after)) << before;
    EXPECT_LT(gift.indexOf("wrappedWithLove"), gift.indexOf("exquisiteTaste"));

    const QStringList withTfw = raw(noteorder::locked(Note::Kind::hello, {"note.tfw", "note.hi"}));
    EXPECT_EQ(withTfw.size(), 44);
    EXPECT_EQ(withTfw.mid(withTfw.indexOf("ngl"), 3), (QStringList{"ngl", "logOff", "saveProgress"}));

    QSet<QString> everything;
    for (const Note note : Note::allCases())
        everything.insert("note." + note.rawValue());
    EXPECT_TRUE(noteorder::locked(Note::Kind::hello, everything).isEmpty());
    EXPECT_TRUE(noteorder::locked(Note::Kind::gift, everything).isEmpty());

    EXPECT_EQ(noteorder::startingNote(Note::Kind::gift), std::optional<Note>(Note::gotYouSomething));
    EXPECT_EQ(noteorder::startingNote(Note::Kind::hello), std::nullopt);
}

TEST(JoinedRules, TheLaunchPicksAFriendByTheStartOfTheirNickname)
{
    const QList<friendsrecords::Person> friends{person("1", "Bo"), person("2", "Ayla"), person("3", "ayse")};
    const struct {
        std::optional<QString> prefix;
        QList<friendsrecords::Person> friends;
        std::optional<QString> picked;
    } cases[] = {
        {"ay", friends, "2"}, {"Ay", friends, std::nullopt}, {std::nullopt, friends, std::nullopt},
        {"ay", {}, std::nullopt}, {"", friends, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinedModel::pickedBy(c.friends, c.prefix), c.picked) << c.prefix.value_or("none").toStdString();

    // The picked friend while listed, else the first; a pending request never shows.
    Rig rig;
    rig.friends.setFriends(friends);
    rig.friends.setOutgoing({person("9", "Zed")});
    // The clients over the rig's saved state; no server is set, so none of them reaches one.
    platform::fake::FakeSession session;
    platform::fake::FakeUserAccount account;
    testsupport::HeldWallet heldWallet;
    Inventory& inventory = *heldWallet;
    Settings settings{rig.defaults, account, inventory};
    FriendFinds finds(rig.alone.link, inventory);
    FriendsClients clients(rig.alone.link, rig.friends, finds,
                           {.defaults = rig.defaults, .keychain = rig.keychain, .clock = rig.clock,
                            .translations = rig.translations, .words = rig.words, .session = session,
                            .inventory = inventory, .settings = settings, .appActive = [] { return true; }});
    JoinedModel model(rig.friends, clients.inbox, clients.lists, clients.upkeep, QStringLiteral("ay"));
    EXPECT_EQ(model.shown()->id, "2");
    model.pick("9");
    EXPECT_EQ(model.shown()->id, "1");
    model.pick("3");
    rig.friends.setFriends({friends[0]});
    EXPECT_EQ(model.shown()->id, "1");
    rig.friends.setFriends(friends);  // back in the list: shown again
    EXPECT_EQ(model.shown()->id, "3");
    rig.friends.setFriends({});
    EXPECT_FALSE(model.shown());
}

} // namespace

// A friend's day headless: the tiles their shared numbers make beside the user's own, the words
// estimate, durations and "as of", the bars' lengths, their clock and quiet hours, what went each
// way between the two, and the line under a friend who shows nothing.
#include "activity/KeyStore.h"
#include "friends/FriendsReplies.h"
#include "friends/FriendsSamples.h"
#include "friends-screen/FriendDaySides.h"
#include "friends-screen/FriendDayTiles.h"
#include "friends-screen/FriendHoursCard.h"
#include "friends/SentRecord.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/ReferenceDate.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeKeychain.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using friendsrecords::Person;
using friendsrecords::SharedStats;

// Monday noon, UTC.
const QDateTime monday(QDate(2026, 3, 2), QTime(12, 0), QTimeZone::utc());

struct DayRig {
    QTemporaryDir dir;
    platform::Defaults defaults;
    platform::fake::FakeClock clock{monday};
    Translations translations{dir.path()};
    Words words;
    InterfaceText texts{defaults, translations, words};
    KeyStore store{dir.filePath(QStringLiteral("days.json")), clock};

    DayRig() { defaults.set(platform::keys::language, QStringLiteral("en")); }
    // The user's own presses, now.
    void press(int times)
    {
        for (int i = 0; i < times; ++i)
            store.record({KeyMonitor::Press{clock.now().toMSecsSinceEpoch(), 0, 0, false}}, clock.now());
        store.publishPending();
    }
    QList<friendday::Tile> tiles(const SharedStats& shared, bool withStore = true, qint64 found = 7)
    {
        return friendday::tiles(shared, {withStore ? &store : nullptr, found}, clock, texts);
    }
};

double msOf(const QDateTime& at)
{
    return double(at.toMSecsSinceEpoch());
}

SharedStats fullDay(std::optional<QDateTime> at)
{
    SharedStats s;
    s.keys = 1200;
    s.words = 150;
    s.active = 5400;
    s.streak = 3;
    s.week = 12345;
    s.peak = 90;
    s.wpm = 61;
    s.wpmUsual = 55;
    s.wpmTop = 92;
    s.app = QStringLiteral("Text Editor");
    s.found = 3;
    s.total = 40;
    if (at)
        s.at = msOf(*at);
    return s;
}

QStringList tileIds(const QList<friendday::Tile>& tiles, bool comparedOnly = false)
{
    QStringList out;
    for (const auto& tile : tiles) {
        // The three parts of the user's side come together or not at all.
        EXPECT_EQ(tile.theirs.has_value(), tile.yours.has_value()) << tile.id.toStdString();
        EXPECT_EQ(tile.theirs.has_value(), tile.yoursText.has_value()) << tile.id.toStdString();
        if (!comparedOnly || tile.yours)
            out.append(tile.id);
    }
    return out;
}

} // namespace

TEST(FriendDayTiles, OnlyNumbersOfTheSameDayAreComparedWithTheUsersOwn)
{
    SharedStats usual;  // a usual speed and a record, no speed today
    usual.wpmUsual = 55;
    usual.wpmTop = 92;
    usual.at = msOf(monday);
    SharedStats partial;  // found without total, the record alone, the best speed alone
    partial.found = 3;
    partial.wpmTop = 92;
    partial.wpmBest = 70;
    SharedStats appOnly;
    appOnly.app = QStringLiteral("Firefox");
    const QStringList all{"keys", "active", "streak", "week", "peak", "wpm", "app", "found"};
    const struct {
        const char* name;
        SharedStats shared;
        bool store;
        QStringList tiles;
        QStringList compared;
    } cases[] = {
        {"taken half a minute ago", fullDay(monday.addSecs(-30)), true, all,
         {"keys", "active", "streak", "week", "peak", "found"}},
        {"taken yesterday evening", fullDay(monday.addSecs(-13 * 3600)), true, all, {"streak", "found"}},
        {"never stamped", fullDay(std::nullopt), true, all, {"streak", "found"}},
        {"stamped tomorrow (their clock runs ahead)", fullDay(monday.addDays(1)), true, all, {"streak", "found"}},
        {"the app's model is gone", fullDay(monday), false, all, {"found"}},
        {"only a usual speed", usual, true, {"wpm"}, {}},
        {"found without a total, a record, a best", partial, true, {}, {}},
        {"only the app", appOnly, true, {"app"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DayRig rig;
        rig.press(5);
        const auto tiles = rig.tiles(c.shared, c.store);
        EXPECT_EQ(tileIds(tiles), c.tiles);
        EXPECT_EQ(tileIds(tiles, true), c.compared);
    }
}

TEST(FriendDayTiles, EachTileSaysTheirFigureAndTheUsersInWords)
{
    DayRig rig;
    rig.press(5);
    const auto tiles = rig.tiles(fullDay(monday.addSecs(-30)));
    ASSERT_EQ(tiles.size(), 8);
    const struct {
        const char* icon;
        const char* title;
        const char* value;
        std::optional<QString> yoursText;
    } want[] = {
        {"keyboard", "Keys today", "1,200", "5"},
        {"clock", "At the computer", "1.5 h", "0 min"},
        {"flame.fill", "Streak", "3 days", "1 days"},
        {"calendar", "This week", "12.3K", "5"},
        {"bolt.fill", "Fastest minute", "90/min", "5/min"},
        {"speedometer", "Typing · record 92", "61", std::nullopt},
        {"macwindow", "In most today", "text editor", std::nullopt},
        {"star.circle.fill", "Found", "3/40", "7/40"},
    };
    for (int i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(tiles[i].id.toStdString());
        EXPECT_EQ(tiles[i].icon, QString::fromLatin1(want[i].icon));
        EXPECT_EQ(tiles[i].title, QString::fromUtf8(want[i].title));
        EXPECT_EQ(tiles[i].value, QString::fromUtf8(want[i].value));
        EXPECT_EQ(tiles[i].yoursText, want[i].yoursText);
        EXPECT_EQ(tiles[i].unit.has_value(), tiles[i].id == "wpm");
        EXPECT_EQ(tiles[i].more.has_value(), tiles[i].id == "keys");
    }
    EXPECT_EQ(tiles[0].theirs, 1200.0);
    EXPECT_EQ(tiles[0].yours, 5.0);
    EXPECT_EQ(tiles[5].unit, QStringLiteral("wpm"));
    EXPECT_EQ(tiles[0].more, friendday::wordsSaid(1200, 150, rig.texts));

    // Turkish letters are lower-cased by the Turkish rules, any other name by the English ones.
    SharedStats turkish;
    turkish.app = QStringLiteral("İŞLER IŞIK");
    EXPECT_EQ(rig.tiles(turkish)[0].value, QStringLiteral("işler ışık"));
    turkish.app = QStringLiteral("INBOX");
    EXPECT_EQ(rig.tiles(turkish)[0].value, QStringLiteral("inbox"));
}

TEST(FriendDayTiles, AnotherAppsFarOffNumbersNeitherOverflowNorCrash)
{
    DayRig rig;
    const qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
    for (const double at : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        SharedStats s = fullDay(std::nullopt);
        s.keys = most;
        s.words = least;
        s.active = least;
        s.week = most;
        s.streak = least;
        s.at = at;
        const auto tiles = rig.tiles(s);
        ASSERT_EQ(tiles.size(), 8);
        EXPECT_EQ(friendday::takenAt(s)->isValid(), true);
        EXPECT_EQ(tiles[0].more, friendday::wordsSaid(most, least, rig.texts));
        EXPECT_TRUE(tiles[0].more->startsWith(QStringLiteral("≈ 0 words")));
    }
    EXPECT_EQ(friendday::hours(least, rig.texts), QStringLiteral("%1 min").arg(least / 60));
    EXPECT_TRUE(friendday::wordsSaid(most, std::nullopt, rig.texts).contains(QStringLiteral(" novels")));
}

TEST(FriendDayTexts, TheWordsEstimateInPagesAndNovels)
{
    const QString guessed = QStringLiteral("\nguessed from the keys, about six to a word. what was typed is never known: only how many keys.");
    const QString counted = QStringLiteral("\ncounted from the spaces and returns pressed, about a word each. what was typed is never known: only how many keys.");
    const struct {
        qint64 keys;
        std::optional<qint64> words;
        QString text;
    } cases[] = {
        {0, std::nullopt, "≈ 0 words · under a page · about 1/100,000 of a novel" + guessed},
        {1799, std::nullopt, "≈ 299 words · under a page · about 1/301 of a novel" + guessed},
        {0, 1, "≈ 1 words · under a page · about 1/90,000 of a novel" + counted},
        {0, 300, "≈ 300 words · about 1 pages · about 1/300 of a novel" + counted},
        {0, 449, "≈ 449 words · about 1 pages · about 1/200 of a novel" + counted},
        {0, 45000, "≈ 45,000 words · about 150 pages · about 1/2 of a novel" + counted},
        {0, 89999, "≈ 89,999 words · about 300 pages · about 1/2 of a novel" + counted},
        {0, 90000, "≈ 90,000 words · about 300 pages · 1.0 novels" + counted},
        {810000, 135000, "≈ 135,000 words · about 450 pages · 1.5 novels" + counted},
    };
    DayRig rig;
    for (const auto& c : cases)
        EXPECT_EQ(friendday::wordsSaid(c.keys, c.words, rig.texts), c.text) << c.keys << " " << c.words.value_or(-1);
}

TEST(FriendDayTexts, DurationsAndWhenTheNumbersWereTaken)
{
    DayRig rig;
    for (const auto& [seconds, text] : {std::pair<qint64, const char*>{59, "0 min"}, {3599, "59 min"}, {3600, "1.0 h"},
                                        {5400, "1.5 h"}})
        EXPECT_EQ(friendday::hours(seconds, rig.texts), QString::fromLatin1(text)) << seconds;

    const struct {
        const char* name;
        QDateTime at;
        const char* text;
    } cases[] = {
        {"half a minute ago", monday.addSecs(-30), "as of 11:59\u202FAM"},
        {"just after midnight", QDateTime(QDate(2026, 3, 2), QTime(0, 1), QTimeZone::utc()), "as of 12:01\u202FAM"},
        {"yesterday evening", monday.addSecs(-18 * 3600), "yesterday, 6:00\u202FPM"},
        {"three days ago", monday.addDays(-3), "3 days ago"},
        {"tomorrow on a clock running ahead", monday.addDays(1), "just now"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(friendday::asOf(c.at, rig.clock, rig.texts), QString::fromUtf8(c.text)) << c.name;

    // A locale with a decimal comma and a 24-hour clock.
    rig.defaults.set(platform::keys::language, QStringLiteral("de"));
    EXPECT_EQ(friendday::hours(5400, rig.texts), QStringLiteral("1,5 h"));
    EXPECT_TRUE(friendday::asOf(monday.addSecs(-30), rig.clock, rig.texts).contains(QStringLiteral("11:59")));
}

TEST(FriendDayTiles, TheBarsSetBothAgainstTheLargerOrAgainstOne)
{
    const struct {
        std::optional<double> theirs, yours;
        std::optional<friendday::Bars> bars;
    } cases[] = {
        {0, 0, friendday::Bars{0, 0}},
        {0.4, 0.2, friendday::Bars{0.4, 0.2}},
        {0, 5000, friendday::Bars{0, 1}},
        {1200, 800, friendday::Bars{1, 800.0 / 1200.0}},
        {-50, 10, friendday::Bars{0, 1}},
        {1200, std::nullopt, std::nullopt},
        {std::nullopt, 3, std::nullopt},
    };
    for (const auto& c : cases) {
        friendday::Tile tile;
        tile.theirs = c.theirs;
        tile.yours = c.yours;
        EXPECT_EQ(friendday::bars(tile), c.bars) << c.theirs.value_or(-1) << " / " << c.yours.value_or(-1);
    }
}

TEST(FriendHoursCard, TheCardOnTheirClockAndTheQuietTestOnThisOne)
{
    const auto at = [](int h, int m) { return QDateTime(QDate(2026, 3, 2), QTime(h, m), QTimeZone::utc()); };
    const auto friendWith = [](std::optional<qint64> start, std::optional<qint64> end, std::optional<qint64> apart) {
        Person p;
        p.id = QStringLiteral("bo");
        p.nickname = QStringLiteral("Bo");
        p.quietStart = start;
        p.quietEnd = end;
        p.apart = apart;
        return p;
    };
    const QString around = QStringLiteral("Around"), theirs = QStringLiteral("Around, their time");
    const struct {
        const char* name;
        Person person;
        QDateTime now;
        friendhours::Card card;
    } cases[] = {
        {"22:00 to 07:00 at 23:30", friendWith(1320, 420, std::nullopt), at(23, 30),
         {1320, 420, 1410, true, around, "07:00–22:00", "quiet now"}},
        {"at 06:59", friendWith(1320, 420, 0), at(6, 59), {1320, 420, 419, true, around, "07:00–22:00", "quiet now"}},
        {"at 07:00 sharp", friendWith(1320, 420, 0), at(7, 0), {1320, 420, 420, false, around, "07:00–22:00", "about now"}},
        {"at 21:59", friendWith(1320, 420, 0), at(21, 59), {1320, 420, 1319, false, around, "07:00–22:00", "about now"}},
        {"at 22:00 sharp", friendWith(1320, 420, 0), at(22, 0), {1320, 420, 1320, true, around, "07:00–22:00", "quiet now"}},
        {"an hour ahead", friendWith(1320, 420, 60), at(23, 30),
         {1380, 480, 30, true, theirs, "08:00–23:00", "quiet · 12:30\u202FAM"}},
        {"an hour and a half behind", friendWith(30, 420, -90), at(12, 0),
         {1380, 330, 630, false, theirs, "05:30–23:00", "about · 10:30\u202FAM"}},
        {"no quiet hours", friendWith(0, 0, std::nullopt), at(3, 0), {0, 0, 180, false, around, "any time", "about now"}},
        {"half a day ahead, far past a day", friendWith(1320, 420, 720 + 1440 * 1000), at(23, 30),
         {600, 1140, 690, true, theirs, "19:00–10:00", "quiet · 11:30\u202FAM"}},
    };
    DayRig rig;
    for (const auto& c : cases)
        EXPECT_EQ(friendhours::card(c.person, c.now, rig.texts), c.card) << c.name;

    // Either end missing: no card at all.
    EXPECT_FALSE(friendhours::card(friendWith(1320, std::nullopt, 0), at(1, 0), rig.texts));
    EXPECT_FALSE(friendhours::card(friendWith(std::nullopt, 420, 0), at(1, 0), rig.texts));
    // A shift past the 64-bit range's ends still lands on a minute of the day.
    const auto far = friendhours::card(friendWith(1320, 420, std::numeric_limits<qint64>::min()), at(1, 0), rig.texts);
    ASSERT_TRUE(far);
    EXPECT_GE(far->now, 0);
    EXPECT_LT(far->now, 1440);
}

TEST(FriendHoursCard, TheExplanationNamesBothClocksOnlyBesideQuietHours)
{
    DayRig rig;
    Person bo;
    bo.nickname = QStringLiteral("Bo");
    bo.quietStart = 1320;
    bo.quietEnd = 420;
    bo.apart = 60;
    const QDateTime late(QDate(2026, 3, 2), QTime(23, 30), QTimeZone::utc());
    auto x = friendhours::explanation(bo, late, rig.texts);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->label, QStringLiteral("Quiet hours 23:00–08:00"));
    EXPECT_EQ(x->symbol, QStringLiteral("moon.fill"));
    EXPECT_EQ(x->sending, QStringLiteral("Anything you send then doesn't go straight away: it waits on the way and "
                                         "gets there on its own as they end."));
    EXPECT_EQ(x->seeing, QStringLiteral("If Bo's at the computer, they see it straight away; if not, your mascot "
                                        "turns up the moment they're back."));
    EXPECT_EQ(x->clock, QStringLiteral("The ring and its hours are on their clock: it's 12:30\u202FAM there now. On "
                                       "yours, quiet 22:00–07:00."));

    bo.apart = std::nullopt;
    EXPECT_EQ(friendhours::explanation(bo, late, rig.texts)->clock, std::nullopt);

    // Apart, but no quiet hours: no span to name on either clock.
    bo.apart = 60;
    bo.quietStart = bo.quietEnd = 600;
    x = friendhours::explanation(bo, late, rig.texts);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->label, QStringLiteral("No quiet hours"));
    EXPECT_EQ(x->symbol, QStringLiteral("sun.max.fill"));
    EXPECT_EQ(x->sending, QStringLiteral("Anything you send gets there straight away."));
    EXPECT_EQ(x->clock, std::nullopt);
}

TEST(FriendDaySides, WhatWentEachWayAndTheLineUnderNothingShown)
{
    DayRig rig;
    platform::fake::FakeKeychain keychain;
    friendstest::StateAlone alone{keychain, rig.defaults, rig.translations, rig.words, rig.clock};
    FriendsState& friends = alone.state;
    const double t = ReferenceDate::seconds(monday);
    auto sent = [](const char* to, double at, bool gift) {
        friendsrecords::Sent s;
        s.to = QString::fromLatin1(to);
        s.move = QStringLiteral("wink");
        s.at = at;
        if (gift)
            s.costume = QStringLiteral("crown");
        return s;
    };
    auto visit = [](const char* from, double at, bool gift) {
        friendsrecords::Visit v;
        v.from = QString::fromLatin1(from);
        v.at = at;
        v.id = QStringLiteral("v%1").arg(at);
        if (gift)
            v.costume = QStringLiteral("crown");
        return v;
    };
    friends.setSentLog({sent("bo", t, false), sent("ca", t - 10, true), sent("bo", t - 20, true), sent("bo", t - 30, false)});
    friends.setGuestbook({visit("ca", t - 5, false), visit("bo", t - 50, true)});

    using exchanges::Figures;
    EXPECT_EQ(frienddaysides::between(friends, "bo").mine, (Figures{2, 1, monday}));
    EXPECT_EQ(frienddaysides::between(friends, "bo").theirs, (Figures{0, 1, monday.addSecs(-50)}));
    EXPECT_EQ(frienddaysides::between(friends, "da").theirs, (Figures{0, 0, std::nullopt}));
    EXPECT_EQ(frienddaysides::lastVisit(friends, "bo")->id, QStringLiteral("v%1").arg(t - 50));
    EXPECT_FALSE(frienddaysides::lastVisit(friends, "da"));

    // Never chosen means everything; an empty choice means nothing.
    const QString theirs = QStringLiteral("Whatever they choose to show turns up here.");
    EXPECT_EQ(frienddaysides::nothingShownLine(rig.defaults, rig.texts), theirs);
    rig.defaults.set(platform::keys::friendsSee, QString());
    EXPECT_EQ(frienddaysides::nothingShownLine(rig.defaults, rig.texts),
              QStringLiteral("Nor do you: the eye on your card picks what your friends see."));
    rig.defaults.set(platform::keys::friendsSee, QStringLiteral("streak"));
    EXPECT_EQ(frienddaysides::nothingShownLine(rig.defaults, rig.texts), theirs);

    // The lists are asked for at most once a minute, whichever friend's tab opens.
    frienddaysides::RefreshGate gate;
    EXPECT_TRUE(gate.ask(monday));
    EXPECT_FALSE(gate.ask(monday.addSecs(60)));
    EXPECT_TRUE(gate.ask(monday.addSecs(61)));
    EXPECT_FALSE(gate.ask(monday.addSecs(62)));
}

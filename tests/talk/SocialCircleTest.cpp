// The lines about the circle: who shares, how long friendships last, the server's rules and the
// user who left. For given circles, which cases open.
#include <gtest/gtest.h>

#include "SocialRig.h"

#include "economy/Inventory.h"
#include "economy/WalletRecords.h"

#include <limits>

using namespace std::chrono_literals;

namespace socialcircletest {

struct CircleLines : ::testing::Test, socialtest::SocialRig {
    SocialTalk::Gathered fresh() { return SocialTalk::Gathered(talk.mascot(), words); }
    static QStringList keysOf(const QList<SocialTalk::Case>& cases) { return socialtest::caseKeys(cases); }
    // A friend of `days` calendar days, who shares `keys` when given.
    SocialTalk::Friend pal(const char* nickname, std::optional<int> days, std::optional<qint64> keys = {}) const
    {
        SocialTalk::Friend one{QString::fromUtf8(nickname)};
        if (days)
            one.since = double(clock.now().addDays(-*days).toMSecsSinceEpoch());
        if (keys) {
            SocialTalk::Shared shared;
            shared.keys = keys;
            one.shared = shared;
        }
        return one;
    }
    SocialTalk::Circle joined(QList<SocialTalk::Friend> friends, QSet<QString> shown) const
    {
        SocialTalk::Circle circle;
        circle.joined = true;
        circle.friends = friends.size();
        circle.friendList = std::move(friends);
        circle.shown = std::move(shown);
        return circle;
    }
    QList<SocialTalk::Case> sharing(const SocialTalk::Circle& circle, const SocialTalk::Mine& mine = {})
    {
        SocialTalk::Gathered gathered = fresh();
        talk.sharing(gathered, circle, mine, clock.now());
        return gathered.cases;
    }
};

const QSet<QString> everyKind{"keys", "active", "streak", "week", "peak", "speed", "app", "collection", "online", "coins"};

TEST_F(CircleLines, WhoSharesAndWhatTheUserShows)
{
    // Not joined, or no friend: nothing, and the hiding is not noted.
    SocialTalk::Circle away = joined({pal("ayla", 3)}, {});
    away.joined = false;
    EXPECT_TRUE(sharing(away).isEmpty());
    EXPECT_TRUE(sharing(joined({}, {})).isEmpty());
    EXPECT_EQ(talk.saved().hidingSince, std::nullopt);

    struct Row {
        QList<SocialTalk::Friend> friends;
        QSet<QString> shown;
        QStringList keys;
    };
    const QList<Row> rows{
        {{pal("ayla", 3)}, everyKind, {"theyHide", "youShowAll", "aloneOnStage"}},
        {{pal("ayla", 1), pal("bora", std::nullopt)}, everyKind, {"youShowAll", "aloneOnStage"}},
        {{pal("ayla", 3), pal("bora", 5)}, everyKind, {"theyHide", "theyHide", "youShowAll", "aloneOnStage"}},
        {{pal("ayla", 0, 10)}, everyKind, {"youShowAll"}},
        {{pal("ayla", 0, 10)}, {"streak"}, {"youShowSome"}},
        {{pal("ayla", 0)}, {"week"}, {"youShowSome", "aloneOnStage"}},
        {{pal("ayla", 0, 10)}, {}, {"youHide"}},
        {{pal("ayla", 0)}, {}, {"youHide", "nobodyShows"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(keysOf(sharing(joined(row.friends, row.shown))), row.keys) << row.keys.join(' ').toStdString();
}

TEST_F(CircleLines, TheLinesOfWhatTheUserShows)
{
    const auto lines = [this](QSet<QString> shown, bool counted, std::optional<QString> app) {
        defaults.set(platform::keys::tracksApps, counted);
        SocialTalk::Mine mine;
        mine.app = std::move(app);
        return sharing(joined({pal("ayla", 0, 10)}, std::move(shown)), mine).value(0).lines.size();
    };
    EXPECT_EQ(lines({"streak"}, true, {}), 1);
    EXPECT_EQ(lines({"keys", "streak"}, true, {}), 1);
    EXPECT_EQ(lines({"active"}, true, {}), 1);
    EXPECT_EQ(lines({"app"}, false, QStringLiteral("gimp")), 1);
    EXPECT_EQ(lines({"app"}, true, QStringLiteral("gimp")), 1);
    EXPECT_EQ(lines({"app"}, true, std::nullopt), 0);
    EXPECT_EQ(lines({"keys", "collection"}, true, {}), 2);

    // Alone on stage with one number: "1 number".
    const auto alone = sharing(joined({pal("ayla", 0)}, {"streak"}));
    EXPECT_TRUE(alone.last().lines.first().endsWith(QStringLiteral("1 number")));
    // Nothing shown while a friend shows only a speed: that friend's line, with no numbers counted.
    SocialTalk::Friend fast = pal("bora", 0);
    SocialTalk::Shared speed;
    speed.wpm = 80;
    fast.shared = speed;
    const auto hidden = sharing(joined({fast}, {}));
    ASSERT_EQ(keysOf(hidden), QStringList{"youHide"});
    EXPECT_TRUE(hidden[0].lines.last().contains(QStringLiteral("0 numbers")));
}

TEST_F(CircleLines, HidingForTwoWeeks)
{
    const SocialTalk::Circle hiding = joined({pal("ayla", std::nullopt)}, {});
    sharing(hiding);
    clock.advance(std::chrono::hours(24 * 13));
    EXPECT_EQ(keysOf(sharing(hiding)), (QStringList{"youHide", "nobodyShows"}));
    clock.advance(24h);
    const auto cases = sharing(hiding);
    ASSERT_EQ(keysOf(cases), (QStringList{"youHide", "nobodyShows", "youHideLong"}));
    EXPECT_EQ(cases.last().weight, 1.5);
    // Showing something again forgets the hiding.
    sharing(joined({pal("ayla", 0)}, {"keys"}));
    EXPECT_EQ(talk.saved().hidingSince, std::nullopt);
}

TEST_F(CircleLines, AgesOfFriendships)
{
    const auto ages = [this](QList<std::optional<int>> days) {
        QList<SocialTalk::Friend> friends;
        for (const auto& d : days)
            friends.append(pal("ayla", d));
        SocialTalk::Gathered gathered = fresh();
        talk.age(gathered, friends, clock.now());
        return gathered.cases;
    };
    struct Row {
        QList<std::optional<int>> days;
        QStringList keys;
    };
    const QList<Row> rows{
        {{0}, {"age.today"}},
        {{1}, {"age.new"}},
        {{3}, {"age.new"}},
        {{4}, {}},
        {{7}, {"age.week"}},
        {{30, 30}, {"age.month", "age.month"}},
        {{100}, {"age.hundred"}},
        {{365}, {"age.year"}},
        {{8}, {}},
        {{366}, {}},
        {{-2, 60}, {"age.oldest"}},
        {{59, 12}, {}},
        {{std::nullopt}, {}},
        {{std::nullopt, 400}, {}},
        {{730, 0}, {"age.today", "age.oldest"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(keysOf(ages(row.days)), row.keys) << row.keys.join(' ').toStdString();

    EXPECT_EQ(ages({0}).first().weight, 2.0);
    EXPECT_EQ(ages({7}).first().weight, 3.0);
    EXPECT_TRUE(ages({1}).first().lines.last().startsWith(QStringLiteral("friends line 8afe: 1 day")));
    EXPECT_TRUE(ages({2}).first().lines.last().startsWith(QStringLiteral("friends line 8afe: 2 days")));
    // Of two at the same age the first in the list is the oldest.
    QList<SocialTalk::Friend> two{pal("ayla", 60), pal("bora", 60)};
    SocialTalk::Gathered gathered = fresh();
    talk.age(gathered, two, clock.now());
    EXPECT_TRUE(gathered.cases.last().lines.first().contains(QStringLiteral("ayla")));
}

struct ServerRow {
    std::function<void(SocialTalk::Mine&)> set;
    QStringList keys;
};

TEST_F(CircleLines, TheServersRules)
{
    const auto server = [this](const SocialTalk::Circle& circle, const SocialTalk::Mine& mine) {
        SocialTalk::Gathered gathered = fresh();
        talk.server(gathered, circle, mine, history, clock.now());
        return gathered.cases;
    };
    SocialTalk::Circle alone;
    EXPECT_TRUE(server(alone, {}).isEmpty());  // a wallet this computer keeps: no server rules
    inventory.apply(Inventory::Wallet{});
    ASSERT_TRUE(inventory.serverBacked());

    const QStringList always{"rules.hours", "rules.wheel", "rules.darts"};
    const QList<ServerRow> rows{
        {[](SocialTalk::Mine& m) { m.topHour = 19999; }, always},
        {[](SocialTalk::Mine& m) { m.topHour = 20000; }, {"rules.hours", "rules.hourCap", "rules.wheel", "rules.darts"}},
        {[](SocialTalk::Mine& m) { m.clicks = 399; }, always},
        {[](SocialTalk::Mine& m) { m.clicks = 400; }, {"rules.hours", "rules.clicks", "rules.wheel", "rules.darts"}},
        {[](SocialTalk::Mine& m) { m.clicks = 1999; }, {"rules.hours", "rules.clicks", "rules.wheel", "rules.darts"}},
        {[](SocialTalk::Mine& m) { m.clicks = 2000; },
         {"rules.hours", "rules.clicksCapped", "rules.wheel", "rules.darts"}},
    };
    for (const ServerRow& row : rows) {
        SocialTalk::Mine mine;
        row.set(mine);
        EXPECT_EQ(keysOf(server(alone, mine)), row.keys) << row.keys.join(' ').toStdString();
    }
    const auto caseOf = [&](const SocialTalk::Circle& circle, const SocialTalk::Mine& mine, const char* key) {
        for (const SocialTalk::Case& one : server(circle, mine))
            if (one.key == QLatin1StringView(key))
                return one;
        return SocialTalk::Case{};
    };
    const auto clicks = [&](qint64 c) {
        SocialTalk::Mine mine;
        mine.clicks = c;
        return mine;
    };
    EXPECT_TRUE(caseOf(alone, clicks(400), "rules.clicks").lines.first().endsWith(QStringLiteral("400 10")));
    EXPECT_TRUE(caseOf(alone, clicks(1999), "rules.clicks").lines.first().endsWith(QStringLiteral("1,999 49")));
    EXPECT_EQ(caseOf(alone, clicks(2000), "rules.clicksCapped").lines.size(), 2);
    const auto capped = caseOf(alone, clicks(2010), "rules.clicksCapped").lines;
    ASSERT_EQ(capped.size(), 3);
    EXPECT_TRUE(capped[1].endsWith(QStringLiteral(": 10")));

    const auto points = [&](qint64 p) {
        SocialTalk::Mine mine;
        mine.points = p;
        return mine;
    };
    EXPECT_EQ(caseOf(alone, points(149), "rules.wheel").lines.size(), 4);
    EXPECT_EQ(caseOf(alone, points(150), "rules.wheel").lines.size(), 5);

    // Joined with friends: the hello rules and their wording by points.
    SocialTalk::Circle circle;
    circle.joined = true;
    circle.friendList = {pal("ayla", 3)};
    EXPECT_EQ(keysOf(server(circle, {})), (QStringList{"rules.hours", "rules.wheel", "rules.darts", "rules.hello",
                                                      "rules.limits", "rules.gifts", "rules.place"}));
    const QList<std::pair<qint64, QString>> hellos{
        {0, "2ea8: 0 points"},          {1, "2ea8: 1 point"},   {9, "2ea8: 9 points"},
        {10, "e658: 10 1 hello"},       {19, "e658: 19 1 hello"}, {20, "e658: 20 2 hellos"},
        {155, "e658: 155 15 hellos"},
    };
    for (const auto& [p, line] : hellos)
        EXPECT_EQ(caseOf(circle, points(p), "rules.hello").lines.first(), QStringLiteral("friends line ") + line) << p;
    // Visits received without a friend left: only the caught rules.
    circle.friendList.clear();
    circle.visited = true;
    EXPECT_EQ(keysOf(server(circle, {})), (QStringList{"rules.hours", "rules.wheel", "rules.darts", "rules.caught"}));
}

TEST_F(CircleLines, FlaggedDaysForThreeDays)
{
    inventory.apply(Inventory::Wallet{});
    const auto flagged = [this] {
        SocialTalk::Gathered gathered = fresh();
        talk.server(gathered, {}, {}, history, clock.now());
        return gathered.cases.first();
    };
    talk.noteFlagged(1);
    EXPECT_EQ(flagged().key, "flagged");
    EXPECT_EQ(flagged().weight, 4.0);
    EXPECT_EQ(flagged().lines.size(), 6);  // the single day and the five rules
    talk.noteFlagged(2);
    EXPECT_TRUE(flagged().lines.first().endsWith(QStringLiteral(": 2")));

    // The busiest hour of the last days: 40,000 presses say nothing, 40,001 two lines.
    KeyMonitor::Press press;
    press.date = clock.now().toMSecsSinceEpoch();
    const std::vector<KeyMonitor::Press> presses(40000, press);
    store.record(presses, clock.now());
    EXPECT_EQ(flagged().lines.size(), 6);
    store.record({press}, clock.now());
    EXPECT_EQ(flagged().lines.size(), 8);

    clock.advance(std::chrono::seconds(259199));
    EXPECT_EQ(flagged().key, "flagged");
    clock.advance(1s);
    EXPECT_EQ(flagged().key, "rules.hours");
}

TEST_F(CircleLines, TheUserWhoLeft)
{
    circle.left = true;
    inventory.setPoints(1);
    const QList<SocialTalk::Case> cases = talk.gather(history, Talk::Tone::fresh, clock.now());
    ASSERT_EQ(cases.first().key, "left");
    EXPECT_EQ(cases.first().family, SocialTalk::Family::left);
    ASSERT_EQ(cases.first().lines.size(), 5);
    EXPECT_TRUE(cases.first().lines[3].endsWith(QStringLiteral("1 point")));
}

TEST_F(CircleLines, OddNumbersNeverFail)
{
    inventory.apply(Inventory::Wallet{});
    const qint64 extremes[] = {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), -1};
    for (const qint64 n : extremes) {
        SocialTalk::Mine mine;
        mine.keys = mine.active = mine.week = mine.peak = mine.streak = mine.clicks = mine.topHour = mine.points = n;
        mine.found = mine.total = n;
        SocialTalk::Shared shared;
        shared.keys = shared.active = shared.streak = shared.week = shared.peak = shared.found = shared.total = n;
        shared.app = QStringLiteral("Xcode");
        shared.at = double(n);
        SocialTalk::Friend one{QStringLiteral("ayla"), shared};
        one.since = double(n);
        SocialTalk::Circle circle = joined({one, one}, {});
        circle.visited = true;
        SocialTalk::Gathered gathered = fresh();
        talk.stats(gathered, circle.friendList, mine, clock.now());
        talk.sharing(gathered, circle, mine, clock.now());
        talk.age(gathered, circle.friendList, clock.now());
        talk.server(gathered, circle, mine, history, clock.now());
        talk.left(gathered, mine);
        talk.noteFlagged(n);
        EXPECT_FALSE(gathered.cases.isEmpty());
    }
}

TEST_F(CircleLines, TheCircleNow)
{
    const auto around = [this](const SocialTalk::Circle& circle, Talk::Tone tone = Talk::Tone::fresh) {
        SocialTalk::Gathered gathered = fresh();
        talk.around(gathered, circle, tone, clock.now());
        return gathered.cases;
    };
    SocialTalk::Circle circle;
    EXPECT_TRUE(around(circle).isEmpty());  // no own profile
    circle.code = QStringLiteral("ABCDEFGHI");
    circle.nickname = QStringLiteral("Ana");
    circle.left = true;
    EXPECT_TRUE(around(circle).isEmpty());
    circle.left = false;
    const QList<SocialTalk::Case> alone = around(circle);
    ASSERT_EQ(keysOf(alone), (QStringList{"friends.none", "name.own", "page"}));
    EXPECT_TRUE(alone[0].lines.first().endsWith(QStringLiteral("abc-ghi")) || alone[0].lines.first().endsWith("ABC-GHI"));
    EXPECT_EQ(alone[2].lines.size(), 2);

    // A friend of the same (unknown, so the first) character, wearing costumes, in quiet hours.
    SocialTalk::Friend ayla{QStringLiteral("Ayla")};
    ayla.character = QStringLiteral("nobody");
    ayla.outfit = {Costume::topHat, Costume::scarf, Costume::monocle};
    ayla.quietEnds = clock.now().addSecs(3600);
    circle.friendList = {ayla};
    EXPECT_EQ(keysOf(around(circle)), (QStringList{"same.character", "their.outfit", "their.quiet", "friends.one",
                                                   "name.own", "page", "quiet.off"}));
    EXPECT_EQ(around(circle)[2].lines.size(), 1);
    EXPECT_EQ(around(circle, Talk::Tone::late)[2].lines.size(), 3);
    EXPECT_EQ(around(circle)[5].lines.size(), 5);

    // Clocks apart: under an hour nothing; 60 and 119 "1 hour"; 120 "2 hours"; behind takes its own lines.
    const QList<std::pair<qint64, QString>> clocks{
        {59, {}},  {-59, {}}, {60, "friends line e972: ayla's 1 hour"}, {119, "friends line e972: ayla's 1 hour"},
        {120, "friends line e972: ayla's 2 hours"}, {-90, "friends line b667: ayla 1 hour"},
        {std::numeric_limits<qint64>::min(), "friends line b667: ayla 153,722,867,280,912,930 hours"},
    };
    for (const auto& [apart, line] : clocks) {
        SocialTalk::Friend one{QStringLiteral("Ayla")};
        one.character = QStringLiteral("indy");
        one.apart = apart;
        circle.friendList = {one};
        const auto cases = around(circle);
        EXPECT_EQ(cases.first().key == "their.clock" ? cases.first().lines.first() : QString(), line) << apart;
    }

    // Requests either way.
    circle.friendList.clear();
    circle.incoming = {QStringLiteral("Bora")};
    EXPECT_EQ(keysOf(around(circle)), (QStringList{"requests.one", "name.own", "page"}));
    circle.incoming.append(QStringLiteral("Cem"));
    circle.outgoing = {QStringLiteral("Deniz")};
    EXPECT_EQ(keysOf(around(circle)), (QStringList{"requests.many", "requests.asked", "name.own", "page"}));
}

TEST_F(CircleLines, TheOwnNameAndQuietHours)
{
    const auto keys = [this](const SocialTalk::Circle& circle) {
        SocialTalk::Gathered gathered = fresh();
        talk.around(gathered, circle, Talk::Tone::fresh, clock.now());
        return keysOf(gathered.cases);
    };
    SocialTalk::Circle circle;
    circle.code = QStringLiteral("ABCDEF");
    circle.incoming = {QStringLiteral("Bora")};
    for (const auto& [nickname, key] : {std::pair{"ana42", "name.taken"}, std::pair{"1234", "name.own"},
                                        std::pair{"ana", "name.own"}, std::pair{"", "name.own"}}) {
        circle.nickname = QString::fromLatin1(nickname);
        EXPECT_TRUE(keys(circle).contains(QLatin1StringView(key))) << nickname;
    }

    // 22:30 to 07:00: on, with the end when they are on now.
    circle.quietStart = 1350;
    circle.quietEnd = 420;
    SocialTalk::Gathered gathered = fresh();
    talk.around(gathered, circle, Talk::Tone::fresh, clock.now());
    ASSERT_EQ(gathered.cases.last().key, "quiet.on");
    EXPECT_EQ(gathered.cases.last().lines.first(), "friends line 576c: 22:30 07:00");
    EXPECT_EQ(gathered.cases.last().lines.size(), 2);
    circle.quietEnds = clock.now();
    SocialTalk::Gathered on = fresh();
    talk.around(on, circle, Talk::Tone::fresh, clock.now());
    EXPECT_EQ(on.cases.last().lines.size(), 3);

    // No quiet hours: "quiet.off" only with friends, its night line before 6 and after 22.
    circle.quietStart = circle.quietEnd = 0;
    EXPECT_FALSE(keys(circle).contains("quiet.off"));
    circle.friendList = {SocialTalk::Friend{QStringLiteral("ayla")}};
    for (const auto& [time, count] : {std::pair{QTime(5, 59), 2}, std::pair{QTime(23, 0), 2},
                                      std::pair{QTime(6, 0), 1}, std::pair{QTime(22, 59), 1}}) {
        clock.setNow(QDateTime(clock.now().date(), time, clock.timeZone()));
        SocialTalk::Gathered night = fresh();
        talk.around(night, circle, Talk::Tone::fresh, clock.now());
        EXPECT_EQ(night.cases.last().lines.size(), count) << time.toString().toStdString();
    }
}

} // namespace socialcircletest

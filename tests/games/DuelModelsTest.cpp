// The decisions of the darts tab, its score, result and head-to-head cards, headless.
#include "games/DuelPanelModel.h"
#include "games/DuelResultModel.h"
#include "games/DartsGame.h"
#include "games/DuelScoreModel.h"
#include "games/HeadToHeadModel.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "text/Fmt.h"
#include "text/InterfaceText.h"
#include "text/Translations.h"
#include "text/Words.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using duelrecords::Duel;
using duelrecords::Past;
using duelrecords::Record;

struct Models : ::testing::Test {
    QTemporaryDir dir;
    platform::Defaults defaults;
    Translations translations{dir.path()};
    Words words;
    Fmt fmt{Language::english, translations, words};
    InterfaceText texts{defaults, translations, words};

    Models() { defaults.set(platform::keys::language, QStringLiteral("en")); }

    static Duel duel(const char* status, bool challenger = false)
    {
        Duel d;
        d.id = QStringLiteral("d1");
        d.with = QStringLiteral("p2");
        d.status = QString::fromLatin1(status);
        d.challenger = challenger;
        d.rounds = 5;
        return d;
    }
    static Past past(const char* id, QList<qint64> mine, QList<qint64> theirs, qint64 prize = 0)
    {
        return Past{QString::fromLatin1(id), 1.7e12, std::move(mine), std::move(theirs), prize};
    }
    static friendsrecords::Person ana(std::optional<QString> version = std::nullopt)
    {
        friendsrecords::Person p;
        p.id = QStringLiteral("p2");
        p.nickname = QStringLiteral("Ana <b>");
        p.version = std::move(version);
        return p;
    }
};

QStringList labels(const DuelPanelModel::Actions& actions)
{
    QStringList list;
    for (const auto& button : actions.buttons)
        list << button.label.written();
    return list;
}

} // namespace

TEST_F(Models, TheActionsFollowTheDuelAndTheFriendsVersion)
{
    const Duel asked = duel("asked"), mine = duel("asked", true), done = duel("done");
    const struct {
        std::optional<Duel> duel;
        bool asked;
        std::optional<QString> version;
        QStringList buttons;
        bool update;
    } rows[] = {
        {std::nullopt, false, "", {}, true},
        {std::nullopt, false, "0.9.30", {}, true},
        {std::nullopt, false, "1.0.9", {}, true},
        {std::nullopt, false, "1.0.21", {}, true},
        {std::nullopt, false, "1.0.22", {"Challenge Ana <b>"}, false},
        {std::nullopt, false, "1.0.100", {"Challenge Ana <b>"}, false},
        {std::nullopt, false, "1.1", {"Challenge Ana <b>"}, false},
        {std::nullopt, false, std::nullopt, {"Challenge Ana <b>"}, false},
        {asked, true, "0.9.30", {"Let's play", "Not now"}, false},  // an answer, whatever the version
        {asked, true, std::nullopt, {"Let's play", "Not now"}, false},
        {mine, true, "1.0.21", {"Call it off"}, false},
        {done, false, std::nullopt, {"Rematch"}, false},
        {done, false, "1.0.21", {}, true},
        {duel("on"), false, std::nullopt, {"Challenge Ana <b>"}, false},
        {duel("declined", true), false, std::nullopt, {"Challenge Ana <b>"}, false},
        {duel("withdrawn"), false, std::nullopt, {"Challenge Ana <b>"}, false},
        {duel("expired"), false, std::nullopt, {"Challenge Ana <b>"}, false},
        {duel("paused"), false, std::nullopt, {"Challenge Ana <b>"}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.duel ? row.duel->status.toStdString() : "none") << " "
                                        << row.version.value_or("none").toStdString());
        const DuelPanelModel::Actions actions = DuelPanelModel::actions(row.duel, row.asked, ana(row.version));
        EXPECT_EQ(labels(actions), row.buttons);
        EXPECT_EQ(actions.needsUpdate, row.update);
    }
    const auto answer = DuelPanelModel::actions(asked, true, ana());
    EXPECT_EQ(answer.buttons.at(0).label.key(), "Let's play");
    EXPECT_TRUE(answer.buttons.at(0).prominent);
    EXPECT_EQ(answer.buttons.at(0).sound, Chime::press);
    EXPECT_EQ(answer.buttons.at(0).does, DuelPanelModel::Actions::Does::accept);
    EXPECT_FALSE(answer.buttons.at(1).prominent);
    EXPECT_EQ(answer.buttons.at(1).sound, Chime::back);
    EXPECT_EQ(answer.buttons.at(1).does, DuelPanelModel::Actions::Does::decline);
    EXPECT_EQ(DuelPanelModel::actions(mine, true, ana()).buttons.at(0).does, DuelPanelModel::Actions::Does::decline);
    // The nickname is a value of the phrase, never part of its key.
    EXPECT_EQ(DuelPanelModel::actions(std::nullopt, false, ana()).buttons.at(0).label.key(), "Challenge {0}");
}

TEST_F(Models, TheDuelBoxTellsEachState)
{
    const QString rules = DuelPanelModel::rules(fmt).written();
    const QString wait =
        "They've two days to say yes. The five boards are set: you'll both throw at the same ones.";
    const struct {
        std::optional<Duel> duel;
        QString title, subtitle;
        bool highlighted, asked;
    } rows[] = {
        {std::nullopt, "Darts, the two of you", rules, false, false},
        {duel("asked", true), "Waiting for Ana", wait, false, true},
        {duel("asked", false), "Ana challenged you to darts", rules, true, true},
        {duel("declined", true), "Ana said not now", rules, false, false},
        {duel("declined", false), "Darts, the two of you", rules, false, false},
        {duel("withdrawn"), "Darts, the two of you", rules, false, false},
        {duel("expired", true), "Darts, the two of you", rules, false, false},
        {duel("paused"), "Darts, the two of you", rules, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        const DuelPanelModel::Box box = DuelPanelModel::box(row.duel, QStringLiteral("Ana"), fmt);
        EXPECT_EQ(box.title.written(), row.title);
        EXPECT_EQ(box.subtitle.written(), row.subtitle);
        EXPECT_EQ(box.highlighted, row.highlighted);
        EXPECT_EQ(box.asked, row.asked);
        EXPECT_EQ(DuelPanelModel::layout(row.duel), DuelPanelModel::Layout::card);
    }
    EXPECT_EQ(DuelPanelModel::layout(duel("on")), DuelPanelModel::Layout::game);
}

// The rules speak of every duel: five boards, ten seconds and 30 points, whatever one duel says.
TEST_F(Models, TheRulesAndTheStatusLineKeepTheirFixedWords)
{
    EXPECT_EQ(DuelPanelModel::rules(fmt).written(),
              "Five throws each at the same five boards, whenever you like, but 10 seconds a dart once its board is "
              "up. Most points wins, and the winner gets 30 points, for one duel a day. The throws are free.");
    EXPECT_EQ(DuelPanelModel::rules(fmt).key(),
              "Five throws each at the same five boards, whenever you like, but 10 seconds a dart once its board is "
              "up. Most points wins, and the winner gets {0} points, for one duel a day. The throws are free.");
    Duel on = duel("on");
    on.aimFor = 7500;
    EXPECT_EQ(DuelPanelModel::status(on, "Ana", fmt).written(),
              "Your throw: board 1 of 5, 7 seconds a dart. Theirs show as you throw at the same board.");
    on.aimFor.reset();
    on.mine = {25, 60};
    EXPECT_EQ(DuelPanelModel::status(on, "Ana", fmt).written(),
              "Your throw: board 3 of 5, 10 seconds a dart. Theirs show as you throw at the same board.");
    on.aimFor = 10000;
    EXPECT_EQ(DuelPanelModel::status(on, "Ana", fmt).written(),
              "Your throw: board 3 of 5, 10 seconds a dart. Theirs show as you throw at the same board.");
    // Three boards, all thrown: still "your five".
    on.rounds = 3;
    on.mine = {25, 60, 8};
    on.theirCount = 2;
    EXPECT_EQ(DuelPanelModel::status(on, "Ana", fmt).written(), "Your five are in. Ana has thrown 2 of 3.");
    EXPECT_EQ(DuelPanelModel::status(on, "Ana", fmt).key(), "Your five are in. {0} has thrown {1} of {2}.");
}

TEST_F(Models, TheRecordShowsOnlyWithGames)
{
    EXPECT_FALSE(DuelPanelModel::recordLine(std::nullopt, fmt));
    EXPECT_FALSE(DuelPanelModel::recordLine(Record{}, fmt));
    const auto line = DuelPanelModel::recordLine(Record{3, 1, 0, {}}, fmt);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->between.written(), "Between you: 3\u20131");
    EXPECT_EQ(line->between.key(), "Between you: {0}\u2013{1}");
    EXPECT_FALSE(line->drawn);
    EXPECT_EQ(DuelPanelModel::recordLine(Record{3, 1, 2, {}}, fmt)->drawn->written(), ", 2 drawn");

    const Record onlyThis{1, 0, 0, {past("d1", {60}, {8})}};
    const Record more{2, 0, 0, {past("d1", {60}, {8}), past("d0", {60}, {8})}};
    EXPECT_FALSE(DuelPanelModel::headToHead(duel("done"), onlyThis));
    const auto under = DuelPanelModel::headToHead(duel("done"), more);
    ASSERT_TRUE(under);
    EXPECT_FALSE(under->withTally);
    EXPECT_EQ(under->shown, "d1");
    for (const std::optional<Duel>& d : {std::optional<Duel>(), std::optional(duel("asked")), std::optional(duel("on"))}) {
        const auto use = DuelPanelModel::headToHead(d, onlyThis);
        ASSERT_TRUE(use);
        EXPECT_TRUE(use->withTally);
        EXPECT_FALSE(use->shown);
    }
    EXPECT_FALSE(DuelPanelModel::headToHead(std::nullopt, Record{}));
}

TEST_F(Models, TheResultComesFromThePointsAndThePrizeFromTheServer)
{
    const struct {
        QList<qint64> mine, theirs;
        std::optional<qint64> prize;
        qint64 myTotal, theirTotal;
        QString title;
        DuelResultModel::PrizeLine line;
    } rows[] = {
        {{150, 60, 25, 8, 0}, {60, 60, 25, 8, 8}, 30, 243, 161, "You won by 82", DuelResultModel::PrizeLine::coin},
        {{100}, {133}, 30, 100, 133, "Ana won by 33", DuelResultModel::PrizeLine::none},
        {{100}, {133}, 0, 100, 133, "Ana won by 33", DuelResultModel::PrizeLine::noPoints},
        {{60, 8}, {8, 60}, 30, 68, 68, "A draw", DuelResultModel::PrizeLine::coin},
        {{}, {}, 0, 0, 0, "A draw", DuelResultModel::PrizeLine::noPoints},
        {{150}, {8}, std::nullopt, 150, 8, "You won by 142", DuelResultModel::PrizeLine::noPoints},
        {{150}, {8}, -5, 150, 8, "You won by 142", DuelResultModel::PrizeLine::none},
        {{std::numeric_limits<qint64>::max()}, {std::numeric_limits<qint64>::min()}, 0,
         std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
         "You won by " + fmt.integer(std::numeric_limits<qint64>::max()), DuelResultModel::PrizeLine::noPoints},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title.toStdString());
        Duel d = duel("done");
        d.mine = row.mine;
        d.theirs = row.theirs;
        d.prize = row.prize;
        const DuelResultModel result(d);
        EXPECT_EQ(result.mine, row.myTotal);
        EXPECT_EQ(result.theirs, row.theirTotal);
        EXPECT_EQ(result.title("Ana", fmt).written(), row.title);
        EXPECT_EQ(result.prizeLine(), row.line);
    }
    EXPECT_EQ(DuelResultModel(duel("done")).title("Ana", fmt).key(), "A draw");
    Duel lost = duel("done");
    lost.theirs = {8};
    EXPECT_EQ(DuelResultModel(lost).title("Ana", fmt).key(), "{0} won by {1}");
}

TEST_F(Models, TheFriendsHiddenBoardsShowAsDots)
{
    Duel d = duel("on");
    d.mine = {150, 25};
    d.theirs = {60, 0};
    d.theirCount = 4;
    using Shows = DuelScoreModel::Cell::Shows;
    const QList<DuelScoreModel::Row> rows = DuelScoreModel::rows(d);
    ASSERT_EQ(rows.size(), 5);
    const QList<DuelScoreModel::Cell> mine{{Shows::points, 150}, {Shows::points, 25}, {}, {}, {}};
    const QList<DuelScoreModel::Cell> theirs{
        {Shows::points, 60}, {Shows::points, 0}, {Shows::hidden, 0}, {Shows::hidden, 0}, {Shows::open, 0}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rows.at(i).board, i + 1);
        EXPECT_EQ(rows.at(i).mine, mine.at(i)) << i;
        EXPECT_EQ(rows.at(i).theirs, theirs.at(i)) << i;
    }
    EXPECT_EQ(DuelScoreModel::mine(d), 175);
    EXPECT_EQ(DuelScoreModel::theirs(d), 60);
    EXPECT_EQ(DuelScoreModel::hiddenTip().written(), "thrown: it shows once you've thrown at this board too");
    // The ring colours go by points; a miss and 40 have none.
    EXPECT_EQ(DuelScoreModel::ring(150), 0);
    EXPECT_EQ(DuelScoreModel::ring(60), 1);
    EXPECT_EQ(DuelScoreModel::ring(25), 2);
    EXPECT_EQ(DuelScoreModel::ring(8), 3);
    EXPECT_FALSE(DuelScoreModel::ring(0));
    EXPECT_FALSE(DuelScoreModel::ring(40));
    // A cell takes the colour in which the board draws the ring, light and dark alike.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(DuelScoreModel::ringColor(DuelScoreModel::ringPoints.at(std::size_t(i))), DartsGame::ringColor(i)) << i;
    EXPECT_EQ(DuelScoreModel::ringColor(0), std::nullopt);
    EXPECT_EQ(DuelScoreModel::ringColor(40), std::nullopt);
    // Entries past the friend's count still show; no boards, no rows.
    d.theirCount = 1;
    EXPECT_EQ(DuelScoreModel::rows(d).at(1).theirs, (DuelScoreModel::Cell{Shows::points, 0}));
    d.rounds = 0;
    EXPECT_TRUE(DuelScoreModel::rows(d).isEmpty());
}

TEST_F(Models, TheStandingCountsARunFromTheLatestDuel)
{
    const Past win = past("w", {60}, {8}), loss = past("l", {8}, {60}), draw = past("d", {12}, {12});
    const struct {
        Record record;
        QString standing;
        QString drawn;
    } rows[] = {
        {{3, 5, 0, {win, win, loss}}, "You've won the last 2", ""},
        {{0, 3, 0, {loss, loss, loss}}, "Ana has won the last 3", ""},
        {{1, 2, 0, {loss, win}}, "Ana is ahead", ""},
        {{2, 1, 1, {draw, win, win}}, "You're ahead", " \u00b7 1 drawn"},
        {{4, 4, 2, {}}, "Level", " \u00b7 2 drawn"},
        {{5, 1, 0, {}}, "You're ahead", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.standing.toStdString());
        EXPECT_EQ(HeadToHeadModel::standing(row.record, "Ana", fmt).written(), row.standing);
        const auto drawn = HeadToHeadModel::drawn(row.record, fmt);
        EXPECT_EQ(drawn ? drawn->written() : QString(), row.drawn);
    }
    EXPECT_EQ(HeadToHeadModel::outcome(draw), HeadToHeadModel::Outcome::draw);
    EXPECT_EQ(HeadToHeadModel::outcome(past("e", {}, {})), HeadToHeadModel::Outcome::draw);
}

TEST_F(Models, ThreePastDuelsShowAndTheRestOpenOnRequest)
{
    Record record{5, 0, 0, {}};
    for (const char* id : {"a", "b", "c", "d", "e"})
        record.recent.append(past(id, {60}, {8}));
    const QList<Past> all = HeadToHeadModel::filtered(record, std::nullopt);
    EXPECT_EQ(HeadToHeadModel::visible(all, false).size(), 3);
    EXPECT_EQ(HeadToHeadModel::more(all, false, fmt)->written(), "2 more");
    EXPECT_EQ(HeadToHeadModel::more(all, false, fmt)->key(), "{0} more");
    EXPECT_EQ(HeadToHeadModel::visible(all, true).size(), 5);
    EXPECT_EQ(HeadToHeadModel::more(all, true, fmt)->written(), "Fewer");
    // The one on show elsewhere is left out.
    const QList<Past> others = HeadToHeadModel::filtered(record, QStringLiteral("a"));
    EXPECT_EQ(others.first().id, "b");
    EXPECT_EQ(HeadToHeadModel::more(others, false, fmt)->written(), "1 more");
    const QList<Past> three = HeadToHeadModel::filtered(Record{3, 0, 0, record.recent.mid(0, 3)}, std::nullopt);
    EXPECT_EQ(HeadToHeadModel::visible(three, false).size(), 3);
    EXPECT_FALSE(HeadToHeadModel::more(three, false, fmt));
}

TEST_F(Models, APastDuelIsDatedTodayYesterdayOrByItsDay)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 20), QTimeZone::utc());
    const auto when = [&](const QDateTime& at) { return HeadToHeadModel::when(at, now, fmt, texts); };
    EXPECT_EQ(when(QDateTime(QDate(2026, 3, 10), QTime(0, 0, 30), QTimeZone::utc())), "today 12:00\u202fAM");
    EXPECT_EQ(when(QDateTime(QDate(2026, 3, 9), QTime(23, 59), QTimeZone::utc())), "yesterday 11:59\u202fPM");
    EXPECT_EQ(when(QDateTime(QDate(2026, 3, 8), QTime(12, 0), QTimeZone::utc())), "Mar 8");
    EXPECT_EQ(when(QDateTime(QDate(2026, 3, 12), QTime(12, 0), QTimeZone::utc())), "Mar 12");  // the future
    // A record's time is in milliseconds.
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(1.7e12), QTimeZone::utc()).toSecsSinceEpoch(), 1700000000);

    EXPECT_EQ(ago(now.addSecs(-40), now, Language::english, "just now"), "just now");
    EXPECT_EQ(ago(now.addSecs(-300), now, Language::english, "just now"), "5 minutes ago");
    EXPECT_EQ(ago(now.addSecs(-2 * 86400), now, Language::english, "just now"), "2 days ago");
}

TEST_F(Models, TheBannerSaysDuelForAChallengeAndYourTurnOtherwise)
{
    for (bool challenger : {false, true}) {
        const auto banner = DuelPanelModel::banner(duel("asked", challenger));
        EXPECT_EQ(banner.label.written(), "duel");
        EXPECT_EQ(banner.tooltip.written(), "challenged you to a darts duel");
    }
    for (const char* status : {"on", "paused"}) {
        const auto banner = DuelPanelModel::banner(duel(status));
        EXPECT_EQ(banner.label.written(), "your turn");
        EXPECT_EQ(banner.tooltip.written(), "your throw, in your darts duel");
    }
}

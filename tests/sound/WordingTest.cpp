#include "NoticeRig.h"

#include <QRegularExpression>

#include <deque>
#include <tuple>
#include <vector>

using namespace noticetest;

namespace {

struct ChoiceCase {
    const char* what;
    Nudge nudge;
    std::deque<double> draws;  // the chances the choice may draw
    QList<Table> tables;
    int drawsLeft = 0;         // chances still unused afterwards
};

Nudge::Points payout(int amount, int interest = 0, int bonus = 0, int days = 1, bool welcome = false)
{
    return Nudge::Points{amount, 1000, welcome, interest, bonus, days};
}

} // namespace

TEST(NudgeTables, EachTableChoice)
{
    const std::vector<ChoiceCase> cases{
        {"break at 1.49", Nudge::BreakDue{1.49, 70}, {}, {Table::tired}},
        {"break at 1.5", Nudge::BreakDue{1.5, 75}, {}, {Table::fried}},
        {"break at 1.99", Nudge::BreakDue{1.99, 99}, {}, {Table::fried}},
        {"break at 2.0", Nudge::BreakDue{2.0, 100}, {}, {Table::beyond}},
        {"eyes typing", Nudge::Eyes{Mood::typing}, {}, {Table::eyesTyping, Table::eyesCalm}},
        {"eyes tired", Nudge::Eyes{Mood::tired}, {}, {Table::eyesTired, Table::eyesCalm}},
        {"eyes exhausted", Nudge::Eyes{Mood::exhausted}, {}, {Table::eyesTired, Table::eyesCalm}},
        {"eyes calm", Nudge::Eyes{Mood::calm}, {}, {Table::eyesCalm}},
        {"eyes sleeping", Nudge::Eyes{Mood::sleeping}, {}, {Table::eyesCalm}},
        {"eyes celebrating", Nudge::Eyes{Mood::celebrating}, {}, {Table::eyesCalm}},
        {"streak 7", Nudge::Streak{7}, {}, {Table::milestone7}},
        {"streak 14", Nudge::Streak{14}, {}, {Table::streaks}},
        {"streak 30", Nudge::Streak{30}, {}, {Table::milestone30}},
        {"streak 50", Nudge::Streak{50}, {}, {Table::streaks}},
        {"streak 100", Nudge::Streak{100}, {}, {Table::milestone100}},
        {"streak 200", Nudge::Streak{200}, {}, {Table::streaks}},
        {"streak 365", Nudge::Streak{365}, {}, {Table::milestone365}},
        {"bedtime known", Nudge::Bedtime{1.0, {}, 1350}, {}, {Table::pastBedtime}},
        {"bedtime unknown", Nudge::Bedtime{1.0, {}, std::nullopt}, {}, {Table::lateNight}},
        {"payout 59", payout(59), {}, {Table::quietDay}},
        {"payout 60", payout(60), {}, {Table::paidIn}},
        {"payout 299", payout(299), {}, {Table::paidIn}},
        {"payout 300", payout(300), {}, {Table::bigDay}},
        {"payout 0", payout(0), {}, {Table::quietDay}},
        {"payout -5", payout(-5), {}, {Table::quietDay}},
        // Interest below 10 never draws.
        {"interest 9", payout(100, 9), {0.0}, {Table::paidIn}, 1},
        {"interest 10, drawn 0.59", payout(100, 10), {0.59}, {Table::withInterest}},
        {"interest 10, drawn 0.6", payout(100, 10), {0.6}, {Table::paidIn}},
        {"interest 10, drawn 0.6, big day", payout(300, 10), {0.6}, {Table::bigDay}},
        // The days are decided before the interest.
        {"2 days, interest 50", payout(100, 50, 0, 2), {0.0}, {Table::paidSeveral}, 1},
        {"welcome over 3 days", payout(100, 0, 0, 3, true), {}, {Table::welcome}},
        {"welcome, bonus 0", payout(100, 0, 0, 1, true), {}, {Table::welcome}},
        {"welcome, bonus 1", payout(100, 0, 1, 1, true), {}, {Table::welcomeBonus}},
        {"later, bonus 5", payout(100, 50, 5), {0.0}, {Table::lateBonus}, 1},
        {"rested", Nudge::Rested{5}, {}, {Table::rested}},
        {"dimmed", Nudge::Dimmed{80, 60}, {}, {Table::dimmed}},
        {"softened 2", Nudge::Softened{2}, {}, {Table::softened}},
        {"softened 3", Nudge::Softened{3}, {}, {Table::softenedMany}},
        {"hearing", Nudge::Hearing{45, 90}, {}, {Table::hearing}},
    };
    for (const ChoiceCase& c : cases) {
        platform::fake::FakeRandom random(c.draws, 0.99);
        EXPECT_EQ(c.nudge.tables(random), c.tables) << c.what;
        int left = 0;
        while (random.unit() != 0.99)
            ++left;
        EXPECT_EQ(left, c.drawsLeft) << c.what;
    }
}

TEST(NudgeTables, KeysOfEveryTableAreDistinctAndPaired)
{
    const QList<std::pair<Table, std::size_t>> counts{
        {Table::tired, 42},        {Table::fried, 28},        {Table::beyond, 23},      {Table::eyesTyping, 14},
        {Table::eyesCalm, 20},     {Table::eyesTired, 12},    {Table::pastBedtime, 17}, {Table::lateNight, 21},
        {Table::streaks, 24},      {Table::milestone7, 4},    {Table::milestone30, 4},  {Table::milestone100, 4},
        {Table::milestone365, 4},  {Table::welcome, 8},       {Table::welcomeBonus, 6}, {Table::lateBonus, 6},
        {Table::paidSeveral, 9},   {Table::withInterest, 14}, {Table::quietDay, 14},    {Table::paidIn, 26},
        {Table::bigDay, 14},       {Table::rested, 13},       {Table::dimmed, 24},      {Table::softened, 14},
        {Table::softenedMany, 10}, {Table::hearing, 11},      {Table::resting, 8},      {Table::fineTyping, 10},
        {Table::fineCalm, 13},
    };
    ASSERT_EQ(counts.size(), Nudge::tableCount);
    QSet<QString> seen;
    for (const auto& [table, count] : counts) {
        const Nudge::Keys keys = Nudge::keys(table);
        EXPECT_EQ(keys.en.size(), count) << testsupport::nudgeTableName(table).toStdString();
        EXPECT_EQ(keys.tr.size(), count) << testsupport::nudgeTableName(table).toStdString();
        for (auto side : {keys.en, keys.tr})
            for (const char* key : side) {
                const QString k = QString::fromLatin1(key);
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{16}$")).match(k).hasMatch()) << key;
                EXPECT_FALSE(seen.contains(k)) << key;
                seen.insert(k);
            }
    }
    EXPECT_STREQ(Nudge::keys(Table::tired).en[0], "69bac9a94e60b7c3");
    EXPECT_STREQ(Nudge::keys(Table::hearing).tr[0], "2bd1cf8ac9626af2");
    EXPECT_STREQ(Nudge::keys(Table::fineCalm).en[0], "e933ad043044ca45");
}

TEST(NudgeKinds, KindNames)
{
    const std::vector<std::pair<Nudge, const char*>> kinds{
        {Nudge::BreakDue{}, "break"}, {Nudge::Eyes{}, "eyes"},         {Nudge::Streak{}, "streak"},
        {Nudge::Bedtime{}, "bedtime"}, {Nudge::Points{}, "points"},    {Nudge::Rested{}, "rested"},
        {Nudge::Dimmed{}, "dimmed"},   {Nudge::Softened{}, "softened"}, {Nudge::Hearing{}, "hearing"},
    };
    for (const auto& [nudge, kind] : kinds)
        EXPECT_EQ(nudge.kind(), QLatin1String(kind));
}

TEST_F(NoticeRig, JoinedEyeTablesGiveTheirLinesInOrder)
{
    const std::array<Table, 2> joined{Table::eyesTired, Table::eyesCalm};
    const QStringList lines = voice.lines(joined);
    ASSERT_EQ(lines.size(), 32);
    EXPECT_EQ(lines.first(), QStringLiteral("eyesTired.0"));
    EXPECT_EQ(lines.at(12), QStringLiteral("eyesCalm.0"));
    random.push(0.999);
    EXPECT_EQ(body(Nudge::Eyes{Mood::exhausted}), QStringLiteral("eyesCalm.19"));

    defaults.set(QStringLiteral("mascotLanguage"), QStringLiteral("tr"));
    EXPECT_EQ(body(Nudge::Eyes{Mood::sleeping}), QStringLiteral("tr.eyesCalm.0"));
}

TEST_F(NoticeRig, PlaceholdersAreFilledOnceAndOtherBracesStay)
{
    only(Table::tired, {QStringLiteral("{n}: {p}% after {m} minutes {x} {b} {nn}")});
    const auto [title, text] = Nudge(Nudge::BreakDue{0.875, 43}).message(QStringLiteral("razare"), voice);
    EXPECT_EQ(title, QStringLiteral("razare"));
    EXPECT_EQ(text, QStringLiteral("razare: 88% after 43 minutes {x} {b} {nn}"));
    EXPECT_EQ(body(Nudge::BreakDue{1.234, 61}), QStringLiteral("razare: 123% after 61 minutes {x} {b} {nn}"));
    // A name is put in as it is, never read again for placeholders.
    EXPECT_EQ(Nudge(Nudge::BreakDue{1.0, 50}).message(QStringLiteral("{p}"), voice),
              std::pair(QStringLiteral("{p}"), QStringLiteral("{p}: 100% after 50 minutes {x} {b} {nn}")));
}

TEST_F(NoticeRig, BedtimeTimesAndTheUsualBedtime)
{
    only(Table::pastBedtime, {QStringLiteral("{t} past {b}, {p}%")});
    only(Table::lateNight, {QStringLiteral("[{t}|{b}]")});

    // The time of day in the clock's zone, on the 24-hour clock.
    clock.setTimeZone(QTimeZone(3 * 3600));
    const QDateTime fiveAfterEleven(QDate(2026, 3, 2), QTime(20, 5), QTimeZone::utc());  // 23:05 in Istanbul
    EXPECT_EQ(body(Nudge::Bedtime{1.1, fiveAfterEleven, 1350}), QStringLiteral("23:05 past 22:30, 110%"));
    const QDateTime sevenPastMidnight(QDate(2026, 3, 2), QTime(21, 7), QTimeZone::utc());
    EXPECT_EQ(body(Nudge::Bedtime{0.5, sevenPastMidnight, 30}), QStringLiteral("00:07 past 00:30, 50%"));
    EXPECT_EQ(body(Nudge::Bedtime{0.5, fiveAfterEleven, std::nullopt}), QStringLiteral("[23:05|]"));
}

TEST_F(NoticeRig, PayoutValuesAndCompactKeys)
{
    only(Table::paidIn, {QStringLiteral("{n} {p} {k} {b} {d} {i}")});
    EXPECT_EQ(body(Nudge::Points{120, 999, false, 0, 0, 1}), QStringLiteral("razare 120 999 0 1 0"));
    EXPECT_EQ(body(Nudge::Points{120, 12345, false, 0, 0, 1}), QStringLiteral("razare 120 12.3K 0 1 0"));
    EXPECT_EQ(body(Nudge::Points{150, 1500000, false, 7, 0, 1}), QStringLiteral("razare 150 1.5M 0 1 7"));
}

TEST_F(NoticeRig, OtherKindsPutInTheirValues)
{
    only(Table::milestone30, {QStringLiteral("{d} days, {n}")});
    only(Table::rested, {QStringLiteral("{h}h")});
    only(Table::dimmed, {QStringLiteral("{f}->{t}")});
    only(Table::softenedMany, {QStringLiteral("{c} flashes")});
    only(Table::hearing, {QStringLiteral("{m}min {v}%")});
    only(Table::eyesCalm, {QStringLiteral("look {m} away, {n}")});
    EXPECT_EQ(body(Nudge::Streak{30}), QStringLiteral("30 days, razare"));
    EXPECT_EQ(body(Nudge::Rested{-2}), QStringLiteral("-2h"));
    EXPECT_EQ(body(Nudge::Dimmed{80, 55}), QStringLiteral("80->55"));
    EXPECT_EQ(body(Nudge::Softened{12345}), QStringLiteral("12345 flashes"));
    EXPECT_EQ(body(Nudge::Hearing{45, 91}), QStringLiteral("45min 91%"));
    // An eye line has no values of its own: its "{m}" is shown as written.
    EXPECT_EQ(body(Nudge::Eyes{Mood::calm}), QStringLiteral("look {m} away, razare"));
}

TEST_F(NoticeRig, NoLineTwiceRunningPerKindAcrossEveryCaller)
{
    keepOnly(Table::rested, 2);
    QString last;
    for (double chance : {0.0, 0.0, 0.9, 0.4, 0.0, 0.99, 0.5}) {
        random.setFallback(chance);
        const QString line = body(Nudge::Rested{3});
        EXPECT_NE(line, last);
        EXPECT_TRUE(line == u"rested.0" || line == u"rested.1") << line.toStdString();
        last = line;
    }
    EXPECT_EQ(voice.lastPicked().value(QStringLiteral("rested")), last);

    // The three break tables share one memory: the kind's.
    random.setFallback(0.0);
    const QString tired = body(Nudge::BreakDue{1.2, 60});
    EXPECT_EQ(tired, QStringLiteral("tired.0"));
    EXPECT_EQ(body(Nudge::BreakDue{1.2, 60}), QStringLiteral("tired.1"));
    EXPECT_EQ(voice.lastPicked().value(QStringLiteral("break")), QStringLiteral("tired.1"));

    // The status line picks under the same memory: a tired mascot's status line is a break line.
    MascotState state;
    state.mood = Mood::tired;
    state.fatigue = 1.2;
    random.push(0.9);  // the status line's own draw
    random.push(0.0);  // the break line: never tired.1 again
    EXPECT_EQ(Nudge::status(state, QStringLiteral("razare"), clock.now(), std::nullopt, voice), QStringLiteral("tired.0"));
}

TEST_F(NoticeRig, AOneLineTableSaysItAgainAndTwinLinesFallSilent)
{
    keepOnly(Table::hearing, 1);
    EXPECT_EQ(body(Nudge::Hearing{30, 90}), QStringLiteral("hearing.0"));
    EXPECT_EQ(body(Nudge::Hearing{30, 90}), QStringLiteral("hearing.0"));

    // Two lines of the same text: once one is said, no candidate is left, and the empty text is
    // remembered in its place.
    only(Table::dimmed, {QStringLiteral("dim"), QStringLiteral("dim")});
    EXPECT_EQ(body(Nudge::Dimmed{80, 60}), QStringLiteral("dim"));
    EXPECT_EQ(body(Nudge::Dimmed{80, 60}), QString());
    EXPECT_EQ(voice.lastPicked().value(QStringLiteral("dimmed")), QString());
    EXPECT_EQ(body(Nudge::Dimmed{80, 60}), QStringLiteral("dim"));
}

// The memory lives in memory only: after a relaunch the first line of a kind may be the one said
// last before it.
TEST_F(NoticeRig, TheMemoryStartsEmptyAtEveryLaunch)
{
    random.setFallback(0.0);
    EXPECT_EQ(body(Nudge::Softened{1}), QStringLiteral("softened.0"));
    Nudge::Voice relaunched{{words, defaults, clock, random, workdayOnly}};
    EXPECT_TRUE(relaunched.lastPicked().isEmpty());
    EXPECT_EQ(Nudge(Nudge::Softened{1}).message(QStringLiteral("razare"), relaunched).second, QStringLiteral("softened.0"));
}

// Without a deck the program's own words speak; only a payout, which only a server makes, has none.
TEST_F(NoticeRig, WithoutDeckLinesOnlyAPayoutIsSilent)
{
    words.install(std::nullopt);
    const auto [title, text] = Nudge(Nudge::Streak{7}).message(QStringLiteral("boo"), voice);
    EXPECT_EQ(title, QStringLiteral("boo"));
    EXPECT_EQ(text, QStringLiteral("a whole week: 7 days in a row"));
    EXPECT_EQ(voice.lastPicked().value(QStringLiteral("streak")), QStringLiteral("a whole week: {d} days in a row"));

    const auto [payTitle, paid] = Nudge(Nudge::Points{120, 5000}).message(QStringLiteral("boo"), voice);
    EXPECT_EQ(payTitle, QStringLiteral("boo"));
    EXPECT_TRUE(paid.isEmpty());
    EXPECT_EQ(voice.lastPicked().value(QStringLiteral("points"), QStringLiteral("unset")), QString());
}

TEST(NudgePictureState, StatePerKind)
{
    MascotState current;
    current.mood = Mood::typing;
    current.minutes = 40;
    current.streak = 4;
    current.fatigue = 0.6;
    current.lateNight = true;
    current.muted = true;
    current.hurt = 0.4;
    current.warmth = 0.9;

    const auto built = [](Mood mood, double fatigue = 0, int streak = 0) {
        MascotState state;  // the neutral values: warmth 0.5, every other field zero or off
        state.mood = mood;
        state.fatigue = fatigue;
        state.streak = streak;
        return state;
    };
    const std::vector<std::tuple<const char*, Nudge, MascotState>> cases{
        {"break at 0.99", Nudge::BreakDue{0.99, 49}, built(Mood::tired, 0.99)},
        {"break at 1.0", Nudge::BreakDue{1.0, 50}, built(Mood::exhausted, 1.0)},
        {"bedtime at 0.5", Nudge::Bedtime{0.5, {}, 1350}, built(Mood::tired, 0.9)},
        {"bedtime at 1.3", Nudge::Bedtime{1.3, {}, std::nullopt}, built(Mood::tired, 1.3)},
        {"streak", Nudge::Streak{14}, built(Mood::celebrating, 0, 14)},
        {"points", Nudge::Points{120, 5000}, built(Mood::celebrating)},
        {"eyes", Nudge::Eyes{Mood::calm}, current},
        {"rested", Nudge::Rested{3}, built(Mood::calm)},
        {"dimmed", Nudge::Dimmed{80, 60}, built(Mood::calm)},
        {"softened", Nudge::Softened{4}, built(Mood::calm)},
        {"hearing", Nudge::Hearing{30, 90}, built(Mood::calm)},
    };
    for (const auto& [what, nudge, expected] : cases)
        EXPECT_EQ(nudge.mascotState(current), expected) << what;
}

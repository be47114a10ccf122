#include "NoticeRig.h"

#include <deque>
#include <functional>
#include <vector>

using namespace noticetest;

namespace {

struct StatusCase {
    const char* what;
    std::function<void(MascotState&)> state;
    std::deque<double> draws;  // the status line's own number first, then any coin, then the line's pick
    std::optional<int> bedtime;
    const char* line;          // the echoed line: its table and index
};

MascotState statusState(const std::function<void(MascotState&)>& change)
{
    MascotState state;
    change(state);
    return state;
}

} // namespace

TEST_F(NoticeRig, StatusLineEdgeCases)
{
    // 23:30 in the clock's zone.
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(23, 30), QTimeZone::utc()));
    const std::vector<StatusCase> cases{
        {"resting at 0.75, one in four", [](MascotState& s) { s.resting = true; s.fatigue = 0.75; s.mood = Mood::calm; },
         {0.24, 0.0}, std::nullopt, "eyesTired.0"},
        {"resting at 0.75, otherwise", [](MascotState& s) { s.resting = true; s.fatigue = 0.75; s.mood = Mood::calm; },
         {0.25, 0.0}, std::nullopt, "resting.0"},
        {"resting at 0.74 never rests", [](MascotState& s) { s.resting = true; s.fatigue = 0.74; s.mood = Mood::calm; },
         {0.25, 0.0}, std::nullopt, "fineCalm.0"},
        {"late, celebrating a 2-day streak", [](MascotState& s) { s.lateNight = true; s.mood = Mood::celebrating; s.streak = 2; },
         {0.9, 0.0}, 1350, "streaks.0"},
        {"late and tired: bedtime, not a break", [](MascotState& s) { s.lateNight = true; s.mood = Mood::tired; s.fatigue = 1.2; },
         {0.9, 0.0}, 1350, "pastBedtime.0"},
        {"late without a usual bedtime", [](MascotState& s) { s.lateNight = true; s.mood = Mood::calm; },
         {0.9, 0.0}, std::nullopt, "lateNight.0"},
        {"tired by day: a break line", [](MascotState& s) { s.mood = Mood::exhausted; s.fatigue = 1.6; },
         {0.1, 0.0}, std::nullopt, "fried.0"},
        {"celebrating, streak 1, one in four", [](MascotState& s) { s.mood = Mood::celebrating; s.streak = 1; },
         {0.2, 0.0}, std::nullopt, "eyesCalm.0"},
        {"celebrating, streak 1, otherwise", [](MascotState& s) { s.mood = Mood::celebrating; s.streak = 1; },
         {0.3, 0.0}, std::nullopt, "fineCalm.0"},
        // No coin for a streak of 2: the next number is the line's pick.
        {"calm, streak 2", [](MascotState& s) { s.streak = 2; }, {0.9, 0.0}, std::nullopt, "fineCalm.0"},
        {"calm, streak 3, heads", [](MascotState& s) { s.streak = 3; }, {0.9, 0.4, 0.0}, std::nullopt, "streaks.0"},
        {"calm, streak 3, tails", [](MascotState& s) { s.streak = 3; }, {0.9, 0.5, 0.0}, std::nullopt, "fineCalm.0"},
        {"typing, one in four", [](MascotState& s) { s.mood = Mood::typing; }, {0.1, 0.0}, std::nullopt, "eyesTyping.0"},
        {"typing, otherwise", [](MascotState& s) { s.mood = Mood::typing; }, {0.5, 0.999}, std::nullopt, "fineTyping.9"},
        {"sleeping, one in four", [](MascotState& s) { s.mood = Mood::sleeping; }, {0.1, 0.999}, std::nullopt, "eyesCalm.19"},
        {"sleeping, otherwise", [](MascotState& s) { s.mood = Mood::sleeping; }, {0.5, 0.0}, std::nullopt, "fineCalm.0"},
    };
    for (const StatusCase& c : cases) {
        Nudge::Voice fresh{{words, defaults, clock, random, workdayOnly}};
        for (double draw : c.draws)
            random.push(draw);
        random.setFallback(0.77);
        EXPECT_EQ(Nudge::status(statusState(c.state), QStringLiteral("razare"), clock.now(), c.bedtime, fresh),
                  QLatin1String(c.line))
            << c.what;
        EXPECT_EQ(random.unit(), 0.77) << c.what << ": every scripted number used, no more";
    }
}

// The number is drawn on every call, even where the state alone decides: a late night's line is
// picked with the second number, not the first.
TEST_F(NoticeRig, StatusLineDrawsItsNumberOnEveryCall)
{
    MascotState late;
    late.lateNight = true;
    random.push(0.999);
    random.push(0.0);
    EXPECT_EQ(Nudge::status(late, QStringLiteral("razare"), clock.now(), std::nullopt, voice), QStringLiteral("lateNight.0"));
}

TEST_F(NoticeRig, StatusLinesOfItsOwnTablesFillTheirValuesAndMayRepeat)
{
    only(Table::resting, {QStringLiteral("{n} rests at {p}% ({m} min) {d}")});
    MascotState resting;
    resting.resting = true;
    resting.fatigue = 0.875;
    resting.minutes = 40;
    random.setFallback(0.5);
    const QString first = Nudge::status(resting, QStringLiteral("razare"), clock.now(), std::nullopt, voice);
    EXPECT_EQ(first, QStringLiteral("razare rests at 88% (40 min) {d}"));
    EXPECT_EQ(Nudge::status(resting, QStringLiteral("razare"), clock.now(), std::nullopt, voice), first);
    EXPECT_FALSE(voice.lastPicked().contains(QStringLiteral("resting")));
}

TEST_F(NoticeRig, StatusLineWithoutDeckLinesSpeaksTheProgramsOwn)
{
    words.install(std::nullopt);
    random.setFallback(0.5);
    for (Mood mood : {Mood::calm, Mood::typing, Mood::tired, Mood::celebrating}) {
        MascotState state;
        state.mood = mood;
        state.fatigue = 1.2;
        const QString line = Nudge::status(state, QStringLiteral("razare"), clock.now(), 1350, voice);
        EXPECT_FALSE(line.isEmpty()) << int(mood);
        EXPECT_FALSE(line.contains(u'{')) << line.toStdString();
    }
}

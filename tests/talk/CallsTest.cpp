// The lines offered about a call just ended: plain ones about its length, fitting ones about the
// rest, read off the echo deck.
#include "friends/RecordSamples.h"
#include "ReactionRig.h"

#include "activity/DayRecord.h"
#include "talk/Talk.h"

using namespace reactiontest;
namespace keys = reaction_keys;

namespace {

class CallLines : public ReactionTest {
protected:
    // A call that started at the time given today and lasted the seconds given.
    SoundWatch::Call callAt(const QDateTime& start, int seconds, int activeMinutes = 0) const
    {
        return SoundWatch::Call{start, false, start.addSecs(seconds), activeMinutes};
    }
    SoundWatch::Call minutesLong(int minutes, int activeMinutes = 0) const
    {
        return callAt(today(10), minutes * 60, activeMinutes);
    }
    // Offers the call's lines; the lists are then in fitting() and plain().
    void ended(const SoundWatch::Call& call, std::optional<SoundWatch::Call> before = std::nullopt)
    {
        SoundWatch::News news{SoundWatch::News::What::callEnded, call.lastSeen, call};
        news.before = std::move(before);
        reaction.heard(news, history(), state, clock.now());
    }
    QString spoken(int minutes) { return Talk::spoken(minutes, Language::mascot(defaults), words); }
    void callsToday(std::initializer_list<SoundWatch::Call> calls)
    {
        SoundWatch::Day day;
        day.day = DayKey::format(clock.now().date());
        day.calls = calls;
        sound.setToday(day);
    }
};

} // namespace

TEST_F(CallLines, ARecordingGivesItsThreePlainLinesAndNothingElse)
{
    SoundWatch::Call recording = callAt(today(19), 3000, 0);
    recording.recording = true;
    recording.app = QStringLiteral("zoom");
    recording.heardOn = SoundOutput::Kind::airpods;
    state.fatigue = 1.5;
    ended(recording);
    EXPECT_EQ(plain(), enAll(keys::recorded, {"50"}));
    EXPECT_EQ(fitting(), QStringList{});
}

TEST_F(CallLines, TheLengthBands)
{
    const struct {
        int seconds;
        QStringList lines;
    } rows[] = {
        {599, enAll(keys::shortCall, {"9"})},          {600, enAll(keys::callOf10, {"10"})},
        {44 * 60 + 59, enAll(keys::callOf10, {"44"})}, {45 * 60, enAll(keys::callOf45, {"45"})},
        {89 * 60, enAll(keys::callOf45, {"89"})},      {90 * 60, enAll(keys::longCall, {spoken(90)})},
        {-300, enAll(keys::shortCall, {"0"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        ended(callAt(today(10), row.seconds));
        EXPECT_EQ(plain(), row.lines);
    }
}

TEST_F(CallLines, NegativeMinutesTakeNoneOfTheLengthSteps)
{
    SoundWatch::Call backwards = callAt(today(12, 30), -40 * 60, 0);
    backwards.heardOn = SoundOutput::Kind::speakers;
    ended(backwards);
    EXPECT_EQ(fitting(), QStringList{}) << "no lunch, still, speakers or first-call line";
}

TEST_F(CallLines, TheAppByItsExactId)
{
    const struct {
        const char* app;
        QStringList lines;
    } rows[] = {
        {"zoom", enAll(keys::zoom, {"12"})},
        {"Zoom", {}},
        {"teams", enAll(keys::teams, {"12"})},
        {"browser", enAll(keys::browser, {"12"})},
        {"telegram", {en(keys::messenger[0], {"12", "telegram"})}},
        {"jitsi", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.app);
        SoundWatch::Call call = minutesLong(12, 12);
        call.app = QString::fromLatin1(row.app);
        ended(call);
        QStringList app = fitting();
        app.removeAll(en(keys::busyCall[0], {"12"}));
        EXPECT_EQ(app, row.lines);
    }
    speak("tr");
    SoundWatch::Call call = minutesLong(12, 12);
    call.app = QStringLiteral("signal");
    ended(call);
    EXPECT_TRUE(fitting().contains(tr(keys::messenger[0], {"signal", "12"}))) << "the id first in Turkish";
}

TEST_F(CallLines, StraightAfterThePreviousCall)
{
    const SoundWatch::Call call = minutesLong(5);
    auto previousEndingBefore = [&](int seconds) {
        return SoundWatch::Call{today(9), false, call.start.addSecs(-seconds)};
    };
    const struct {
        int secondsBefore;
        QStringList lines;
    } rows[] = {
        {299, {en(keys::minutesAfter[0], {"4"})}},
        {300, {}},
        {59, {en(keys::rightAfter[0])}},
        {-30, {en(keys::rightAfter[0])}},  // last seen after this call began
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.secondsBefore);
        ended(call, previousEndingBefore(row.secondsBefore));
        EXPECT_EQ(fitting(), row.lines);
    }
}

TEST_F(CallLines, TheDaysCalls)
{
    SoundWatch::Call recording = minutesLong(50);
    recording.recording = true;

    callsToday({minutesLong(9)});
    ended(minutesLong(9));
    EXPECT_EQ(fitting(), QStringList{}) << "a short first call";

    callsToday({recording, minutesLong(10)});
    ended(minutesLong(10, 10));
    EXPECT_EQ(fitting(), (QStringList{en(keys::firstCall[0])})) << "a recording is not a call";

    callsToday({minutesLong(30), minutesLong(3)});
    ended(minutesLong(3));
    EXPECT_EQ(fitting(), QStringList{}) << "the second";

    callsToday({minutesLong(30), recording, minutesLong(20), minutesLong(3)});
    ended(minutesLong(3));
    EXPECT_EQ(fitting(), (QStringList{en(keys::callsToday[0], {"3", spoken(53)})}));
}

TEST_F(CallLines, TheTimeOfDayItBegan)
{
    const struct {
        QDateTime start;
        int minutes;
        QStringList lines;
    } rows[] = {
        {today(4, 59, 59), 5, {}},
        {today(5), 5, {en(keys::earlyCall[0], {"05:00"})}},
        {today(8, 59, 59), 5, {en(keys::earlyCall[0], {"08:59"})}},
        {today(9), 5, {}},
        {today(12, 10), 14, {}},
        {today(12, 10), 15, {en(keys::lunchCall[0])}},
        {today(13, 29, 59), 15, {en(keys::lunchCall[0])}},
        {today(13, 30), 15, {}},
        {today(19), 5, {en(keys::eveningCall[0], {"19:00"})}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.start.toString(Qt::ISODate).toStdString());
        ended(callAt(row.start, row.minutes * 60, row.minutes));
        QStringList time = fitting();
        time.removeAll(en(keys::busyCall[0], {QString::number(row.minutes)}));
        EXPECT_EQ(time, row.lines);
    }
}

TEST_F(CallLines, AWeekendCallNamesItsDay)
{
    const QDateTime saturday(QDate(2026, 3, 7), QTime(11, 0), QTimeZone::utc());
    ended(callAt(saturday, 300));
    EXPECT_EQ(fitting(), QStringList{en(keys::weekendCall[0], {"saturday"})});
    speak("tr");
    ended(callAt(saturday.addDays(1), 300));
    EXPECT_EQ(fitting(), QStringList{tr(keys::weekendCall[0], {"pazar"})});
}

TEST_F(CallLines, ALongBreakBeforeIt)
{
    DayRecord record;
    record.usage = {UsageSpan{30000, 36000}, UsageSpan{38700, 40000}};
    writeDays({{DayKey::format(clock.now().date()), record}});
    reopen();
    ended(callAt(QDateTime(clock.now().date(), QTime(0, 0).addSecs(38800), QTimeZone::utc()), 300));
    EXPECT_EQ(fitting(), QStringList{en(keys::afterBreak[0], {spoken(45)})});
}

TEST_F(CallLines, BusyOrStillAtTheKeys)
{
    const struct {
        int minutes;
        int active;
        QStringList lines;
    } rows[] = {
        {20, 10, {en(keys::busyCall[0], {"20"})}},
        {20, 9, {}},
        {20, 2, {en(keys::stillCall[0], {"20"})}},
        {30, 2, {en(keys::stillCall[0], {"30"}), en(keys::veryStillCall[0])}},
        {14, 0, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.active);
        ended(minutesLong(row.minutes, row.active));
        EXPECT_EQ(fitting(), row.lines);
    }
}

TEST_F(CallLines, TheLidDuringIt)
{
    const SoundWatch::Call call = minutesLong(5);
    lid.setMoves({call.start.addSecs(119)});
    ended(call);
    EXPECT_EQ(fitting(), QStringList{en(keys::lidAtStart[0])});
    lid.setMoves({call.start.addSecs(120)});
    ended(call);
    EXPECT_EQ(fitting(), QStringList{});
    lid.setMoves({call.start.addSecs(-10), call.start.addSecs(120), call.start.addSecs(200), call.lastSeen.addSecs(1)});
    ended(call);
    EXPECT_EQ(fitting(), QStringList{en(keys::lidMoves[0], {"5", "2"})});
}

TEST_F(CallLines, WhatItCameOutOf)
{
    const struct {
        SoundOutput::Kind kind;
        int minutes;
        QStringList lines;
    } rows[] = {
        {SoundOutput::Kind::airpods, 44, {}},    {SoundOutput::Kind::airpods, 45, {en(keys::onAirpods[0], {"45"})}},
        {SoundOutput::Kind::speakers, 4, {}},    {SoundOutput::Kind::speakers, 5, {en(keys::onSpeakers[0])}},
        {SoundOutput::Kind::headphones, 60, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.minutes);
        SoundWatch::Call call = minutesLong(row.minutes, row.minutes);
        call.heardOn = row.kind;
        ended(call);
        QStringList heard = fitting();
        heard.removeAll(en(keys::busyCall[0], {QString::number(row.minutes)}));
        EXPECT_EQ(heard, row.lines);
    }
}

TEST_F(CallLines, TirednessAndFriendsWaiting)
{
    state.fatigue = 0.999;
    ended(minutesLong(5));
    EXPECT_EQ(fitting(), QStringList{});
    state.fatigue = 1.25;
    ended(minutesLong(5));
    EXPECT_EQ(fitting(), QStringList{en(keys::tiredCall[0], {"125"})});
    state.fatigue = 1.234;
    ended(minutesLong(5));
    EXPECT_EQ(fitting(), QStringList{en(keys::tiredCall[0], {"123"})});

    state.fatigue = 0;
    friends.state.setWaiting({friendstest::hello(QStringLiteral("h1"), QStringLiteral("f1"))});
    ended(minutesLong(5));
    EXPECT_EQ(fitting(), QStringList{en(keys::friendsWaiting[0])});
}

TEST_F(CallLines, OneOfTheLinesIsChosenAndRecorded)
{
    ended(minutesLong(5));
    ASSERT_FALSE(memory.said().isEmpty());
    EXPECT_TRUE(reaction.plain.contains(memory.said().last()));

    words.install(Words::Deck{});
    EXPECT_EQ(
        reaction.heard({SoundWatch::News::What::callEnded, clock.now(), minutesLong(5)}, history(), state, clock.now()),
        std::nullopt)
        << "no deck, nothing to say";
}

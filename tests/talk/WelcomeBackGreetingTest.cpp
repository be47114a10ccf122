#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakeRandom.h"
#include "talk/WelcomeBack.h"
#include "text/Words.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Case = WelcomeBack::Case;

QDateTime greetingAt(int hour, int minute, int day = 3)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

// The lines' world: a clock on a Tuesday, a deck never dealt, an English-speaking mascot that has
// said nothing yet, and a random source the test scripts.
struct World : ::testing::Test {
    platform::fake::FakeClock clock{greetingAt(12, 0)};
    platform::fake::FakeRandom random;
    Words words;
    platform::Defaults defaults;
    MascotMemory memory{clock, defaults};
    QSet<quint64> workdayOnly;
    WelcomeBack welcome{clock, random, words, defaults, memory, workdayOnly};

    void speak(const char* language) { defaults.set(QStringLiteral("mascotLanguage"), QString::fromUtf8(language)); }
    // Every line a uniform draw can give, by sweeping the drawn number.
    std::set<QString> everyLine(double away, const QDateTime& back)
    {
        std::set<QString> seen;
        for (int i = 0; i < 1000; ++i) {
            random.push(i / 1000.0);
            if (auto line = welcome.line(away, back, QStringLiteral("rubbie")))
                seen.insert(*line);
        }
        return seen;
    }
};

} // namespace

TEST_F(World, LengthToTheNearestFiveMinutes)
{
    const std::pair<int, const char*> english[] = {
        {2, "0 minutes"},  {3, "5 minutes"},  {57, "55 minutes"},           {58, "1 hour"},   {62, "1 hour"},
        {63, "1 hour 5 minutes"}, {117, "1 hour 55 minutes"}, {118, "2 hours"}, {148, "2 hours 30 minutes"},
        {600, "10 hours"},
    };
    for (const auto& [minutes, text] : english)
        EXPECT_EQ(welcome.length(minutes), QString::fromUtf8(text)) << minutes;
    speak("tr");
    EXPECT_EQ(welcome.length(148), "2 saat 30 dakika");
    EXPECT_EQ(welcome.length(63), "1 saat 5 dakika");
    EXPECT_EQ(welcome.length(20), "20 dakika");
}

TEST_F(World, CaseOnBothSidesOfEveryBoundary)
{
    struct Row {
        double away;
        QDateTime back;
        std::optional<Case> kind;
    };
    const auto minutes = [](double m) { return m * 60; };
    // Returns that began at the given clock time: back is that time plus the absence.
    const auto leftAt = [](int hour, int minute, double awaySeconds) {
        return greetingAt(hour, minute).addMSecs(qint64(awaySeconds * 1000));
    };
    const Row rows[] = {
        {299, greetingAt(12, 0), std::nullopt},
        {300, greetingAt(12, 0), Case::quick},
        {minutes(6) - 1, greetingAt(12, 0), Case::quick},  // whole minutes: 5
        {minutes(6), greetingAt(12, 0), Case::teaOrLoo},
        {minutes(15), greetingAt(12, 0), Case::teaOrLoo},
        {minutes(16), greetingAt(12, 0), Case::properBreak},
        {minutes(30), greetingAt(12, 0), Case::properBreak},
        {minutes(31), leftAt(12, 0, minutes(31)), Case::lunch},
        {minutes(31), leftAt(10, 59, minutes(31)), Case::meetingLength},
        {minutes(40), leftAt(11, 0, minutes(40)), Case::lunch},
        {minutes(40), leftAt(14, 59, minutes(40)), Case::lunch},
        {minutes(40), leftAt(15, 0, minutes(40)), Case::meetingLength},
        {minutes(79), leftAt(12, 0, minutes(79)), Case::lunch},
        {minutes(80), leftAt(12, 0, minutes(80)), Case::meetingLength},
        {minutes(95), leftAt(19, 10, minutes(95)), Case::dinner},
        {minutes(95), leftAt(15, 0, minutes(95)), Case::meetingLength},
        {minutes(40), leftAt(17, 59, minutes(40)), Case::meetingLength},
        {minutes(40), leftAt(18, 0, minutes(40)), Case::dinner},
        {minutes(40), leftAt(21, 59, minutes(40)), Case::dinner},
        {minutes(40), leftAt(22, 0, minutes(40)), Case::meetingLength},
        {minutes(99), leftAt(19, 0, minutes(99)), Case::dinner},
        {minutes(100), leftAt(19, 0, minutes(100)), Case::halfADay},
        {minutes(99), leftAt(14, 0, minutes(99)), Case::meetingLength},
        {minutes(100), leftAt(14, 0, minutes(100)), Case::afternoonNap},
        {minutes(110), leftAt(12, 59, minutes(110)), Case::halfADay},
        {minutes(110), leftAt(13, 0, minutes(110)), Case::afternoonNap},
        {minutes(110), leftAt(17, 59, minutes(110)), Case::afternoonNap},
        {minutes(110), leftAt(18, 0, minutes(110)), Case::halfADay},
        {minutes(179), leftAt(14, 0, minutes(179)), Case::afternoonNap},
        {minutes(180), leftAt(14, 0, minutes(180)), Case::halfADay},
        {minutes(359), greetingAt(8, 0), Case::halfADay},
        {minutes(360), greetingAt(8, 0), Case::goodMorning},
        {minutes(360), greetingAt(4, 59), Case::longAbsence},
        {minutes(360), greetingAt(5, 0), Case::goodMorning},
        {minutes(360), greetingAt(11, 59), Case::goodMorning},
        {minutes(360), greetingAt(12, 0), Case::longAbsence},
    };
    for (const Row& row : rows)
        EXPECT_EQ(welcome.caseOf(row.away, row.back), row.kind)
            << row.away << " s back at " << row.back.toString(Qt::ISODate).toStdString();
}

TEST_F(World, EachCaseHoldsItsNumberOfLinesInEachLanguage)
{
    struct Row {
        double away;
        QDateTime back;
        int english, turkish;
    };
    const Row rows[] = {
        {300, greetingAt(12, 0), 7, 7},        {600, greetingAt(12, 0), 8, 9},          {1500, greetingAt(12, 0), 7, 7},
        {2400, greetingAt(12, 40), 7, 8},      {6600, greetingAt(15, 50), 4, 4},        {6600, greetingAt(20, 50), 7, 7},
        {25200, greetingAt(8, 30), 7, 8},      {25200, greetingAt(14, 0), 4, 4},        {5700, greetingAt(20, 45), 5, 6},
        {5700, greetingAt(16, 35), 6, 6},
    };
    for (const Row& row : rows) {
        speak("en");
        EXPECT_EQ(everyLine(row.away, row.back).size(), std::size_t(row.english)) << row.away;
        speak("tr");
        EXPECT_EQ(everyLine(row.away, row.back).size(), std::size_t(row.turkish)) << row.away;
    }
}

TEST_F(World, LineByTheLengthAndTheHour)
{
    struct Row {
        double away;
        QDateTime back;
        double draw;
        std::optional<QString> line;
    };
    const Row rows[] = {
        {299, greetingAt(12, 0), 0, std::nullopt},
        {300, greetingAt(12, 0), 0, "back already? that was a coffee-length break"},
        {5700, greetingAt(20, 45), 0.5, "95 minutes. that was a proper dinner"},                   // left at 19:10
        {5700, greetingAt(16, 35), 0, "95 minutes. a meeting, the gym or a very long shower?"},    // left at 15:00
        {6600, greetingAt(15, 50), 0.25, "back after 1 hour. you've got pillow face. i can tell"}, // 110 min from 14:00
        {10200, greetingAt(16, 50), 0.25, "back after 2 hours. you've got pillow face. i can tell"}, // 170 min
        {4800, greetingAt(13, 20), 0.5, "80 minutes away. i held all your keystrokes. there were none"},
        {25200, greetingAt(8, 30), 0, "good morning. slept well? you were out 7 hours"},
        {25200, greetingAt(14, 0), 0.25, "you vanished for 7 hours. i was starting to worry"},
    };
    for (const Row& row : rows) {
        random = platform::fake::FakeRandom({row.draw});
        EXPECT_EQ(welcome.line(row.away, row.back, QStringLiteral("rubbie")), row.line) << row.away;
    }
    speak("tr");
    random = platform::fake::FakeRandom({0.5});
    EXPECT_EQ(welcome.line(6600, greetingAt(15, 50), QStringLiteral("rubbie")),
              "öğleden sonra 1 saat. şekerleme ya da film. ikisi de iyi karar");
    random = platform::fake::FakeRandom({0.2});
    EXPECT_EQ(welcome.line(25200, greetingAt(8, 30), QStringLiteral("rubbie")),
              "7 saat uyudun sanırım. dinlenmiş görünüyorsun. galiba");
}

TEST_F(World, GermanWithoutADealtDeckSpeaksEnglish)
{
    speak("de");
    random.push(0.5);
    EXPECT_EQ(welcome.line(5700, greetingAt(20, 45), QStringLiteral("rubbie")), "95 minutes. that was a proper dinner");
    EXPECT_EQ(welcome.length(148), "2 hours 30 minutes");
    const auto lines = welcome.morningLines(28800, greetingAt(7, 0), std::nullopt);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->plain.first(), "good morning. 8 hours of sleep");
}

TEST_F(World, MorningOnlyAfterANightOfAtLeast3AndAHalfHours)
{
    EXPECT_FALSE(welcome.morning(12599, greetingAt(3, 29, 3), std::nullopt));  // from 00:00
    EXPECT_TRUE(welcome.morning(12600, greetingAt(3, 30, 3), std::nullopt));
    EXPECT_FALSE(welcome.morning(14400, greetingAt(16, 0), std::nullopt));     // an afternoon away is no night
    // A long night far from the usual hours still counts when it spans 03:00 to 05:00.
    EXPECT_TRUE(welcome.morning(7 * 3600, greetingAt(6, 0), SleepWindow{18 * 60, 20 * 60, 10, {}}));
}

TEST_F(World, MorningRowsByTheNightAndTheRhythm)
{
    using Lines = QStringList;
    struct Row {
        const char* name;
        double away;
        QDateTime back;
        std::optional<SleepWindow> window;
        Lines special;
    };
    const SleepWindow usual{60, 420, 10, {}};  // 01:00 to 07:00 over ten nights
    const SleepWindow lateRiser{420, 780, 3, {}};  // 07:00 to 13:00, too few nights to compare with
    const Row rows[] = {
        {"a night like every other", 6 * 3600, greetingAt(7, 0), usual, {}},
        {"back at 13:30", 6 * 3600, greetingAt(13, 30), lateRiser,
         {"it's 13:30. on your clock that's morning, so: good morning",
          "the afternoon for everyone else, the morning for you. good morning"}},
        {"back at 11:59", 6 * 3600, greetingAt(11, 59), lateRiser, {}},
        {"9.5 hours", 34200, greetingAt(9, 30), std::nullopt,
         {"9 hours 30 minutes! were you hibernating? good morning",
          "9 hours 30 minutes of sleep. your body asked, you listened. respect"}},
        {"just under 9.5 hours", 34199, greetingAt(9, 30), std::nullopt, {}},
        {"just under 5 hours", 17999, greetingAt(5, 0), std::nullopt,
         {"only 5 hours of sleep. go easy today; i will too",
          "5 hours. a short night. water, daylight, and no big decisions before lunch"}},
        {"5 hours", 18000, greetingAt(5, 0), std::nullopt, {}},
        {"up an hour early", 5 * 3600, greetingAt(6, 0), usual,
         {"up an hour earlier than usual. you're usually up around 07:00",
          "an early start: 06:00, when it's usually 07:00. on purpose, or did something wake you?"}},
        {"up 59 minutes early", 5 * 3600, greetingAt(6, 1), usual, {}},
        {"up an hour late", 6 * 3600, greetingAt(8, 0), usual,
         {"you slept in by an hour. the bed won this one",
          "up an hour later than usual. a shorter day, so let's make it a good one"}},
        {"to bed 90 minutes early", 7.5 * 3600, greetingAt(7, 0), usual,
         {"an early night: to bed around 23:30, 2 hours before your usual 01:00. a new leaf?"}},
        {"to bed 89 minutes early", 7.5 * 3600 - 60, greetingAt(7, 0), usual, {}},
        {"to bed 90 minutes late", 4.5 * 3600, greetingAt(7, 0), usual,
         {"only 4 hours 30 minutes of sleep. go easy today; i will too",
          "4 hours 30 minutes. a short night. water, daylight, and no big decisions before lunch",
          "to bed 2 hours later than usual last night. be kind to yourself today"}},
        {"a window of 3 nights", 5 * 3600, greetingAt(6, 0), SleepWindow{60, 420, 3, {}}, {}},
        {"no window", 5 * 3600, greetingAt(5, 0), std::nullopt, {}},
    };
    for (const Row& row : rows) {
        const auto lines = welcome.morningLines(row.away, row.back, row.window);
        ASSERT_TRUE(lines) << row.name;
        EXPECT_EQ(lines->special, row.special) << row.name;
        EXPECT_EQ(lines->plain.size(), 3) << row.name;
    }
}

TEST_F(World, UsualWakeBeforeMidnightAndUpJustAfterIsTwentyMinutesLate)
{
    // Usual wake 23:50, up at 00:10: 20 minutes late, not 23 hours 40 minutes early. Twenty
    // minutes is under the hour that counts, so neither the early nor the late rows show.
    const SleepWindow lateSleeper{16 * 60, 23 * 60 + 50, 10, {}};
    const auto lines = welcome.morningLines(8 * 3600, greetingAt(0, 10), lateSleeper);
    ASSERT_TRUE(lines);
    EXPECT_TRUE(lines->special.isEmpty());
    // Up at 00:50 is an hour late.
    const auto hourLate = welcome.morningLines(8 * 3600, greetingAt(0, 50), lateSleeper);
    ASSERT_TRUE(hourLate);
    EXPECT_EQ(hourLate->special.value(0), "you slept in by an hour. the bed won this one");
}

TEST_F(World, MorningPoolIsTheSpecialLinesThreeTimesInFour)
{
    const double away = 6 * 3600;
    const QDateTime back = greetingAt(13, 30);  // two special lines
    const std::optional<SleepWindow> lateRiser = SleepWindow{420, 780, 3, {}};
    const QString first = "it's 13:30. on your clock that's morning, so: good morning";
    random.push(0.7499);  // special alone
    random.push(0.99);    // the last of it
    EXPECT_EQ(welcome.morning(away, back, lateRiser), "the afternoon for everyone else, the morning for you. good morning");
    random.push(0.75);  // special, then plain
    random.push(0.99);
    EXPECT_EQ(welcome.morning(away, back, lateRiser),
              "good morning. to bed around 07:30, up at 13:30. the keys missed you");
    // No special line: no coin is drawn, the first number picks among the plain lines.
    random.push(0.0);
    EXPECT_EQ(welcome.morning(6 * 3600, greetingAt(7, 0), SleepWindow{60, 420, 10, {}}), "good morning. 6 hours of sleep");

    // Lines said lately are passed over; when all were said, one of them still comes.
    memory.said(first);
    random.push(0.0);
    random.push(0.0);
    EXPECT_EQ(welcome.morning(away, back, lateRiser), "the afternoon for everyone else, the morning for you. good morning");
    memory.said("the afternoon for everyone else, the morning for you. good morning");
    random.push(0.0);
    random.push(0.0);
    EXPECT_EQ(welcome.morning(away, back, lateRiser), first);
}

TEST(MascotMemorySaid, KeepsTheLatest90WithoutRepeats)
{
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    MascotMemory memory{clock, defaults};
    for (int i = 0; i < 95; ++i)
        memory.said(QString::number(i));
    memory.said(QStringLiteral("50"));
    ASSERT_EQ(memory.said().size(), MascotMemory::saidKept);
    EXPECT_EQ(memory.said().first(), "5");
    EXPECT_EQ(memory.said().last(), "50");
    EXPECT_EQ(memory.said().count(QStringLiteral("50")), 1);
}

#include "mascot/MascotChat.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;

namespace {

using Chat = MascotMemory::Chat;

// One call of the chat: `fresh` or `line` with a mood, after `after` seconds, with a maker that
// hands out `made` in turn (the last one for ever); what it says and how often the maker ran.
struct Step {
    enum Op { fresh, line } op;
    const char* mood;
    QStringList made;
    const char* says;
    int calls = -1;  // -1: not checked
    double after = 0;
};

struct Scenario {
    const char* name;
    QList<Step> steps;
    Chat end;  // `at` is checked as seconds after the start
    double endAt;
};

class ChatScenario : public ::testing::TestWithParam<Scenario> {};

const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

} // namespace

TEST_P(ChatScenario, SaysAndKeeps)
{
    platform::fake::FakeClock clock(start);
    platform::Defaults defaults;
    MascotMemory memory(clock, defaults);
    MascotChat chat(memory, clock);
    int index = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(index++);
        clock.setNow(clock.now().addMSecs(qint64(step.after * 1000)));
        int calls = 0;
        const auto make = [&] { return step.made.at(std::min<qsizetype>(calls++, step.made.size() - 1)); };
        const QString mood = QString::fromLatin1(step.mood);
        const QString said = step.op == Step::fresh ? chat.fresh(mood, make) : chat.line(mood, make);
        EXPECT_EQ(said, QString::fromLatin1(step.says));
        if (step.calls >= 0) {
            EXPECT_EQ(calls, step.calls);
        }
    }
    Chat end = GetParam().end;
    end.at = start.addMSecs(qint64(GetParam().endAt * 1000));
    EXPECT_EQ(memory.chat(), end);
    // Every change was written: a memory made afresh holds the same chat.
    EXPECT_EQ(MascotMemory(clock, defaults).chat(), end);
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    Chats, ChatScenario,
    ::testing::Values(
        Scenario{"NoChat", {S{S::line, "K", {"x"}, "x", 1}}, {{"x"}, 1, {}, "K"}, 0},
        // Event lines replay newest first; after the last the chat takes the click's mood, and
        // with three lines it goes round without asking for more.
        Scenario{"EventLinesThenClicks",
                 {S{S::fresh, "", {"A"}, "A"}, S{S::fresh, "", {"B"}, "B", 1, 10}, S{S::fresh, "", {"C"}, "C", 1, 10},
                  S{S::line, "K", {"z"}, "C", 0}, S{S::line, "K", {"z"}, "B", 0}, S{S::line, "K", {"z"}, "A", 0},
                  S{S::line, "K", {"z"}, "C", 0}},
                 {{"C", "B", "A"}, 4, {}, "K"},
                 20},
        // One event line: the first click replays it and takes the mood; the next two grow the
        // chat with lines not yet in it, then the clicks go round from the first.
        Scenario{"OneEventLineThenClicks",
                 {S{S::fresh, "", {"A"}, "A"}, S{S::line, "K", {"z"}, "A", 0}, S{S::line, "K", {"A", "B"}, "B", 2},
                  S{S::line, "K", {"C"}, "C", 1}, S{S::line, "K", {"z"}, "A", 0}, S{S::line, "K", {"z"}, "B", 0}},
                 {{"A", "B", "C"}, 2, {}, "K"},
                 0},
        Scenario{"ACallClickStartsItsOwnChat",
                 {S{S::fresh, "", {"A"}, "A"}, S{S::line, "call-false", {"psst"}, "psst", 1}},
                 {{"psst"}, 1, {}, "call-false"},
                 0},
        Scenario{"AMakerThatAlwaysRepeatsGoesRound",
                 {S{S::fresh, "K", {"A"}, "A"}, S{S::line, "K", {"A"}, "A", MascotChat::tries}},
                 {{"A"}, 2, {}, "K"},
                 0},
        Scenario{"SevenEventLinesKeepTheNewestSix",
                 {S{S::fresh, "", {"1"}, "1"}, S{S::fresh, "", {"2"}, "2"}, S{S::fresh, "", {"3"}, "3"},
                  S{S::fresh, "", {"4"}, "4"}, S{S::fresh, "", {"5"}, "5"}, S{S::fresh, "", {"6"}, "6"},
                  S{S::fresh, "", {"7"}, "7"}},
                 {{"7", "6", "5", "4", "3", "2"}, 0, {}, ""},
                 0},
        Scenario{"TheSameEventLineStaysOnceInFront",
                 {S{S::fresh, "", {"A"}, "A"}, S{S::fresh, "", {"B"}, "B"}, S{S::fresh, "", {"A"}, "A"}},
                 {{"A", "B"}, 0, {}, ""},
                 0},
        Scenario{"AChatLastsUnder600Seconds",
                 {S{S::fresh, "", {"A"}, "A"}, S{S::line, "K", {"z"}, "A", 0, 599.9}, S{S::line, "K", {"n"}, "n", 1, 0.1}},
                 {{"n"}, 1, {}, "K"},
                 600},
        // A chat on a subject is not continued by another subject, nor by event lines' clicks.
        Scenario{"AnotherMoodStartsAfresh",
                 {S{S::fresh, "K", {"A"}, "A"}, S{S::line, "L", {"b"}, "b", 1}},
                 {{"b"}, 1, {}, "L"},
                 0}),
    [](const ::testing::TestParamInfo<Scenario>& scenario) { return std::string(scenario.param.name); });

// A stored chat is the memory's, so a damaged record can hold anything: no lines is no chat, and
// `next` picks a line modulo the count whatever its value.
TEST(MascotChatStored, ADamagedChatNeverIndexesOutsideItsLines)
{
    platform::fake::FakeClock clock(start);
    platform::Defaults defaults;
    MascotMemory memory(clock, defaults);
    MascotChat chat(memory, clock);
    const auto make = [] { return QStringLiteral("new"); };

    memory.setChat(Chat{{}, 0, start, {}});
    EXPECT_EQ(chat.line(QStringLiteral("K"), make), "new");
    EXPECT_EQ(memory.chat(), (Chat{{"new"}, 1, start, "K"}));

    memory.setChat(Chat{{"a", "b"}, -3, start, {}});
    EXPECT_EQ(chat.line(QStringLiteral("K"), make), "b");
    EXPECT_EQ(memory.chat()->next, -2);

    const qint64 most = std::numeric_limits<qint64>::max();
    memory.setChat(Chat{{"a", "b", "c"}, most, start, "K"});
    EXPECT_EQ(chat.line(QStringLiteral("K"), make), "b");  // 2^63 - 1 is 1 modulo 3
    EXPECT_EQ(memory.chat()->next, most);
}

// The rhythm lines and their weight over the body's typing and sleep, read off an echo deck.
#include "talk/Rhythm.h"

#include "ChatDeck.h"

#include <gtest/gtest.h>

namespace rhythmtest {

const QDateTime night(QDate(2026, 3, 3), QTime(0, 40), QTimeZone::utc());
const QDateTime noon(QDate(2026, 3, 3), QTime(12, 0), QTimeZone::utc());

BodyClock::Fingers fingers(int wpm, int usual, double fixes = 0.02, double usualFixes = 0.02)
{
    return BodyClock::Fingers{wpm, usual, fixes, usualFixes};
}

// A night's sleep that ended `minutesAgo` before `now`, eight hours long.
BodyClock::Sleep sleptUntil(const QDateTime& now, int minutesAgo)
{
    const QDateTime end = now.addSecs(-60 * qint64(minutesAgo));
    return BodyClock::Sleep{end.addSecs(-8 * 3600), end};
}

std::pair<QStringList, double> rhythm(const Talk::Body& body, const QDateTime& now, Language language = Language::english)
{
    chattest::Echo echo({Talk::rhythmLines()}, language);
    const Talk::Rhythm said = Talk::rhythm(&body, now, echo.voice());
    return {chattest::fired(said.lines), said.weight};
}

} // namespace rhythmtest

using rhythmtest::fingers;
using rhythmtest::night;
using rhythmtest::noon;

TEST(RhythmLines, WithoutAModelNothing)
{
    chattest::Echo echo({Talk::rhythmLines()});
    const Talk::Rhythm said = Talk::rhythm(nullptr, night, echo.voice());
    EXPECT_TRUE(said.lines.isEmpty());
    EXPECT_EQ(said.weight, 0);
}

TEST(RhythmLines, PastBedtime)
{
    struct Row {
        BodyClock::Fingers typing;
        QStringList lines;
        double weight;
    };
    const Row rows[] = {
        // 42 of 50 is 0.84 exactly: slow, 16 % slower.
        {fingers(42, 50), {"slowLate|42|50|00:40", "slowLate.1|16", "pastBedtime|00:00|40 minutes"}, 0.4},
        {fingers(43, 50), {"pastBedtime|00:00|40 minutes"}, 0.1},
        {fingers(0, 0), {"slowLate|0|0|00:40", "slowLate.1|100", "pastBedtime|00:00|40 minutes"}, 0.4},
        {fingers(1, 0), {"pastBedtime|00:00|40 minutes"}, 0.1},
        // The bound of many fixes: 0.02 + 0.03 ...
        {fingers(50, 50, 0.05, 0.02), {"manyFixesLate", "pastBedtime|00:00|40 minutes"}, 0.4},
        {fingers(50, 50, 0.049, 0.02), {"pastBedtime|00:00|40 minutes"}, 0.1},
        // ... or 0.2 × 1.5, a hair above 0.3.
        {fingers(50, 50, 0.3, 0.2), {"pastBedtime|00:00|40 minutes"}, 0.1},
        {fingers(50, 50, 0.31, 0.2), {"manyFixesLate", "pastBedtime|00:00|40 minutes"}, 0.4},
        {fingers(50, 50, 0.9, 0), {"pastBedtime|00:00|40 minutes"}, 0.1},
    };
    for (const Row& row : rows) {
        const auto [lines, weight] = rhythmtest::rhythm(Talk::Body{row.typing, std::nullopt, std::nullopt}, night);
        EXPECT_EQ(lines, row.lines) << row.typing.wpm << ' ' << row.typing.fixes;
        EXPECT_EQ(weight, row.weight) << row.typing.wpm << ' ' << row.typing.fixes;
    }
    // Up since a sleep twenty hours ago: the hours since instead of the bedtime.
    const auto [lines, weight] =
        rhythmtest::rhythm(Talk::Body{std::nullopt, std::nullopt, rhythmtest::sleptUntil(night, 20 * 60)}, night);
    EXPECT_EQ(lines, QStringList{"upForHours|20|40 minutes"});
    EXPECT_EQ(weight, 0.1);
}

TEST(RhythmLines, JustWoke)
{
    using rhythmtest::sleptUntil;
    const auto at = [](const std::optional<BodyClock::Fingers>& typing, int minutesAgo, Language language = Language::english) {
        return rhythmtest::rhythm(Talk::Body{typing, std::nullopt, sleptUntil(noon, minutesAgo)}, noon, language);
    };
    EXPECT_EQ(at(fingers(50, 50), 5), (std::pair{QStringList{"freshStart|5|50"}, 0.35}));
    EXPECT_EQ(at(fingers(50, 50), 10), (std::pair{QStringList{"freshStart|10|50", "slept|10|8 hours"}, 0.35}));
    EXPECT_EQ(at(fingers(50, 50), 10, Language::turkish),
              (std::pair{QStringList{"tr.freshStart|10|50", "tr.slept|8 saat|10"}, 0.35}));
    EXPECT_EQ(at(fingers(40, 50, 0.5, 0.02), 5), (std::pair{QStringList{"slowStart|40|50", "slowStart.1|40"}, 0.35}));
    EXPECT_EQ(at(fingers(50, 50, 0.5, 0.02), 5), (std::pair{QStringList{"sloppyStart"}, 0.35}));
    EXPECT_EQ(at(std::nullopt, 5), (std::pair{QStringList{}, 0.35}));
}

TEST(RhythmLines, AwakeOnlyWhenSlow)
{
    const auto at = [](const BodyClock::Fingers& typing) {
        return rhythmtest::rhythm(Talk::Body{typing, std::nullopt, std::nullopt}, noon);
    };
    EXPECT_EQ(at(fingers(42, 50)), (std::pair{QStringList{"slowDay|42|50", "slowDay.1|16"}, 0.1}));
    EXPECT_EQ(at(fingers(50, 50, 0.5, 0.02)), (std::pair{QStringList{}, 0.0}));
}

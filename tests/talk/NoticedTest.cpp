// The noticed lines over the facts of a moment, read off an echo deck.
#include "ChatDeck.h"

#include <gtest/gtest.h>

namespace noticedtest {

// A quiet Wednesday morning: nothing to notice.
Talk::Facts quiet()
{
    Talk::Facts facts;
    facts.hour = 10;
    facts.weekday = 4;
    return facts;
}

QStringList noticed(const Talk::Facts& facts, Language language = Language::english)
{
    chattest::Echo echo({Talk::noticedLines()}, language);
    return chattest::fired(Talk::noticed(facts, echo.voice()));
}

} // namespace noticedtest

using noticedtest::noticed;
using noticedtest::quiet;

TEST(NoticedLines, AQuietMorningGivesNothing)
{
    EXPECT_EQ(noticed(quiet()), QStringList());
}

TEST(NoticedLines, CountersAtTheirThresholds)
{
    struct Row {
        std::function<void(Talk::Facts&)> set;
        QStringList lines;
    };
    const Row rows[] = {
        {[](Talk::Facts& f) { f.topApp = {"code", 1799}; }, {}},
        {[](Talk::Facts& f) { f.topApp = {"code", 1800}; }, {"topAppTime|30 minutes|code", "topAppName|code"}},
        {[](Talk::Facts& f) { f.backspaces = 200; f.keys = 4000; }, {"corrections|200", "corrections.1|200", "pages|4,000|2|s"}},
        {[](Talk::Facts& f) { f.backspaces = 199; f.keys = 1000; }, {}},
        {[](Talk::Facts& f) { f.copies = 10; f.pastes = 20; }, {"pastesOverCopies|20|10"}},
        {[](Talk::Facts& f) { f.copies = 10; f.pastes = 19; }, {"copiesAndPastes|10|19"}},
        {[](Talk::Facts& f) { f.copies = 9; f.pastes = 30; }, {}},
        {[](Talk::Facts& f) { f.keys = 1999; }, {}},
        {[](Talk::Facts& f) { f.keys = 3599; }, {"pages|3,599|1|"}},
        {[](Talk::Facts& f) { f.keys = 3600; }, {"pages|3,600|2|s"}},
        {[](Talk::Facts& f) { f.keys = 5399; }, {"pages|5,399|2|s"}},
        {[](Talk::Facts& f) { f.wpm = 55; f.usualWPM = 50; }, {"pageTime|55|4"}},  // 50 × 1.1 is a hair above 55
        {[](Talk::Facts& f) { f.wpm = 56; f.usualWPM = 50; }, {"faster|56|50", "pageTime|56|4"}},
        {[](Talk::Facts& f) { f.wpm = 44; f.usualWPM = 50; }, {"slower|44|50", "pageTime|44|5"}},  // 50 × 0.88 is 44
        {[](Talk::Facts& f) { f.wpm = 31; }, {"pageTime|31|8"}},
        {[](Talk::Facts& f) { f.wpm = 89; }, {"pageTime|89|2"}},
        {[](Talk::Facts& f) { f.wpm = 30; }, {"steadyPace|30"}},
        {[](Talk::Facts& f) { f.wpm = 90; }, {"fastTypist|90"}},
        {[](Talk::Facts& f) { f.accuracy = 0.97; }, {"accurate|97"}},
        {[](Talk::Facts& f) { f.accuracy = 0.86; }, {"errorEvery|7"}},
        {[](Talk::Facts& f) { f.accuracy = 0.9; }, {}},
        {[](Talk::Facts& f) { f.battery = Talk::Facts::Battery{20, false}; }, {"lowBattery|20"}},
        {[](Talk::Facts& f) { f.battery = Talk::Facts::Battery{21, false}; }, {}},
        {[](Talk::Facts& f) { f.battery = Talk::Facts::Battery{100, true}; }, {"fullCharging"}},
        {[](Talk::Facts& f) { f.battery = Talk::Facts::Battery{100, false}; }, {}},
        {[](Talk::Facts& f) { f.freeGB = 19; }, {"lowDisk|19"}},
        {[](Talk::Facts& f) { f.freeGB = 20; }, {}},
        {[](Talk::Facts& f) { f.macName = QString(); }, {}},
        {[](Talk::Facts& f) { f.macName = QStringLiteral("ada's laptop"); }, {"macName|ada's laptop"}},
        {[](Talk::Facts& f) { f.clicks = 1500; f.madeUp = 50; f.robotic = 99; }, {"madeUp|50", "clicks|1,500"}},
        {[](Talk::Facts& f) { f.upDays = 7; f.openApps = 15; }, {"upDays|7", "openApps|15"}},
    };
    for (const Row& row : rows) {
        Talk::Facts facts = quiet();
        row.set(facts);
        EXPECT_EQ(noticed(facts), row.lines) << row.lines.join(u' ').toStdString();
    }
}

TEST(NoticedLines, TheCityAndTheClock)
{
    struct Row {
        const char* city;
        int hour;
        int minute;
        QStringList lines;
    };
    const Row rows[] = {
        {"istanbul", 3, 7, {"istanbulNight|03:07"}},
        {"istanbul", 8, 0, {"rushHour"}},
        {"istanbul", 12, 0, {"cityDay|istanbul", "midday"}},
        {"lisbon", 4, 30, {"cityNight|04:30|lisbon"}},
        {"lisbon", 6, 0, {"earlyMorning"}},
        {"lisbon", 8, 0, {}},
        {"lisbon", 19, 0, {"evening"}},
        {"lisbon", 9, 0, {"cityDay|lisbon"}},
    };
    for (const Row& row : rows) {
        Talk::Facts facts = quiet();
        facts.city = QString::fromLatin1(row.city);
        facts.hour = row.hour;
        facts.minute = row.minute;
        EXPECT_EQ(noticed(facts), row.lines) << row.city << ' ' << row.hour;
    }
}

TEST(NoticedLines, SaturdayNoonInTheDark)
{
    Talk::Facts facts = quiet();
    facts.weekday = 7;
    facts.hour = 12;
    facts.darkMode = true;
    EXPECT_EQ(noticed(facts), (QStringList{"weekend", "midday", "darkDaylight"}));
}

TEST(NoticedLines, TurkishTakesItsOwnValueOrder)
{
    Talk::Facts facts = quiet();
    facts.topApp = {"code", 5400};
    facts.copies = 10;
    facts.pastes = 30;
    EXPECT_EQ(noticed(facts, Language::turkish),
              (QStringList{"tr.topAppTime|code|2 saat", "tr.topAppName|code", "tr.pastesOverCopies|10|30"}));
}

TEST(NoticedLines, ALineTheDeckLacksIsLeftOut)
{
    chattest::Echo echo({Talk::noticedLines()});
    Words::Deck deck = *echo.words.deck();
    deck.said->remove(QString::fromLatin1(Talk::noticedLines()[2].key));  // the first corrections line
    echo.words.install(deck);
    Talk::Facts facts = quiet();
    facts.backspaces = 300;
    facts.keys = 1000;
    EXPECT_EQ(chattest::fired(Talk::noticed(facts, echo.voice())), QStringList{"corrections.1|300"});
}

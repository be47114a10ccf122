// The lid lines from the lid facts of a moment, and each character's lid lines, read off an
// echo deck as the rules that fired and their values.
#include "catalog/MascotCharacter.h"
#include "platform/fake/FakeClock.h"

#include "EchoDeck.h"

#include <gtest/gtest.h>

namespace {

using talktest::fired;

Talk::Facts facts(std::optional<int> angle, std::optional<int> usual = std::nullopt, int hour = 15, int minute = 0)
{
    Talk::Facts made;
    made.hour = hour;
    made.minute = minute;
    made.lidAngle = angle;
    made.lidUsual = usual;
    return made;
}

QStringList lid(const Talk::Facts& facts, Language language = Language::english)
{
    talktest::EchoVoice echo(language);
    return fired(Talk::lid(facts, echo.voice()));
}

LidWatch::Day day(std::map<int, int> minutes)
{
    LidWatch::Day made;
    made.minutes = std::move(minutes);
    return made;
}

} // namespace

TEST(LidLines, WithoutASensorNothing)
{
    EXPECT_EQ(lid(Talk::Facts()), QStringList());
}

TEST(LidLines, OneAngleLine)
{
    struct Row {
        Talk::Facts facts;
        QString line;
    };
    const Row rows[] = {
        {facts(90, 90), "rightAngle"},
        {facts(119, 120), "usualAngle|119"},
        {facts(120, 120), "usualAngle|120"},
        {facts(121, 120), "usualAngle|121"},
        {facts(122, 120), "midAngle|122"},
        {facts(118, 120), "midAngle|118"},
        {facts(136, std::nullopt, 23, 10), "wideAtNight|23:10"},
        {facts(136, std::nullopt, 15, 0), "otherAngle|136"},
        {facts(140, std::nullopt, 15, 0), "wideAngle|140"},
        {facts(140, std::nullopt, 5, 0), "wideAngle|140"},
        {facts(139, std::nullopt, 4, 59), "wideAtNight|04:59"},
        {facts(141, 135, 22, 0), "wideAtNight|22:00"},
        {facts(141, 135, 12, 0), "otherAngle|141"},
        {facts(145, 135, 12, 0), "wideAngle|145"},
        {facts(34), "otherAngle|34"},
        {facts(35), "narrowAngle|35"},
        {facts(84), "narrowAngle|84"},
        {facts(95), "otherAngle|95"},
        {facts(100), "midAngle|100"},
        {facts(132), "midAngle|132"},
        {facts(133), "otherAngle|133"},
        {facts(0), "otherAngle|0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(lid(row.facts), QStringList{row.line})
            << *row.facts.lidAngle << " usual " << row.facts.lidUsual.value_or(-1) << " at " << row.facts.hour;
}

TEST(LidLines, RestAndTheDaysLog)
{
    Talk::Facts still = facts(120, 120);
    still.lidStill = 119;
    EXPECT_EQ(lid(still), QStringList{"usualAngle|120"});
    still.lidStill = 120;
    EXPECT_EQ(lid(still), (QStringList{"usualAngle|120", "longStill|2 hours"}));

    struct Row {
        const char* what;
        std::optional<int> usual;
        LidWatch::Day day;
        QStringList lines;
    };
    LidWatch::Day busy;
    busy.moves = 15;
    busy.squeezes = 3;
    busy.fiddles = 3;
    busy.reclinedMinutes = 60;
    busy.uprightMinutes = 90;
    LidWatch::Day calm;
    calm.moves = 14;
    calm.squeezes = 2;
    calm.fiddles = 2;
    calm.reclinedMinutes = 59;
    calm.uprightMinutes = 59;
    const Row rows[] = {
        {"median 8 above", 112, day({{120, 30}}), {"dayWider|120|112"}},
        {"median 7 above", 113, day({{120, 30}}), {}},
        {"median 8 below", 128, day({{120, 30}}), {"dayNarrower|120|128"}},
        {"29 minutes", 60, day({{120, 29}}), {}},
        {"no usual angle", std::nullopt, day({{120, 30}}), {}},
        {"a wide swing", std::nullopt, day({{60, 30}, {120, 30}}), {"wideSwing|60|120"}},
        {"59 used minutes", std::nullopt, day({{60, 30}, {120, 29}}), {}},
        {"a long lid day", std::nullopt, day({{100, 120}}), {"longLidDay"}},
        {"counts", std::nullopt, busy,
         {"manyMoves|15", "manySqueezes|3", "manyFiddles|3", "longReclined|an hour", "longUpright|2 hours"}},
        {"smaller counts", std::nullopt, calm, {}},
    };
    for (const Row& row : rows) {
        Talk::Facts dayFacts = facts(std::nullopt, row.usual);
        dayFacts.lidDay = row.day;
        EXPECT_EQ(lid(dayFacts), row.lines) << row.what;
    }
}

TEST(LidLines, TheMedianOfTheMinutes)
{
    EXPECT_EQ(LidWatch::median({}), std::nullopt);
    EXPECT_EQ(LidWatch::median({{100, 0}}), std::nullopt);
    EXPECT_EQ(LidWatch::median({{100, 1}}), 100);
    EXPECT_EQ(LidWatch::median({{100, 10}, {120, 10}}), 100);  // half reached at the first
    EXPECT_EQ(LidWatch::median({{100, 10}, {120, 11}}), 120);
    EXPECT_EQ(day({{100, 10}, {120, 11}}).usedMinutes(), 21);
}

TEST(LidLines, AMissingAngleTextLeavesNoStandIn)
{
    Words::Deck deck = talktest::echoDeck();
    deck.said->remove(QString::fromLatin1(talktest::firstPair(Talk::lidLines(), "usualAngle").key));
    Words words;
    words.install(deck);
    Translations translations;
    const Fmt fmt(Language::english, translations, words);
    Talk::Facts moment = facts(120, 120);
    moment.lidStill = 120;
    moment.lidDay = day({{100, 120}});
    EXPECT_EQ(fired(Talk::lid(moment, Talk::Voice{Language::english, words, fmt})),
              (QStringList{"longStill|2 hours", "dayNarrower|100|120", "longLidDay"}));
}

TEST(LidLines, TurkishTakesTheTurkishTextWithTheSameValues)
{
    Talk::Facts moment = facts(141, 135, 22, 5);
    moment.lidDay = day({{60, 30}, {120, 30}});
    const Talk::LinePair night = talktest::firstPair(Talk::lidLines(), "wideAtNight");
    talktest::EchoVoice turkish(Language::turkish);
    const QStringList lines = Talk::lid(moment, turkish.voice());
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromLatin1(night.turkish) + QStringLiteral("|22:05|{1}|{2}"));
    EXPECT_EQ(fired(lines).mid(1), (QStringList{"dayNarrower|60|135", "wideSwing|60|120"}));
}

TEST(LidLines, EachCharacterHasASqueezedAndAnOpenedLine)
{
    platform::fake::FakeClock clock;
    talktest::EchoVoice echo;
    const Talk::LidPersonas personas = Talk::lidPersonas(echo.words);
    for (MascotCharacter character : Mascot::allCharacters()) {
        const Talk::LidPersona& persona = personas[size_t(character)];
        const QString name = Mascot::rawValue(character);
        EXPECT_EQ(fired(persona.squeezed.lines(Language::english, clock, echo.words, {})), QStringList{name + ".squeezed"});
        EXPECT_EQ(fired(persona.opened.lines(Language::turkish, clock, echo.words, {})), QStringList{name + ".opened"});
    }
    const auto& razare = personas[size_t(MascotCharacter::razare)];
    EXPECT_EQ(razare.squeezed.lines(Language::english, clock, echo.words, {}), QStringList{"5fbf6375d79ffdea|{0}|{1}|{2}"});

    // Without a deck, knox's opened line is still said in English, and no other lid line is.
    Words empty;
    const Talk::LidPersonas bare = Talk::lidPersonas(empty);
    for (MascotCharacter character : Mascot::allCharacters()) {
        const Talk::LidPersona& persona = bare[size_t(character)];
        EXPECT_EQ(persona.squeezed.lines(Language::english, clock, empty, {}), QStringList());
        EXPECT_EQ(persona.opened.lines(Language::english, clock, empty, {}),
                  character == MascotCharacter::knox ? QStringList{"hmph. better"} : QStringList());
        EXPECT_EQ(persona.opened.lines(Language::turkish, clock, empty, {}), QStringList());
    }
}

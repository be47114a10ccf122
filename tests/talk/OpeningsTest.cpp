// Greetings, openings, pokes, hellos, whispers and the break before a moment.
#include "ReactionRig.h"

#include "activity/DayRecord.h"

using namespace reactiontest;
using namespace std::chrono_literals;
namespace keys = reaction_keys;

namespace {

class Openings : public ReactionTest {
protected:
    // The English keys of a table.
    static QStringList keysOf(std::span<const Pair> table)
    {
        QStringList found;
        for (const Pair& pair : table)
            found << enKey(pair);
        return found;
    }
    // The key of an echoed line.
    static QString keyOf(const QString& line) { return line.section(u'|', 0, 0); }
};

} // namespace

TEST_F(Openings, TheGreetingFollowsTheHour)
{
    const struct {
        int hour;
        int minute;
        std::span<const Pair> table;
    } rows[] = {{4, 59, keys::greetNight},   {5, 0, keys::greetEarly},      {8, 59, keys::greetEarly},
                {9, 0, keys::greetMorning},  {12, 0, keys::greetAfternoon}, {16, 59, keys::greetAfternoon},
                {17, 0, keys::greetEvening}, {20, 59, keys::greetEvening},  {21, 0, keys::greetNight},
                {0, 0, keys::greetNight}};
    for (const auto& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1:%2").arg(row.hour).arg(row.minute).toStdString());
        WatchedReaction launched(services());  // the tally starts over at every launch
        launched.noteOpened();
        const auto line = launched.greeting(today(row.hour, row.minute));
        ASSERT_TRUE(line);
        EXPECT_TRUE(keysOf(row.table).contains(keyOf(*line))) << line->toStdString();
    }
}

TEST_F(Openings, AGreetingComesOnceADayAndOnlyAtTheFirstOpening)
{
    reaction.noteOpened();
    EXPECT_TRUE(reaction.greeting(today(10)));
    EXPECT_FALSE(reaction.greeting(today(10))) << "once";
    reaction.noteOpened();
    EXPECT_FALSE(reaction.greeting(today(10)));

    // Not asked at the first opening: no greeting that day.
    WatchedReaction late(services());
    late.noteOpened();
    late.noteOpened();
    EXPECT_FALSE(late.greeting(today(10)));

    // The next day's first opening greets again.
    clock.advance(24h);
    reaction.noteOpened();
    EXPECT_TRUE(reaction.greeting(today(10)));
}

// Odd but kept: asked before the deck has come, the greeting is spent all the same.
TEST_F(Openings, AGreetingAskedBeforeTheDeckSpendsTheDaysGreeting)
{
    words.install(Words::Deck{});
    reaction.noteOpened();
    EXPECT_FALSE(reaction.greeting(today(10)));
    deal();
    EXPECT_FALSE(reaction.greeting(today(10)));
}

TEST_F(Openings, MilestonesComeOnceAndAMissedOneIsSkipped)
{
    int count = 0;
    auto openTo = [&](int wanted) {
        while (count < wanted) {
            reaction.noteOpened();
            ++count;
        }
    };
    for (int milestone : {8, 15, 25, 40, 60}) {
        openTo(milestone - 1);
        EXPECT_FALSE(reaction.openedMilestone()) << milestone - 1;
        openTo(milestone);
        EXPECT_EQ(reaction.openedMilestone(), milestone);
        EXPECT_FALSE(reaction.openedMilestone()) << "told once";
    }
    openTo(61);
    EXPECT_FALSE(reaction.openedMilestone());

    WatchedReaction skipped(services());
    for (int i = 0; i < 9; ++i)
        skipped.noteOpened();
    EXPECT_FALSE(skipped.openedMilestone()) << "8 went by unasked";
}

TEST_F(Openings, AfterMidnightTheOldCountStaysUntilTheNextOpening)
{
    for (int i = 0; i < 8; ++i)
        reaction.noteOpened();
    clock.advance(24h);
    EXPECT_EQ(reaction.openedMilestone(), 8);
    reaction.noteOpened();
    EXPECT_FALSE(reaction.openedMilestone());
}

TEST_F(Openings, OpenedAgainPutsTheCountIntoEveryLine)
{
    for (int i = 0; i < 4; ++i) {
        pickIndex(i, 4);
        EXPECT_EQ(plainEcho(reaction.openedAgain(15)), en(keys::openedAgain[i], {"15"}));
    }
}

TEST_F(Openings, PokedALotPutsTheTapsIntoTheSixthLineOnly)
{
    for (int i = 0; i < 8; ++i) {
        pickIndex(i, 8);
        EXPECT_EQ(plainEcho(reaction.pokedALot(9)), en(keys::pokedALot[i], i == 5 ? QStringList{"9"} : QStringList{}));
    }
}

// Odd but kept: without a deck the lines said at once are empty texts, which the header never shows.
TEST_F(Openings, WithoutADeckTheLinesSaidAtOnceAreEmpty)
{
    words.install(Words::Deck{});
    EXPECT_EQ(reaction.openedAgain(8), QString());
    EXPECT_EQ(reaction.pokedALot(6), QString());
    EXPECT_EQ(reaction.whispered(false), QString());
    EXPECT_EQ(reaction.whispered(true), QString());
}

TEST_F(Openings, EachCharacterHasItsOwnHello)
{
    const auto& cast = Mascot::allCharacters();
    for (std::size_t i = 0; i < cast.size(); ++i)
        EXPECT_EQ(reaction.hello(cast[i]).lines(Language::english, clock, words, {}),
                  QStringList{enKey(keys::hello[i]) + QStringLiteral("|{0}|{1}|{2}")});
    EXPECT_EQ(enKey(keys::hello[0]), QStringLiteral("26feb0b47779a267"));
    speak("tr");
    EXPECT_EQ(reaction.hello(MascotCharacter::razare).lines(Language::turkish, clock, words, {}),
              QStringList{QStringLiteral("88d77679d25a5cfd|{0}|{1}|{2}")});
}

TEST_F(Openings, WhispersOnACall)
{
    sound.setCall(SoundWatch::Call{clock.now().addSecs(-600), false, clock.now()});
    lid.setMoves({clock.now().addSecs(-60)});

    // Heads, with a fresh lid move: the lid whisper.
    random.push(0.2);
    EXPECT_EQ(keyOf(reaction.whispered(false)), enKey(keys::lidWhisper[0]));
    // Tails: the call table (no camera in use).
    random.push(0.7);
    EXPECT_TRUE(keysOf(keys::callWhisper).contains(keyOf(reaction.whispered(false))));
    // A recording: the recording table, never the camera.
    random.push(0.7);
    EXPECT_TRUE(keysOf(keys::recordingWhisper).contains(keyOf(reaction.whispered(true))));
    random.push(0.2);
    EXPECT_EQ(keyOf(reaction.whispered(true)), enKey(keys::lidWhisperRecording[0]));
}

TEST_F(Openings, TheLidWhisperNeedsACallAndAMoveUnderThreeMinutesOld)
{
    EXPECT_FALSE(reaction.whisperedAboutLid(false)) << "no call";
    sound.setCall(SoundWatch::Call{clock.now().addSecs(-600), false, clock.now()});
    EXPECT_FALSE(reaction.whisperedAboutLid(false)) << "no move";
    lid.setMoves({clock.now().addSecs(-700), clock.now().addSecs(-179)});
    EXPECT_TRUE(reaction.whisperedAboutLid(false)) << "179 s";
    lid.setMoves({clock.now().addSecs(-180)});
    EXPECT_FALSE(reaction.whisperedAboutLid(false)) << "180 s";
    lid.setMoves({clock.now().addSecs(-700)});
    EXPECT_FALSE(reaction.whisperedAboutLid(false)) << "before the call began";
}

TEST_F(Openings, TheBreakBeforeAMoment)
{
    DayRecord record;
    record.usage = {UsageSpan{30000, 36000}, UsageSpan{38700, 40000}};
    writeDays({{DayKey::format(clock.now().date()), record}});
    const KeyHistory& days = reopenedHistory();
    const QDate date = clock.now().date();
    auto second = [&](int s) { return QDateTime(date, QTime(0, 0).addSecs(s), QTimeZone::utc()); };

    EXPECT_EQ(reaction.breakBefore(second(38800), days), 2700);
    EXPECT_EQ(reaction.breakBefore(second(39300), days), 2700) << "started 600 s before";
    EXPECT_EQ(reaction.breakBefore(second(39301), days), std::nullopt) << "started 601 s before";
    EXPECT_EQ(reaction.breakBefore(second(38580), days), 2700) << "started 120 s after";
    EXPECT_EQ(reaction.breakBefore(second(38579), days), std::nullopt) << "started 121 s after";
    EXPECT_EQ(reaction.breakBefore(second(30000), days), std::nullopt) << "the day's first span has none before it";
    EXPECT_EQ(reaction.breakBefore(second(38800).addDays(-1), days), std::nullopt) << "another day";

    record.usage = {UsageSpan{30000, 36001}, UsageSpan{38700, 40000}};
    writeDays({{DayKey::format(date), record}});
    EXPECT_EQ(reaction.breakBefore(second(38800), reopenedHistory()), std::nullopt) << "2,699 s";
}

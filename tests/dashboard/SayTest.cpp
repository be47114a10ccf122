#include "HeaderRig.h"

#include "economy/Inventory.h"
#include "platform/DefaultsKey.h"

using namespace headertest;

// --- say ---

TEST_F(HeaderTest, ABlankLineChangesNothing)
{
    header->say(QStringLiteral("   "));
    header->say(QStringLiteral(" \t "));
    EXPECT_FALSE(header->speech());
    EXPECT_EQ(header->lastSpoke(), DashboardHeader::distantPast());
    EXPECT_EQ(alarms.waiting(), 0);
}

TEST_F(HeaderTest, ALineStaysItsReadingTime)
{
    struct Case {
        int characters;
        std::chrono::milliseconds stays;
    };
    for (const Case c : {Case{25, 4000ms}, Case{60, 6000ms}, Case{41, 4100ms}}) {
        const QString line(c.characters, u'a');
        header->say(line);
        EXPECT_EQ(header->lastSpoke(), clock.now());
        wait(c.stays - 1ms);
        ASSERT_TRUE(header->speech()) << c.characters;
        EXPECT_EQ(header->speech()->text, line);
        wait(1ms);
        EXPECT_FALSE(header->speech()) << c.characters;
    }
    // Characters as read: a flag is one, not four UTF-16 units.
    EXPECT_EQ(DashboardHeader::showsMs(QString::fromUtf8("\xF0\x9F\x87\xAA\xF0\x9F\x87\xB8").repeated(50)), 5000);
}

TEST_F(HeaderTest, AnOlderLinesTimerLeavesTheNewerOne)
{
    header->say(QStringLiteral("first"));
    const qint64 first = header->speech()->id;
    wait(2s);
    header->say(QStringLiteral("first"));  // the same text again is a new line
    EXPECT_EQ(header->speech()->id, first + 1);
    wait(2s);
    ASSERT_TRUE(header->speech());  // the first line's timer ran out here
    wait(2s);
    EXPECT_FALSE(header->speech());
    header->say(QStringLiteral("again"));
    EXPECT_EQ(header->speech()->id, 1);  // no bubble: the count starts again
}

TEST_F(HeaderTest, NothingRunsAfterTheHeaderIsGone)
{
    header->say(QStringLiteral("bye"));
    header->setAppearsActive(true);
    header.reset();
    wait(60s);  // its timers went with it
    EXPECT_EQ(alarms.waiting(), 0);
}

// --- taps ---

TEST_F(HeaderTest, TapsSixToNineWithinTwelveSeconds)
{
    MascotState state;
    QStringList answers;
    for (int tap = 1; tap <= 9; ++tap) {
        header->talk(state);
        answers << header->speech()->text;
        wait(1s);
    }
    EXPECT_EQ(answers[5], QStringLiteral("poked 6 times"));
    EXPECT_TRUE(answers[6].startsWith(QStringLiteral("chat")) && answers[7].startsWith(QStringLiteral("chat")))
        << answers.join(u',').toStdString();
    EXPECT_EQ(answers[8], QStringLiteral("poked 9 times"));
    EXPECT_EQ(played, (QStringList{"headShake", "headShake"}));
    wait(12s);
    header->talk(state);  // the old taps are gone
    EXPECT_EQ(header->lines().taps().size(), 1);
}

TEST_F(HeaderTest, ATapWhileMutedIsMuffled)
{
    parts->muting.mute(30);
    MascotState state = parts->mascot.at(clock.now(), 0);
    ASSERT_TRUE(state.muted);
    for (int i = 0; i < 3; ++i)
        header->talk(state);
    EXPECT_EQ(played, (QStringList{"sulk", "sulk", "sulk"}));
    EXPECT_EQ(talk.draws, 0);
    for (const QString& line : said)
        EXPECT_TRUE(line.contains(u'm')) << line.toStdString();  // a muffled noise
}

TEST_F(HeaderTest, ASulkingTapGetsASulkyLineOrTheWalkDeal)
{
    MascotState state;
    state.sulking = 1;
    header->talk(state);
    EXPECT_EQ(played, QStringList{"sulk"});
    EXPECT_FALSE(feelings.decayed(clock.now()).walkDealAt);

    state.mood = MascotState::Mood::tired;  // tired: the tired pool and the deal
    header->talk(state);
    EXPECT_TRUE(said.last() == "you didn't rest. i'm not talking" || said.last() == "fine. keep typing. i'll just sit here")
        << said.last().toStdString();
    EXPECT_EQ(feelings.decayed(clock.now()).walkDealAt, clock.now());
}

TEST_F(HeaderTest, ATapDuringACallWhispers)
{
    MascotState state;
    state.onCall = true;
    call(SoundWatch::Call{clock.now(), true});
    header->talk(state);
    EXPECT_EQ(said.last(), QStringLiteral("whisper, recording"));
    EXPECT_EQ(memory.chat()->mood, QStringLiteral("call-true"));
    call(SoundWatch::Call{clock.now(), false});
    header->talk(state);
    EXPECT_EQ(said.last(), QStringLiteral("whisper"));
    EXPECT_EQ(memory.chat()->mood, QStringLiteral("call-false"));
}

TEST_F(HeaderTest, AHurtMascotMakesUp)
{
    feelings.shushEnded(240, clock.now());
    ASSERT_GE(feelings.decayed(clock.now()).hurt, MascotFeelings::hurtThreshold);
    MascotState state;
    header->talk(state);
    EXPECT_EQ(said.last(), QStringLiteral("making up"));
    EXPECT_EQ(played, QStringList{"headShake"});  // the first step of making up
    EXPECT_EQ(memory.chat()->mood, QStringLiteral("makingUp"));
}

// --- the character ---

TEST_F(HeaderTest, ACharacterNoLongerOwnedSpeaksAsRazare)
{
    defaults.set(platform::keys::mascot, QStringLiteral("knox"));
    inventory.setOwned({QStringLiteral("character.knox")});
    EXPECT_EQ(header->mascot(), MascotCharacter::knox);
    inventory.setOwned({});
    EXPECT_EQ(header->mascot(), MascotCharacter::razare);
    EXPECT_EQ(Mascot::characterFromRaw(defaults.get(platform::keys::mascot)), MascotCharacter::knox);  // the setting stays
}

// --- the walk deal ---

TEST_F(HeaderTest, AnOfferedWalkIsHonouredAfterATapAndABreak)
{
    feelings.shushEnded(240, clock.now());  // hurt
    MascotState sulky;
    sulky.sulking = 1;
    sulky.mood = MascotState::Mood::tired;
    header->talk(sulky);
    const QDateTime offered = clock.now();
    ASSERT_EQ(feelings.decayed(clock.now()).walkDealAt, offered);

    MascotState calm;
    header->talk(calm);  // a tap after the deal: the feelings write their record again
    MascotFeelings reread{clock, defaults, memory};  // what is stored
    EXPECT_EQ(reread.decayed(clock.now()).walkDealAt, offered);

    comeBackAfter(10 * 60);  // the break
    quietFor(0s);
    wait(61s);
    header->speakUp(QStringLiteral("back"));
    EXPECT_TRUE(said.last() == "you walked away. i noticed" || said.last() == "oh, you're back. i wasn't waiting")
        << said.last().toStdString();
    EXPECT_EQ(memory.events(memory.entries().last().day).last(), MascotMemory::Event::madeUp());
}

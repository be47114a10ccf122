#include "HeaderRig.h"

using namespace headertest;

namespace {

// Draws for a turn's period: 0 gives 25 s, 1 gives 35 s.
double period(double seconds) { return (seconds - 25) / 10; }

} // namespace

TEST_F(HeaderTest, TheFirstTurnComesAfter15sAndThenEvery25To35s)
{
    // A speaking turn draws twice: the chat's one in nine (0.9: no weekday line), then the period;
    // a silent turn, with no bubble up, the stroll's one in ten (0.5: none), then the period.
    for (double draw : {0.9, period(30), 0.9, period(25), 0.5, period(35), 0.9, period(25)})
        random.push(draw);
    header->setAppearsActive(true);
    EXPECT_EQ(reaction.openedToday(), 1);
    wait(15s - 1ms);
    EXPECT_TRUE(said.isEmpty());
    wait(1ms);
    EXPECT_EQ(said, QStringList{"chat 1"});  // never spoke: the first turn speaks
    wait(30s - 1ms);
    EXPECT_EQ(said.size(), 1);
    wait(1ms);
    EXPECT_EQ(said.size(), 2);
    wait(25s);
    EXPECT_EQ(said.size(), 2);  // exactly 25 s of silence is not more than 25 s
    wait(35s - 1ms);
    EXPECT_EQ(said.size(), 2);
    wait(1ms);
    EXPECT_EQ(said, (QStringList{"chat 1", "chat 2", "chat 3"}));
}

TEST_F(HeaderTest, AFreshReturnMakesTheFirstWait1point5s)
{
    comeBackAfter(20 * 60);
    header->setAppearsActive(true);
    wait(1500ms);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(parts->session.returned()->said);
    EXPECT_FALSE(said.first().startsWith(QStringLiteral("chat")));  // the welcome back
}

TEST_F(HeaderTest, AGreetedReturnGivesTheLongFirstWait)
{
    comeBackAfter(20 * 60);
    parts->session.takeReturn(600, clock.now());
    header->setAppearsActive(true);
    wait(1500ms);
    EXPECT_TRUE(said.isEmpty());
    wait(13500ms);
    EXPECT_EQ(said, QStringList{"chat 1"});
}

TEST_F(HeaderTest, AWindowActivatedAgain100sAfterALineWaitsForItsTurn)
{
    quietFor(100s);
    random.push(period(25));
    header->setAppearsActive(true);
    wait(15s);
    EXPECT_TRUE(said.isEmpty());  // not more than 180 s of silence
    wait(25s);
    EXPECT_EQ(said, QStringList{"chat 1"});
}

TEST_F(HeaderTest, DeactivatingDuringTheFirstWaitStillTakesTheFirstTurnOnce)
{
    header->setAppearsActive(true);
    game.setPhase(HideAndSeek::Phase::hiding);
    wait(5s);
    game.setPhase(HideAndSeek::Phase::idle);
    header->setAppearsActive(false);
    EXPECT_EQ(said, QStringList{"chat 1"});  // the cut wait went on to its first turn
    game.setPhase(HideAndSeek::Phase::hiding);
    header->setAppearsActive(false);  // no change, no new pass
    EXPECT_EQ(game.phase(), HideAndSeek::Phase::hiding);
    wait(10min);
    EXPECT_EQ(said.size(), 1);  // the loop ended
    EXPECT_EQ(alarms.waiting(), 0);

    header->setAppearsActive(true);
    header->setAppearsActive(false);  // the inactive window's pass stops the game
    EXPECT_EQ(game.phase(), HideAndSeek::Phase::idle);
}

TEST_F(HeaderTest, DeactivatingBetweenTurnsEndsTheLoopWithoutAWord)
{
    header->setAppearsActive(true);
    wait(15s);
    ASSERT_EQ(said.size(), 1);
    wait(10s);
    header->setAppearsActive(false);
    wait(10min);
    EXPECT_EQ(said.size(), 1);
}

TEST_F(HeaderTest, AStrollOneTurnInTenAtMostOnceIn600sBehindItsGates)
{
    int strolls = 0;
    QObject::connect(&game, &HideAndSeek::strolled, [&] { ++strolls; });
    parts->muting.mute(std::nullopt);  // silent turns, so no bubble stands in the way
    random.setFallback(0);      // 25-s periods, and every draw would stroll
    header->setAppearsActive(true);
    wait(40s);                  // the first wait and one turn
    EXPECT_EQ(strolls, 1);
    wait(600s);
    EXPECT_EQ(strolls, 1);      // 600 s since: not more
    wait(25s);
    EXPECT_EQ(strolls, 2);

    struct Gate {
        const char* name;
        std::function<void()> close;
        std::function<void()> open;
    };
    const Gate gates[] = {
        {"bubble", [&] { header->say(QStringLiteral("up")); }, [] {}},
        {"card", [&] { modals.setModal(ModalPresenter::Modal{"Keys", 600, {}, false, {}}); }, [&] { modals.setModal(std::nullopt); }},
        {"game", [&] { game.setPhase(HideAndSeek::Phase::found); }, [&] { game.stop(); }},
        {"nine in ten", [&] { random.push(0.1); }, [] {}},
    };
    for (const Gate& gate : gates) {
        wait(624s);  // a turn at 600 s after the stroll was not more than 600 s
        gate.close();
        const int before = strolls;
        wait(1s);    // the turn at 625 s
        EXPECT_EQ(strolls, before) << gate.name;
        gate.open();
        wait(25s);
        EXPECT_EQ(strolls, before + 1) << gate.name;
    }
}


TEST_F(HeaderTest, AWaitThatSpansASuspendEndsAtWake)
{
    header->setAppearsActive(true);
    wait(5s);
    clock.setNow(clock.now().addSecs(3600));  // asleep for an hour: wall time jumps
    alarms.fireDue();
    EXPECT_EQ(said, QStringList{"chat 1"});
}

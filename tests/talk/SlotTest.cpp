// The kept line and the choice between fitting and plain lines.
#include "ReactionRig.h"

using namespace reactiontest;
using namespace std::chrono_literals;

namespace {

class ReactionSlot : public ReactionTest {};

} // namespace

TEST_F(ReactionSlot, TakeGivesALineKeptLessThanTheTimeAgoAndEmptiesTheSlotEitherWay)
{
    EXPECT_EQ(reaction.take(240), std::nullopt) << "nothing kept";

    const struct {
        std::chrono::seconds age;
        bool given;
    } rows[] = {{0s, true}, {239s, true}, {240s, false}, {3600s, false}, {-30s, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.age.count());
        reaction.keep(QStringLiteral("well played"));
        clock.setNow(clock.now().addSecs(row.age.count()));  // a negative age: the clock was set back
        EXPECT_EQ(reaction.take(240), row.given ? std::optional(QStringLiteral("well played")) : std::nullopt);
        EXPECT_EQ(reaction.take(240), std::nullopt) << "the slot is empty after a take";
        EXPECT_FALSE(reaction.pending());
    }
}

TEST_F(ReactionSlot, ASecondKeepReplacesTheFirst)
{
    reaction.wore(Costume::beanie, Costume::Slot::head);
    clock.advance(100s);
    reaction.wore(std::nullopt, Costume::Slot::lamp);
    clock.advance(200s);
    EXPECT_EQ(plainEcho(reaction.take(240).value_or(QString())), en(reaction_keys::lampOff[0]))
        << "kept 200 s ago; the quip is gone";
}

TEST_F(ReactionSlot, AKeepWithoutLinesLeavesTheOlderLineWithItsTime)
{
    reaction.wore(Costume::beanie, Costume::Slot::head);
    const QDateTime keptAt = clock.now();
    clock.advance(100s);
    words.install(Words::Deck{});  // a deck that lacks every line
    reaction.wore(Costume::halo, Costume::Slot::head);
    ASSERT_TRUE(reaction.pending());
    EXPECT_EQ(reaction.pending()->at, keptAt);
    clock.advance(139s);
    EXPECT_EQ(plainEcho(reaction.take(240).value_or(QString())), en(reaction_keys::quip[0]));
}

TEST_F(ReactionSlot, ChooseSaysAnAlreadySaidLineWhenNothingElseRemainsAndMovesItLast)
{
    memory.said(QStringLiteral("one"));
    memory.said(QStringLiteral("two"));
    EXPECT_EQ(reaction.choose({QStringLiteral("one")}, {}), QStringLiteral("one"));
    EXPECT_EQ(memory.said(), (QStringList{"two", "one"}));
}

TEST_F(ReactionSlot, ChooseOfNothingIsAbsentAndRecordsNothing)
{
    memory.said(QStringLiteral("one"));
    EXPECT_EQ(reaction.choose({}, {}), std::nullopt);
    EXPECT_EQ(memory.said(), QStringList{"one"});
}

TEST_F(ReactionSlot, ChooseTakesFittingLinesBelowSevenTenthsAndLeavesOutLinesSaidLately)
{
    memory.said(QStringLiteral("said"));
    const struct {
        double draw;
        double pick;
        const char* line;
    } rows[] = {{0.0, 0.0, "f1"}, {0.6999, 0.9, "f2"}, {0.7, 0.0, "p1"}, {0.99, 0.99, "p2"}};
    int row = 0;
    for (const auto& [draw, pick, line] : rows) {
        // Lines of their own for each row, so that no row's line is said lately for the next.
        const QString own = QString::number(++row);
        random.push(draw);
        random.push(pick);
        EXPECT_EQ(reaction.choose({own + "f1", own + "f2"}, {own + "p1", own + "p2", QStringLiteral("said")}),
                  own + QString::fromLatin1(line));
        EXPECT_EQ(memory.said().last(), own + QString::fromLatin1(line)) << "recorded as said";
    }
    // Only one side fresh: no draw between the sides.
    random.push(0.9);
    EXPECT_EQ(reaction.choose({QStringLiteral("said")}, {QStringLiteral("q")}), QStringLiteral("q"));
}

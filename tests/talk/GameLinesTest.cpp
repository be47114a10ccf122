// The game lines over the wallet, the darts and the collection, read off an echo deck.
#include "talk/GameLines.h"

#include "ChatDeck.h"

#include <gtest/gtest.h>

namespace gametest {

// The i-th note, a common collectible.
Collectible note(int i)
{
    return Collectible(Note(Note::Value(i)));
}

// A catalogue of 20 notes, none owned, and a half-full hand of darts.
Talk::Game wallet(int points, int darts = 5)
{
    Talk::Game game;
    game.points = points;
    game.interest = std::clamp(points, 0, 500) / 10;
    game.darts = darts;
    for (int i = 0; i < 20; ++i)
        game.catalogue.append(note(i));
    return game;
}

QStringList lines(const Talk::Game& game, Language language = Language::english)
{
    chattest::Echo echo({Talk::gameLinesTable()}, language);
    return chattest::fired(Talk::gameLines(game, echo.voice()));
}

// The lines about points and interest alone.
QStringList pointLines(int points)
{
    QStringList fired = lines(wallet(points));
    fired.removeIf([](const QString& line) {
        return line.startsWith(u"darts") || line.startsWith(u"collection") || line == u"noMoves"
               || line == u"noLegendary";
    });
    return fired;
}

} // namespace gametest

using gametest::note;
using gametest::wallet;

TEST(GameLines, PointsAtTheirThresholds)
{
    struct Row {
        int points;
        QStringList lines;
    };
    const Row rows[] = {
        {0, {"fewPoints|0", "noPoints"}},
        {24, {"fewPoints|24", "interest|2", "interest.1|2"}},
        {25, {"interest|2", "interest.1|2", "missing|125", "missing.1"}},
        {149, {"interest|14", "interest.1|14", "missing|1", "missing.1"}},
        {150, {"oneSpin", "interest|15", "interest.1|15", "spinInterest|15", "spinPoints|150"}},
        {299, {"oneSpin", "interest|29", "interest.1|29", "spinInterest|29", "spinPoints|299"}},
        {300, {"spins|2", "spins.1|2", "interest|30", "interest.1|30", "points|300", "points.1", "points.2|300|2"}},
        {500,
         {"spins|3", "spins.1|3", "interest|50", "interest.1|50", "points|500", "points.1", "points.2|500|3",
          "interestLimit"}},
        {501,
         {"spins|3", "spins.1|3", "interest|50", "interest.1|50", "points|501", "points.1", "points.2|501|3",
          "interestLimit", "aboveLimit|501|500", "aboveLimit.1|500"}},
        {2000,
         {"spins|13", "spins.1|13", "interest|50", "interest.1|50", "points|2000", "points.1", "points.2|2000|13",
          "interestLimit", "aboveLimit|2000|500", "aboveLimit.1|500"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(gametest::pointLines(row.points), row.lines) << row.points;
}

TEST(GameLines, DartsInHand)
{
    struct Row {
        int points;
        int darts;
        QStringList dartLines;
    };
    const Row rows[] = {
        {100, 0, {"noDarts"}},     {100, 1, {"darts|1|"}},  {100, 2, {"darts|2|s"}},
        {100, 10, {"fullHand|10", "fullHand.1"}},
        {250, 10, {"fullHand|10", "fullHand.1", "pointsAndDarts"}},
        {249, 10, {"fullHand|10", "fullHand.1"}},
        {250, 9, {"darts|9|s"}},
    };
    for (const Row& row : rows) {
        QStringList fired = gametest::lines(wallet(row.points, row.darts));
        fired.removeIf([](const QString& line) {
            return !(line.startsWith(u"darts") || line.startsWith(u"fullHand") || line == u"noDarts"
                     || line == u"pointsAndDarts");
        });
        EXPECT_EQ(fired, row.dartLines) << row.points << ' ' << row.darts;
    }
    // Turkish takes the count alone.
    EXPECT_TRUE(gametest::lines(wallet(100, 2), Language::turkish).contains(u"tr.darts|2"));
}

TEST(GameLines, TheCollection)
{
    const auto collectionLines = [](const QList<Collectible>& found) {
        Talk::Game game = wallet(100);
        game.found = found;
        QStringList fired = gametest::lines(game);
        fired.removeIf([](const QString& line) {
            return line.startsWith(u"interest") || line.startsWith(u"missing") || line.startsWith(u"darts");
        });
        return fired;
    };
    QList<Collectible> ten;
    for (int i = 0; i < 10; ++i)
        ten.append(note(i));
    EXPECT_EQ(collectionLines(ten), (QStringList{"collection|10|20|10", "halfCollection", "noMoves", "noLegendary"}));
    EXPECT_EQ(collectionLines(ten.mid(1)), (QStringList{"collection|9|20|11", "noMoves", "noLegendary"}));
    QList<Collectible> all;
    for (int i = 0; i < 20; ++i)
        all.append(note(i));
    EXPECT_EQ(collectionLines(all), (QStringList{"wholeCollection", "noMoves", "noLegendary"}));

    QList<Collectible> owned;
    for (const MascotAct move : {MascotAct::hop, MascotAct::wiggle, MascotAct::grin, MascotAct::wink, MascotAct::glance,
                                 MascotAct::tilt, MascotAct::curious})
        owned.append(move);
    owned << MascotCharacter::goldie << MascotCharacter::whorl << MascotCharacter::capper;  // goldie is legendary
    ASSERT_EQ(owned[7].rarity(), Rarity::legendary);
    EXPECT_EQ(collectionLines(owned), (QStringList{"collection|10|20|10", "halfCollection", "characters|3"}));
    owned << MascotAct::smooch;
    ASSERT_EQ(owned.last().rarity(), Rarity::legendary);
    EXPECT_EQ(collectionLines(owned),
              (QStringList{"collection|11|20|9", "halfCollection", "legendaries|2", "manyMoves|8", "characters|3"}));
}

TEST(GameLines, TheWornCostumeAndItsQuips)
{
    Talk::Game game = wallet(100);
    game.found = {Costume::partyHat, Costume::scarf};
    game.equipped = {{Costume::Slot::neck, Costume::scarf}, {Costume::Slot::head, Costume::partyHat}};
    game.quips = [](Costume costume) { return QStringList{QStringLiteral("quip about ") + costume.rawValue()}; };
    game.title = [](Costume costume) { return costume == Costume::partyHat ? QStringLiteral("Party Hat") : QString(); };
    const QStringList fired = gametest::lines(game);
    const QStringList tail = fired.mid(fired.indexOf(u"quip about partyHat"));
    EXPECT_EQ(tail, (QStringList{"quip about partyHat", "costume|party hat", "costume.1|party hat"}));

    // Only a lamp worn: costumes owned, none worn.
    game.equipped = {{Costume::Slot::lamp, Costume::lantern}};
    EXPECT_EQ(gametest::lines(game).last(), "unworn");
}

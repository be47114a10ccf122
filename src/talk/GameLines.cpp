#include "talk/GameLines.h"

#include "economy/DartsHand.h"
#include "economy/Inventory.h"
#include "talk/RuleLines.h"
#include "text/Icu.h"

namespace {

// Each game line's deck keys, the line's own then the Turkish text's, in rule order.
const Talk::LinePair gameTable[] = {
    {"spins", "a5428d240cbf72cd", "28f34e243c741cd2"},
    {"spins", "0e83077319f20f4b", "c3db5293d967dc56"},
    {"oneSpin", "ace52b014d0cc473", "eb7ee7d54d5b3223"},
    {"fewPoints", "62faeaf6879c8139", "da5a83fe8dd8fae6"},
    {"interest", "31807796a1489b0b", "1a0235cccb3c5ed8"},
    {"interest", "9bf8ce6f2a9c5652", "17071e8c627f7bc2"},
    {"points", "75a227386dbdeb24", "c4f5785aa6d15957"},
    {"points", "2782491dacd2f4f6", "614d212ae8eab0f2"},
    {"points", "d9dc7bd3f8989529", "fe41964560e84f85"},
    {"interestLimit", "ccdf10ba98bea03d", "ab8f1733ad21e10a"},
    {"aboveLimit", "b260b4877497e0a0", "11f15b40d18123f6"},
    {"aboveLimit", "6040f5e7b32780a2", "5064d25f6073a6e2"},
    {"spinInterest", "0d05a04823b83c3c", "e44dbbea1ea4683b"},
    {"spinPoints", "f723fc779ddc36ef", "f88cdd007f7e73a4"},
    {"missing", "f4782e2e7717e104", "c31c4bc7d4007383"},
    {"missing", "e959112225586758", "6c6e0615b7040a0c"},
    {"fullHand", "8e56dc2b4ffca955", "9de46f3f4842da1e"},
    {"fullHand", "1e7a689acbef1f62", "34df4011287bc28a"},
    {"darts", "c6c6f5b9f632dd80", "fe12d72f319b0681"},
    {"noDarts", "d364cb93ed64ba7b", "1da4a5667575e9d6"},
    {"collection", "f2fa8da6e0e31734", "f79f71ca645385b5"},
    {"wholeCollection", "5796782d8b2094b8", "bd4250b21991b465"},
    {"halfCollection", "fe5ca3411bf7e895", "e69259adc23e06e5"},
    {"legendaries", "7427f82a187b71ca", "2399dd26d9497224"},
    {"manyMoves", "e20f81322554c4c9", "8ae2a488f0a8d9a1"},
    {"noMoves", "bef8548f7c5cabf0", "6a4c534812ebadc2"},
    {"characters", "d0f167f57008d7af", "c8e1b53148ef447e"},
    {"noPoints", "6805877b25180e91", "4f97cf7d28a682e6"},
    {"pointsAndDarts", "fdcfacebc2a6b851", "9bac77c0ce1569b4"},
    {"noLegendary", "437bacf66891f732", "5fffbc21af861c75"},
    {"costume", "71d251f3d4395fec", "549a2455e9a6c776"},
    {"costume", "4a015090b0968921", "9705006a426c0904"},
    {"unworn", "4a05582178efc699", "244c1d8d3894da04"},
};

const RuleLines& gameRules()
{
    static const RuleLines rules{gameTable};
    return rules;
}

QString gameNumber(qint64 n)
{
    return QString::number(n);
}

} // namespace

Talk::Game Talk::Game::of(const Inventory& inventory, const QDateTime& now,
                          const QList<Collectible>& catalogue)
{
    Game game;
    game.points = inventory.points();
    game.interest = inventory.interestDue();
    game.darts = inventory.hand(now).darts;
    game.found = inventory.found();
    game.catalogue = catalogue;
    game.equipped = inventory.equipped();
    return game;
}

std::optional<Costume> Talk::Game::worn() const
{
    for (const Costume::Slot slot : {Costume::Slot::head, Costume::Slot::eyes, Costume::Slot::face, Costume::Slot::neck})
        if (const auto it = equipped.find(slot); it != equipped.end())
            return it->second;
    return std::nullopt;
}

std::span<const Talk::LinePair> Talk::gameLinesTable()
{
    return gameTable;
}

QStringList Talk::gameLines(const Game& game, const Voice& voice)
{
    LineSayer say(gameRules(), voice);
    const int p = game.points;
    const int i = game.interest;
    const int d = game.darts;
    const int spins = p / 150;
    const qsizetype f = game.found.size();
    const qsizetype a = game.catalogue.size();
    qsizetype legendaries = 0, moves = 0, characters = 0;
    bool ownsCostume = false;
    for (const Collectible& item : game.found) {
        legendaries += item.rarity() == Rarity::legendary;
        moves += item.kind() == Collectible::Kind::move;
        characters += item.kind() == Collectible::Kind::character;
        ownsCostume = ownsCostume || item.kind() == Collectible::Kind::costume;
    }
    const bool spinReady = p >= 150 && p <= 299;

    if (p >= 300)
        say.all("spins", {gameNumber(spins)});
    else if (spinReady)
        say.all("oneSpin");
    else if (p <= 24)
        say.all("fewPoints", {gameNumber(p)});
    if (i >= 1)
        say.all("interest", {gameNumber(i)});
    if (p >= 300) {
        say.line("points", 0, {gameNumber(p)});
        say.line("points", 1);
        say.line("points", 2, {gameNumber(p), gameNumber(spins)});
    }
    if (p >= 500)
        say.all("interestLimit");
    if (p >= 501) {
        say.line("aboveLimit", 0, {gameNumber(p), gameNumber(500)});
        say.line("aboveLimit", 1, {gameNumber(500)});
    }
    if (spinReady && i >= 1)
        say.all("spinInterest", {gameNumber(i)});
    if (spinReady)
        say.all("spinPoints", {gameNumber(p)});
    if (p >= 25 && p <= 149) {
        say.line("missing", 0, {gameNumber(150 - p)});
        say.line("missing", 1);
    }
    if (d == 10) {
        say.line("fullHand", 0, {gameNumber(10)});
        say.line("fullHand", 1);
    } else if (d >= 1) {
        say.say(say.of("darts")[0], {gameNumber(d), d == 1 ? QString() : QStringLiteral("s")}, {gameNumber(d)});
    } else {
        say.all("noDarts");
    }
    if (f < a)
        say.all("collection", {gameNumber(f), gameNumber(a), gameNumber(a - f)});
    if (f == a)
        say.all("wholeCollection");
    else if (a <= 2 * f)
        say.all("halfCollection");
    if (legendaries >= 2)
        say.all("legendaries", {gameNumber(legendaries)});
    if (moves >= 8)
        say.all("manyMoves", {gameNumber(moves)});
    if (moves == 0)
        say.all("noMoves");
    if (characters >= 3)
        say.all("characters", {gameNumber(characters)});
    if (p == 0)
        say.all("noPoints");
    else if (p >= 250 && d == 10)
        say.all("pointsAndDarts");
    if (legendaries == 0)
        say.all("noLegendary");

    QStringList lines = say.take();
    if (const auto worn = game.worn()) {
        if (game.quips)
            lines += game.quips(*worn);
        const QString title = game.title ? game.title(*worn) : englishTitle(*worn);
        const QString lowered = icu_bridge::lower(title, voice.language.localeIdentifier().toLatin1().constData());
        say.all("costume", {lowered});
    } else if (ownsCostume) {
        say.all("unworn");
    }
    return lines + say.take();
}

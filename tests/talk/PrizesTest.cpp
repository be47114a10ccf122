// Prizes from the wheel, darts throws and the wardrobe: the table kept and the values in its lines.
#include "ReactionRig.h"

using namespace reactiontest;
namespace keys = reaction_keys;

namespace {

class Prizes : public ReactionTest {
protected:
    // The echoed lines of a table, the value in the lines (1-based) that take it.
    static QStringList tableWith(std::span<const Pair> table, const QString& value, std::initializer_list<int> taking)
    {
        QStringList lines;
        for (int i = 0; i < int(table.size()); ++i)
            lines << en(table[i],
                        std::find(taking.begin(), taking.end(), i + 1) != taking.end() ? QStringList{value}
                                                                                       : QStringList{});
        return lines;
    }
    static QStringList every(std::span<const Pair> table, const QString& value)
    {
        return tableWith(table, value, {1, 2, 3, 4});
    }
};

} // namespace

TEST_F(Prizes, EachKindOfFindKeepsItsTable)
{
    const struct {
        const char* name;
        Collectible item;
        QStringList lines;
    } rows[] = {
        {"common move", MascotAct::hop, tableWith(keys::commonMove, "hop", {2, 3})},
        {"rare move", MascotAct::pogo, every(keys::rareMove, "pogo")},
        {"epic move", MascotAct::twirl, every(keys::grandMove, "twirl")},
        {"legendary move", MascotAct::moonwalk, every(keys::grandMove, "moonwalk")},
        {"legendary lamp", Costume::discoBall, tableWith(keys::lamp, "disco ball", {2, 3})},
        {"legendary costume", Costume::halo, every(keys::legendaryCostume, "halo")},
        {"costume", Costume::threeDGlasses, every(keys::costume, "3d glasses")},
        {"character", MascotCharacter::goldie, every(keys::character, "goldie")},
        {"legendary note", Note::songs, every(keys::specialNote, "they'll write songs about the day you got this")},
        {"note", Note::gg, tableWith(keys::note, "gg", {1, 2})},
        {"portal", Entrance::portal, enAll(keys::portal)},
        {"door", Entrance::door, enAll(keys::door)},
        {"puff", Entrance::puff, tableWith(keys::entrance, "puff of smoke", {1})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        reaction.found(row.item);
        EXPECT_EQ(kept(), row.lines);
    }
}

TEST_F(Prizes, ACharactersNameIsLowerCasedTheEnglishWayInTurkishToo)
{
    speak("tr");
    reaction.found(MascotCharacter::inky);
    EXPECT_EQ(kept(),
              (QStringList{tr(keys::character[0], {"inky"}), tr(keys::character[1], {"inky"}),
                           tr(keys::character[2], {"inky"})}));
    // A title is lower-cased the Turkish way: "Işık" would become "ışık", never "işik".
    reaction.found(Costume::halo);
    EXPECT_EQ(kept(), (QStringList{tr(keys::legendaryCostume[0], {"halo"}), tr(keys::legendaryCostume[1], {"halo"})}));
}

// The notes that take the special table are named one by one; today they are the legendary ones.
TEST_F(Prizes, TheSpecialNotesAreExactlyTheLegendaryNotes)
{
    for (Note note : Note::allCases()) {
        SCOPED_TRACE(note.rawValue().toStdString());
        reaction.found(note);
        const bool special = reaction.kept->size() == 2;
        EXPECT_EQ(special, note.rarity() == Rarity::legendary);
    }
}

TEST_F(Prizes, DartsByPointsWon)
{
    const struct {
        int won;
        QStringList lines;
    } rows[] = {
        {150, tableWith(keys::bigWin, "150", {3})},
        {149, every(keys::goodWin, "149")},
        {60, every(keys::goodWin, "60")},
        {59, tableWith(keys::fairWin, "59", {1})},
        {25, tableWith(keys::fairWin, "25", {1})},
        {24, tableWith(keys::smallWin, "24", {1})},
        {1, tableWith(keys::smallWin, "1", {1})},
        {0, enAll(keys::miss)},
        {-5, enAll(keys::miss)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.won);
        reaction.threw(row.won, 3, false, false);
        EXPECT_EQ(kept(), row.lines);
    }
}

TEST_F(Prizes, FreeThrowsAndTheLastDart)
{
    // A free throw that won nothing with no darts left: seven equal candidates.
    reaction.threw(0, 0, false, true);
    EXPECT_EQ(kept(), enAll(keys::miss) + enAll(keys::freeMiss) + enAll(keys::outOfDarts));
    for (int i = 0; i < 7; ++i) {
        pickIndex(i, 7);
        reaction.threw(0, 0, false, true);
        EXPECT_EQ(plainEcho(reaction.take(240).value_or(QString())), kept().at(i));
    }
    // A free win is said alone, darts or none.
    reaction.threw(40, 0, true, true);
    EXPECT_EQ(kept(), tableWith(keys::freeWin, "40", {3}));
    // The free miss only for exactly nothing won.
    reaction.threw(5, 2, false, true);
    EXPECT_EQ(kept(), tableWith(keys::smallWin, "5", {1}));
}

TEST_F(Prizes, APrizeThenADartLeavesOnlyTheDart)
{
    reaction.found(Costume::beanie);
    reaction.threw(0, 3, false, false);
    const QString line = plainEcho(reaction.take(240).value_or(QString()));
    EXPECT_TRUE(enAll(keys::miss).contains(line)) << line.toStdString();
}

TEST_F(Prizes, TheWardrobe)
{
    for (Costume costume : Costume::allCases()) {
        reaction.wore(costume, costume.slot());
        EXPECT_EQ(kept(), QStringList{en(keys::quip[Costume::Value(costume)])});
    }
    EXPECT_EQ(enKey(keys::quip[0]), QStringLiteral("e5d37fbbbc35140a"));
    reaction.wore(std::nullopt, Costume::Slot::lamp);
    EXPECT_EQ(kept(), enAll(keys::lampOff));
    reaction.wore(std::nullopt, Costume::Slot::head);
    EXPECT_EQ(kept(), enAll(keys::costumeOff));
}

TEST(Collectibles, IdsRaritiesAndTitles)
{
    Translations translations;
    Words words;
    const struct {
        Collectible item;
        const char* id;
        Rarity rarity;
        const char* title;
    } rows[] = {
        {MascotAct::peekIn, "move.peekIn", Rarity::epic, nullptr},
        {MascotAct::grin, "move.grin", Rarity::common, nullptr},
        {Costume::lanyard, "costume.lanyard", Rarity::common, "Visitor badge"},
        {Costume::moonLamp, "costume.moonLamp", Rarity::epic, "Moon"},
        {MascotCharacter::goldie, "character.goldie", Rarity::legendary, "goldie"},
        {MascotCharacter::razare, "character.razare", Rarity::common, "razare"},
        {Note::brb, "note.brb", Rarity::common, "brb, getting snacks. want some?"},
        {Note::hi, "note.hi", Rarity::common, nullptr},
        {Entrance::beam, "entrance.beam", Rarity::common, nullptr},
        {Entrance::portal, "entrance.portal", Rarity::epic, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.item.id(), QString::fromLatin1(row.id));
        EXPECT_EQ(row.item.rarity(), row.rarity);
        if (row.title) {
            EXPECT_EQ(row.item.title(Language::english, translations, words), QString::fromUtf8(row.title));
        }
    }
    EXPECT_EQ(Note::fromRawValue(QStringLiteral("saveProgress"))->englishText(),
              QStringLiteral("ctrl+s your progress"));
    EXPECT_EQ(Note::fromRawValue(QStringLiteral("Brb")), std::nullopt);
    const auto legendary = std::count_if(Note::allCases().begin(), Note::allCases().end(),
                                         [](Note note) { return note.rarity() == Rarity::legendary; });
    EXPECT_EQ(legendary, 9);
    EXPECT_EQ(std::count_if(Note::allCases().begin(), Note::allCases().end(), [](Note note) { return note.isFree(); }),
              13);
}

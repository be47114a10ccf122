#pragma once
#include "catalog/Costume.h"
#include "catalog/MascotAct.h"
#include "catalog/MascotCharacter.h"
#include "catalog/Note.h"
#include "catalog/Rarity.h"

#include <QList>
#include <QString>

#include <map>
#include <optional>

class InterfaceText;

// What the composer's move, note and gift steps show, in order, and which cell is picked: plain
// lists built from the friends client's lists, headless.
namespace steps {

// The hover help of an item the user does not own yet: its rarity's name in lower case, a middle
// dot, then the invitation to buy it. Without a rarity, the invitation alone.
QString lockedHelp(const InterfaceText& texts, std::optional<Rarity> rarity);

// ---- the move step

// A move's rarity in a hello: its catalogue rarity, none for the acts every mascot knows.
std::optional<Rarity> moveRarity(MascotAct act);
// The moves that bring the mascot onto the friend's screen by themselves.
bool arrivesByItself(MascotAct act);

struct MoveCell {
    MascotAct act;
    bool locked = false;  // still to buy: a locked chip
    bool picked = false;  // the hello's move; carries the choose button
    bool operator==(const MoveCell&) const = default;
};
// The sendable moves, each picked when it is `move`, then the moves still to buy.
QList<MoveCell> moveCells(const QList<MascotAct>& sendable, const QList<MascotAct>& notYetSendable, MascotAct move);
// The hover help of a sendable move's chip.
QString moveHelp(MascotAct act, const InterfaceText& texts);

// ---- the note step

struct NoteCell {
    enum class Kind { nothing, sayable, locked };
    Kind kind = Kind::nothing;
    std::optional<Note> note;  // none for "say nothing"
    bool picked = false;
    bool chooses = false;      // carries the choose button
    qreal room = 0;            // kept free at the bubble's trailing end, for the choose button
    bool operator==(const NoteCell&) const = default;
};
inline constexpr qreal chooseRoom = 58;
// "say nothing", the sayable notes, then the locked ones; the pick (none: "say nothing") is marked,
// and carries the choose button when `canChoose`.
QList<NoteCell> noteCells(const QList<Note>& sayable, const QList<Note>& locked, const std::optional<Note>& picked,
                          bool canChoose);
// A cell's hover help; empty for "say nothing".
QString noteHelp(const NoteCell& cell, const InterfaceText& texts);

// ---- the gift step

struct GiftGroup {
    Costume::Slot slot;
    QList<Costume> costumes;
    bool operator==(const GiftGroup&) const = default;
};
// The giftable costumes by slot (head, eyes, face, neck, lamp), each slot keeping the list's
// order; a slot without costumes is left out.
QList<GiftGroup> giftGroups(const QList<Costume>& giftable);
// The character the costumes are drawn on: the friend's, or razare for a name no character has.
MascotCharacter giftFigure(const QString& character);
// Whether the user's own mascot wears the costume.
bool wearing(const std::map<Costume::Slot, Costume>& equipped, Costume costume);
// A tile's hover help: the costume's title and its rarity.
QString giftHelp(Costume costume, const InterfaceText& texts);

} // namespace steps

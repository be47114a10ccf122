#pragma once
#include "catalog/Note.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The notes of the composer's grid that the user cannot send yet, and the note each kind starts with.
namespace noteorder {

// The notes of `kind` neither free nor in `owned` (collectible ids), commonest first, in catalogue
// order within a rarity.
QList<Note> locked(Note::Kind kind, const QSet<QString>& owned);
// What a hello or gift carries until the user picks: a gift its first free note, a hello none.
std::optional<Note> startingNote(Note::Kind kind);

} // namespace noteorder

#include "friends-screen/NoteOrder.h"

#include <algorithm>

namespace noteorder {

QList<Note> locked(Note::Kind kind, const QSet<QString>& owned)
{
    QList<Note> out;
    for (const Note note : Note::allCases())
        if (note.kind() == kind && !note.isFree() && !owned.contains(QStringLiteral("note.") + note.rawValue()))
            out.append(note);
    std::stable_sort(out.begin(), out.end(), [](Note a, Note b) { return *a.rarity() < *b.rarity(); });
    return out;
}

std::optional<Note> startingNote(Note::Kind kind)
{
    return kind == Note::Kind::gift ? std::optional<Note>(Note::gotYouSomething) : std::nullopt;
}

} // namespace noteorder

#pragma once
#include "catalog/MascotCharacter.h"
#include "text/Phrase.h"

#include <QString>

// The own card's small texts and the rules of the typed fields, as plain functions.
namespace owncard {

// A name someone else typed, fenced off from the text around it (first-strong isolate … pop
// directional isolate), so that control or bidi characters in it cannot reorder or spoof the line.
QString isolated(const QString& name);
// The first `count` characters as the user sees them (a letter with its accents, an emoji).
QString clipped(const QString& text, int count);
int characters(const QString& text);

// A friend code as shown and copied: its first three characters, a hyphen and its last three. A
// code that is not six characters long is shown unchanged rather than cut or doubled.
QString codeText(const QString& code);
// "Add me on Vantel! My code is ABC-DEF".
Phrase invite(const QString& code);
// The letters and numbers in a typed code, counted on code points; separators do not count.
int codeSymbols(const QString& code);
inline constexpr int codeLength = 6;   // a code is ready to send with this many
inline constexpr int codeFieldLength = 9;
inline constexpr int nicknameLength = 16;
// The span of quiet hours in the card's short form: "22–07", "22:30–07:00".
QString quietSpan(int start, int end);
// The quiet-hours button's help text.
Phrase quietHelp(int start, int end);
// The shared-numbers button's help text for `shared` stats shared.
Phrase sharedHelp(int shared);
// "razare · 2 friends": the shown character and the accepted friends.
Phrase friendsLine(MascotCharacter shown, int friends);
// The nickname trimmed of spaces and tabs at both ends (line breaks stay).
QString trimmedName(const QString& name);

} // namespace owncard

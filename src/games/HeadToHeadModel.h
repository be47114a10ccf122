#pragma once
#include "games/DuelRecords.h"
#include "text/Phrase.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Fmt;
class InterfaceText;

// The head-to-head card with one friend, apart from its drawing: the standing sentence, the past
// duels listed (three, or all once opened) and the button that opens or closes the rest.
namespace HeadToHeadModel {

using Past = duelrecords::Past;
using Record = duelrecords::Record;

enum class Outcome { win, loss, draw };
Outcome outcome(const Past& past);

// The record's past duels without the one shown elsewhere, in the record's order.
QList<Past> filtered(const Record& record, const std::optional<QString>& shown);
// The first three of them, or all while the list is open.
QList<Past> visible(const QList<Past>& filtered, bool all);
// "Fewer" while open, else "{0} more"; none for three or fewer.
std::optional<Phrase> more(const QList<Past>& filtered, bool all, const Fmt& fmt);
inline constexpr int listed = 3;

// Who is ahead: a run of two or more wins or losses from the latest duel, else the totals.
Phrase standing(const Record& record, const QString& name, const Fmt& fmt);
// " · {0} drawn" after the standing, when anything was drawn.
std::optional<Phrase> drawn(const Record& record, const Fmt& fmt);

// When a past duel ended: "today 2:05 PM", "yesterday 9:40 AM", else "Mar 5", in the interface
// language and on the local calendar of `now`.
QString when(const QDateTime& ended, const QDateTime& now, const Fmt& fmt, const InterfaceText& texts);

} // namespace HeadToHeadModel

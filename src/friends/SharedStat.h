#pragma once
#include "text/Phrase.h"

#include <QSet>
#include <QString>

#include <optional>

namespace platform {
class Defaults;
}

// The kinds of day numbers a user may show friends, and which of them the user shows now.
enum class SharedStat { keys, active, streak, week, peak, speed, app, collection, online, coins };

namespace sharedstat {

QString rawValue(SharedStat stat);
std::optional<SharedStat> fromRawValue(const QString& raw);  // exact; anything else is none
// The stored form: the kinds' names in their fixed order, joined by commas; empty for none.
QString stored(const QSet<SharedStat>& stats);
// Every kind: what a user shares who never chose.
QSet<SharedStat> all();
// The kind as the editor of the choice names it.
Phrase title(SharedStat stat);
// The stats a stored choice means: the comma-separated kinds of `choice`, plus every kind the
// writer did not know of (not in `known`, or the first eight when none is stored or it names none)
// when the user shared all that was offered then. An empty choice stays empty.
QSet<SharedStat> chosen(const QString& choice, const std::optional<QString>& known);
// The user's choice as the defaults hold it now; every kind when none is stored.
QSet<SharedStat> chosen(const platform::Defaults& defaults);

} // namespace sharedstat

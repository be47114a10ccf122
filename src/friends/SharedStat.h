#pragma once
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
// The stats a stored choice means: the comma-separated kinds of `choice`, plus every kind the
// writer did not know of (not in `known`, or the first eight when none is stored) when the user
// shared all that was offered then.
QSet<SharedStat> chosen(const QString& choice, const std::optional<QString>& known);
// The user's choice as the defaults hold it now; every kind when none is stored.
QSet<SharedStat> chosen(const platform::Defaults& defaults);

} // namespace sharedstat

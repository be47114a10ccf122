#pragma once
#include "activity/DayFiles.h"
#include "activity/DayPoint.h"
#include "games/HideAndSeek.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;
class KeyNames;
class KeyHistory;
class Phrase;

// The keys tab's decisions: what it reads for a range, its four figures, its subtitle and the texts
// of its side cards, replay bar and modal cards. Views only lay these out.
namespace KeysFigures {

using Render = std::function<QString(const Phrase&)>;

// What one evaluation of the tab reads for its range.
struct Data {
    QList<DayPoint> points;
    QHash<qint64, qint64> counts;       // presses per key code
    std::optional<KeyHours> hours;      // today or yesterday only, when stored
    QHash<qint64, qint64> shortcuts;    // presses per shortcut code
};
Data read(const KeyHistory& history, int range);

// The range picker: yesterday, today, 7 and 30 days, and every stored day (0).
struct RangeOption {
    QString label;
    int value = 0;
    bool operator==(const RangeOption&) const = default;
};
QList<RangeOption> ranges(const Render& render);

// "Presses per key · hover a key for its count", with " · counted since {0}" for ranges of several
// days when the store knows since when keys are counted.
QString subtitle(int range, const std::optional<QDateTime>& countedSince, int thisYear, const Fmt& fmt,
                 const Render& render);

// The four figures under the heatmap, always of the whole range.
struct Stat {
    QString label;
    QString value;
    std::optional<QString> detail;
    bool operator==(const Stat&) const = default;
};
struct Stats {
    Stat presses, keysUsed, mostUsed, deleteRate;
};
// The busiest key; among equals the smallest code.
std::optional<std::pair<qint64, qint64>> topKey(const QHash<qint64, qint64>& counts);
Stats stats(const QHash<qint64, qint64>& counts, const KeyNames& names, const Fmt& fmt, const Render& render);

// The replay bar for a range: the last hour it reaches, and the label of the whole day.
int lastHour(int range, int currentHour);
QString wholeDay(int range, bool hasHours, const Render& render);

// Side cards and their modal cards.
QString rangeLabel(int range, const Render& render);  // "today", "last {0} days", ...
QString shortcutsSubtitle(qint64 shortcutTotal, qint64 total, const Fmt& fmt, const Render& render);
QString appsTitle(int range, const Render& render);
QString allKeysTitle(qsizetype keys, const Render& render);
QString allKeysHelp(qsizetype keys, const Render& render);
QString allShortcutsTitle(qsizetype shortcuts, const Render& render);

// Hide-and-seek: the nook the heatmap card holds in a range, and the range that shows a nook.
std::optional<HideAndSeek::Nook> nook(int range);
std::optional<int> rangeShowing(std::optional<HideAndSeek::Nook> nook);

} // namespace KeysFigures

#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class InterfaceText;
class KeyStore;
namespace platform {
class Clock;
}
namespace friendsrecords {
struct SharedStats;
}

// The numbers a friend shares about their day, as the tiles of their day tab: each already worded
// in the interface language and, where a like-for-like comparison can be made, set beside the
// user's own figure. The numbers come from another user's app, so nothing here trusts their range.
namespace friendday {

struct Tile {
    QString id;  // the measure: keys, active, streak, week, peak, wpm, app or found
    QString icon;
    QString title;
    QString value;
    std::optional<QString> unit;
    std::optional<double> theirs;  // theirs, yours and yoursText come together or not at all
    std::optional<double> yours;
    std::optional<QString> yoursText;
    std::optional<QString> more;  // shown while the pointer rests on the tile
    bool operator==(const Tile&) const = default;
};

// What the user's own side of the comparisons is read from.
struct Own {
    const KeyStore* store = nullptr;  // none: the app's model is gone, and only the found tile compares
    qint64 found = 0;                 // collectibles the user has found
};

// Whether the record holds anything the tab shows (not only the best speed, words, total or time).
bool shows(const std::optional<friendsrecords::SharedStats>& shared);
// When the numbers were taken, a clamped date; none without a stamp.
std::optional<QDateTime> takenAt(const friendsrecords::SharedStats& shared);

QList<Tile> tiles(const friendsrecords::SharedStats& shared, const Own& own, const platform::Clock& clock,
                  const InterfaceText& texts);
// About how many words a day's keys make, in pages and novels, and how that was worked out.
QString wordsSaid(qint64 keys, std::optional<qint64> words, const InterfaceText& texts);
// Whole minutes under an hour, else hours with one decimal.
QString hours(qint64 seconds, const InterfaceText& texts);
// When shared numbers were taken: "as of" a time today, yesterday with the time, else how long ago.
QString asOf(const QDateTime& date, const platform::Clock& clock, const InterfaceText& texts);

// The two comparison bars' lengths as fractions of the width: each value against the larger of the
// two, or against 1 when both are smaller. None when the tile compares nothing.
struct Bars {
    double theirs = 0;
    double yours = 0;
    bool operator==(const Bars&) const = default;
};
std::optional<Bars> bars(const Tile& tile);

} // namespace friendday

#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Fmt;
class KeyHistory;
class Phrase;

// The five tiles of time at the computer over a range (−1 yesterday, 1 today, n the last n days):
// the active time against an earlier period, the daily average or the day's span, the longest
// stretch, the average day or the breaks, and the screen's average brightness. Worked out afresh
// from the store at every call.
namespace ActiveTiles {

struct Detail {
    std::optional<QString> change;  // "+25%" / "2.0×", drawn green (rise) or red (fall) before the text
    bool rise = true;
    QString text;
    bool operator==(const Detail&) const = default;
};

struct Tile {
    QString label;
    QString value;
    bool highlight = false;  // the value in the highlight colour, else the text colour
    Detail detail;
    bool operator==(const Tile&) const = default;
};

QList<Tile> tiles(const KeyHistory& history, int range, const QDateTime& now, const Fmt& fmt,
                  const std::function<QString(const Phrase&)>& render);

// A second of the day as "%02d:%02d", truncated.
QString clock(qint64 second);

} // namespace ActiveTiles

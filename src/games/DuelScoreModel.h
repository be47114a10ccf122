#pragma once
#include "games/DuelRecords.h"
#include "text/Phrase.h"
#include "ui/Color.h"

#include <QList>

#include <array>
#include <optional>

// The score table of one duel, board by board: each player's cell for a board holds the points,
// a dot for a friend's board not shown yet, or an en dash for a board not thrown.
namespace DuelScoreModel {

// The darts board's rings from the centre out, by their points.
inline constexpr std::array<qint64, 4> ringPoints{150, 60, 25, 8};
// The ring whose points these are, counted from the centre; none for a miss or any other value.
std::optional<int> ring(qint64 points);
// The colour of a cell's points: the colour in which the board draws their ring; none (the
// tertiary text colour) for points of no ring.
std::optional<Color> ringColor(qint64 points);

struct Cell {
    enum class Shows { points, hidden, open };
    Shows shows = Shows::open;
    qint64 points = 0;
    bool operator==(const Cell&) const = default;
};
Cell cell(std::optional<qint64> points, bool thrown);

struct Row {
    int board = 0;  // counted from 1
    Cell mine;
    Cell theirs;
    bool operator==(const Row&) const = default;
};
QList<Row> rows(const duelrecords::Duel& duel);
// The totals: hidden boards count nothing.
qint64 mine(const duelrecords::Duel& duel);
qint64 theirs(const duelrecords::Duel& duel);

// The tooltip of a hidden board's dot.
Phrase hiddenTip();

} // namespace DuelScoreModel

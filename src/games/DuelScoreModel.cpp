#include "games/DuelScoreModel.h"

#include "games/DartsGame.h"

namespace DuelScoreModel {

std::optional<int> ring(qint64 points)
{
    for (std::size_t i = 0; i < ringPoints.size(); ++i)
        if (ringPoints[i] == points)
            return int(i);
    return std::nullopt;
}

std::optional<Color> ringColor(qint64 points)
{
    if (const std::optional<int> index = ring(points))
        return DartsGame::ringColor(*index);
    return std::nullopt;
}

Cell cell(std::optional<qint64> points, bool thrown)
{
    if (points)
        return {Cell::Shows::points, *points};
    return {thrown ? Cell::Shows::hidden : Cell::Shows::open, 0};
}

QList<Row> rows(const duelrecords::Duel& duel)
{
    QList<Row> rows;
    for (int i = 0; i < duel.rounds; ++i) {
        const auto at = [i](const QList<qint64>& list) {
            return i < list.size() ? std::optional(list.at(i)) : std::nullopt;
        };
        rows.append({i + 1, cell(at(duel.mine), i < duel.mine.size()), cell(at(duel.theirs), i < duel.theirCount)});
    }
    return rows;
}

qint64 mine(const duelrecords::Duel& duel)
{
    return duelrecords::total(duel.mine);
}

qint64 theirs(const duelrecords::Duel& duel)
{
    return duelrecords::total(duel.theirs);
}

Phrase hiddenTip()
{
    return Phrase("thrown: it shows once you've thrown at this board too");
}

} // namespace DuelScoreModel

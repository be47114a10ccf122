#include "games/DuelResultModel.h"

#include "text/Fmt.h"

#include <limits>

DuelResultModel::DuelResultModel(const duelrecords::Duel& duel)
    : mine(duelrecords::total(duel.mine)), theirs(duelrecords::total(duel.theirs)), prize(duel.prize.value_or(0))
{
    // Totals far apart would overflow the difference: it stops at the largest margin.
    if (__builtin_sub_overflow(mine, theirs, &margin) || margin == std::numeric_limits<qint64>::min())
        margin = std::numeric_limits<qint64>::max();
    margin = margin < 0 ? -margin : margin;
}

Phrase DuelResultModel::title(const QString& nickname, const Fmt& fmt) const
{
    if (won())
        return Phrase::of("You won by ", fmt.integer(margin));
    if (lost())
        return Phrase::of(nickname, " won by ", fmt.integer(margin));
    return Phrase("A draw");
}

Phrase DuelResultModel::noPoints()
{
    return Phrase("No points this time: one duel a day pays, and one of you had theirs");
}

DuelResultModel::PrizeLine DuelResultModel::prizeLine() const
{
    if (prize >= 1 && !lost())
        return PrizeLine::coin;
    if (prize == 0)
        return PrizeLine::noPoints;
    return PrizeLine::none;
}


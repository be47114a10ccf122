#include "games/DuelResultModel.h"

#include "text/Fmt.h"
#include "text/Icu.h"

#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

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

QString ago(const QDateTime& then, const QDateTime& now, Language language, const QString& justNow)
{
    const qint64 seconds = then.secsTo(now);
    if (seconds < 60)
        return justNow;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(language.localeIdentifier().toUtf8().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return justNow;
    struct Step {
        qint64 seconds;
        URelativeDateTimeUnit unit;
    };
    constexpr Step steps[]{{365 * 86400, UDAT_REL_UNIT_YEAR}, {30 * 86400, UDAT_REL_UNIT_MONTH},
                           {7 * 86400, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
                           {3600, UDAT_REL_UNIT_HOUR},        {60, UDAT_REL_UNIT_MINUTE}};
    for (const Step& step : steps) {
        if (seconds < step.seconds)
            continue;
        icu::UnicodeString text;
        formatter.formatNumeric(-double(seconds / step.seconds), step.unit, text, status);
        return U_SUCCESS(status) ? icu_bridge::fromIcu(text) : justNow;
    }
    return justNow;
}

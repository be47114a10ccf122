#include "dashboard/TimeFigures.h"

#include "text/Fmt.h"
#include "text/Phrase.h"

#include <algorithm>
#include <cmath>

namespace TimeFigures {

Totals totals(const QList<DayPoint>& points)
{
    Totals t;
    const DayPoint* best = nullptr;
    for (const DayPoint& point : points) {
        const qint64 day = point.total();
        if (day < 1)
            continue;
        t.total += day;
        ++t.typedDays;
        if (!best || day > best->total())  // strictly more: the oldest of equals stays
            best = &point;
    }
    t.average = t.typedDays ? double(t.total) / double(t.typedDays) : 0.0;
    if (best)
        t.best = *best;
    return t;
}

QList<Cell> cells(const Totals& totals, int days, int thisYear, const Fmt& fmt, const Say& say)
{
    QList<Cell> cells;
    cells.append({say("Total"), fmt.compact(totals.total), std::nullopt, false});
    cells.append({say("Average"), fmt.integer(static_cast<qint64>(std::round(totals.average))), say("/day"), false});
    if (totals.best)
        cells.append({say("Best day"), fmt.compact(totals.best->total()), fmt.shortDay(totals.best->date, thisYear), true});
    else
        cells.append({say("Best day"), QStringLiteral("\u2014"), std::nullopt, true});
    cells.append({say("Days typed"), QString::number(totals.typedDays), QStringLiteral("/ ") + QString::number(days),
                  false});
    return cells;
}

double heatmapRowHeight(double readerHeight)
{
    return std::max((readerHeight - 70.0) / 7.0, 18.0);
}

Switch forReveal(std::optional<HideAndSeek::Nook> nook)
{
    if (nook == HideAndSeek::Nook::timeWeek)
        return {7, std::nullopt};
    if (nook == HideAndSeek::Nook::timeQuarter)
        return {std::nullopt, 90};
    return {};
}

std::optional<HideAndSeek::Nook> tilesNook(int range)
{
    return range == 7 ? std::optional(HideAndSeek::Nook::timeWeek) : std::nullopt;
}

std::optional<HideAndSeek::Nook> totalsNook(int days)
{
    return days == 90 ? std::optional(HideAndSeek::Nook::timeQuarter) : std::nullopt;
}

} // namespace TimeFigures

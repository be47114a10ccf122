#include "dashboard/DayCardFigures.h"

#include <cmath>

DayCardFigures DayCardFigures::of(const DayRecord& day, int goal, int streak)
{
    DayCardFigures figures;
    figures.total = day.total();
    qint64 tallest = 0;
    for (qint64 hour : day.hours)
        tallest = std::max(tallest, hour);
    figures.tallestHour = double(std::max<qint64>(tallest, 1));
    figures.progress = double(figures.total) / double(std::max(goal, 1));
    // Truncated before the cap, so a huge day cannot overflow the integer.
    figures.percent = int(std::min(std::trunc(figures.progress * 100), 999.0));
    if (figures.percent < 0)
        figures.percent = 0;
    std::optional<std::pair<qint64, qint64>> top;
    for (const auto& [code, presses] : day.keys)  // ascending codes: the first of equals stays
        if (!top || presses > top->second)
            top = std::pair{code, presses};
    if (top)
        figures.topKey = top->first;
    figures.activeMinutes = day.usageSeconds() / 60;
    figures.clicks = addCapped(day.leftClicks.sum(), day.rightClicks.sum());
    figures.peak = day.peakKPM;
    figures.streak = streak;
    return figures;
}

double DayCardFigures::barHeight(qint64 presses) const
{
    return std::max(double(presses) * 54 / tallestHour, 4.0);
}

DayCardFigures::Tops DayCardFigures::tops(const DayRecord& day, bool tracksApps, const QString& ownAppId)
{
    Tops tops;
    tops.keys = top3(day.keys);
    if (tracksApps) {
        AppCounts apps;
        for (const auto& [id, presses] : day.appPresses)
            if (ownAppId.isEmpty() || id != ownAppId)
                apps.insert(id, presses);
        tops.apps = top3(apps);
    }
    tops.shortcuts = top3(day.shortcuts);
    return tops;
}

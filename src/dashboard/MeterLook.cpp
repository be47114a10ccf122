#include "dashboard/MeterLook.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 rounded(double value)
{
    return qint64(std::round(value));  // halves away from zero
}

} // namespace

MeterLook MeterLook::of(double fatigue, bool resting, double freshness, int breakMinutes)
{
    MeterLook look;
    look.resting = resting;
    look.label = resting ? Phrase("Resting") : Phrase("Tiredness");
    look.symbol = resting ? QStringLiteral("arrow.down") : QStringLiteral("arrow.up");
    look.fill = std::clamp(fatigue, 0.0, 1.0);
    look.minimumFill = fatigue > 0 ? 3 : 0;
    look.level = fatigue >= 1.0 ? Tint::overdue : fatigue >= 0.75 ? Tint::weary : Tint::calm;
    look.percentTinted = fatigue >= 0.75;
    look.percent = rounded(fatigue * 100);
    if (freshness >= 0.15 && !resting)
        look.leaf = Phrase::of("well rested: tiring about ", rounded(freshness * 0.2 * 100), "% slower for a while");
    look.help = Phrase::of("rises while you work: 100% after about ", qint64(breakMinutes),
                           " minutes of steady work, slower on a rested start (about ", qint64(breakMinutes * 8 / 5),
                           " the morning after a night's sleep) and a little faster after hours of it; never past "
                           "250%, a touch faster on a screen brighter than the time of day calls for. stop for ",
                           qint64(restingAfter),
                           " seconds and it rests instead: a little over a short pause, by half in 10 minutes, "
                           "nearly all of it in half an hour.");
    return look;
}

Color MeterLook::calmTint(const Palette& palette)
{
    const bool warm = palette.id == QStringLiteral("mango") || palette.id == QStringLiteral("cream")
                      || palette.id == QStringLiteral("peach");
    return warm ? palette.highlight : palette.accent;
}

Color MeterLook::tint(Tint tint, const Palette& palette)
{
    switch (tint) {
    case Tint::overdue:
        return palette.overdue();
    case Tint::weary:
        return palette.weary();
    case Tint::calm:
        break;
    }
    return calmTint(palette);
}

#include "friends-screen/QuietDialMath.h"

#include <cmath>
#include <numbers>

namespace quietdial {

int minutes(QPointF at, QPointF center)
{
    double a = std::atan2(at.x() - center.x(), center.y() - at.y()) / (2 * std::numbers::pi);
    if (a < 0)
        a += 1;
    const long steps = std::lround(a * 96);  // halves away from zero
    return int(steps % 96) * 15;
}

double angle(double minute)
{
    return 2 * std::numbers::pi * minute / day;
}

QPointF point(double minute, double distance, QPointF center)
{
    const double theta = angle(minute);
    return {center.x() + distance * std::sin(theta), center.y() - distance * std::cos(theta)};
}

double nearest(double from, int minute)
{
    double ahead = std::fmod(minute - from, double(day));
    if (ahead > day / 2.0)
        ahead -= day;
    else if (ahead <= -day / 2.0)
        ahead += day;
    return from + ahead;
}

int span(int start, int end)
{
    return ((end - start) % day + day) % day;
}

Phrase duration(int minutes)
{
    const qint64 h = minutes / 60, n = minutes % 60;
    if (n != 0)
        return Phrase::of(h, " h ", n, " m");
    return Phrase::of(h, " h");
}

QString clockTimes(int start, int end)
{
    return QString::asprintf("%02d:%02d", start / 60, start % 60) + QStringLiteral(" \u2013 ")
           + QString::asprintf("%02d:%02d", end / 60, end % 60);
}

} // namespace quietdial

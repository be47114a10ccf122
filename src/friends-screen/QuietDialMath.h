#pragma once
#include "text/Phrase.h"

#include <QPointF>
#include <QString>

// The quiet dial's arithmetic: a 24-hour clock face with midnight at the top and time running
// clockwise, in y-down coordinates, handles on quarter hours.
namespace quietdial {

inline constexpr int day = 1440;
// The minute of the quarter hour nearest the pointer at `at` around `center`, 0 to 1425; the
// centre itself and a hair left of the top are midnight, a half-way point goes to the later mark.
int minutes(QPointF at, QPointF center);
// The angle of a minute from the top, clockwise, in radians.
double angle(double minute);
// The point at `distance` from `center` in the direction of a minute.
QPointF point(double minute, double distance, QPointF center);
// The minute `minute` stands for nearest to `from` on the running count of minutes (it may lie
// before 0 or past a day), so that a handle moving there goes the short way round.
double nearest(double from, int minute);
// The length of the span from start to end, crossing midnight where it must; 0 is no span.
int span(int start, int end);
// The span's length for the middle of the dial: "10 h", "7 h 30 m", "0 h 15 m" (m at least 1).
Phrase duration(int minutes);
// "22:00 – 08:00": never translated.
QString clockTimes(int start, int end);

} // namespace quietdial

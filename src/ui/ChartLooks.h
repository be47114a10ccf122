#pragma once
#include "activity/DayPoint.h"
#include "text/Phrase.h"
#include "ui/ChartKit.h"

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <array>
#include <optional>

class Fmt;

// Hours as the charts write them.
namespace ChartHours {
QString label(int hour);   // "07"
QString clock(int hour);   // "07:00"
// "23:00 – 00:00": the hour and the next one, after a spaced en dash.
QString span(int hour);
}

// What the hourly chart draws: 24 bars of one day's presses, the current hour's in full colour.
namespace HourlyChartLook {

inline constexpr double barRatio = 0.62, radius = 3, restOpacity = 0.5;

// The top of the scale: 1.1 × the busiest hour, 11 while that is 10 or less.
double top(const QList<qint64>& hours);

struct Bar {
    QRectF rect;     // empty for an hour without presses
    double opacity;  // 1 for the current hour, 0.5 for the rest
};
// The 24 bars on a chart of `size`; an hour missing from `hours` counts as 0.
std::array<Bar, 24> bars(const QList<qint64>& hours, std::optional<int> currentHour, QSizeF size);

} // namespace HourlyChartLook

// What the daily chart draws: a bar per day, the last in full colour, a dashed average line, a
// date every few days along the bottom and about four round marks up the leading side.
namespace DailyChartLook {

inline constexpr double radius = 3, restOpacity = 0.5, barRatio = 0.62, widestBar = 34;
inline constexpr double topMargin = 8, dateBand = 20, markGap = 6;

// The top of the scale: 1.1 × the larger of 10 and the busiest day.
double top(const QList<DayPoint>& points);

// A date label every 2 days up to 14 points, every 5 up to 31, every 14 beyond.
int labelStride(qsizetype count);
// Labels count from the oldest day, so the first bar always has its date.
bool showsLabel(qsizetype index, qsizetype count);

// The value marks of the leading axis and their labels: compact, the value cut to a whole number.
QList<double> marks(double top);
QString markLabel(double value, const Fmt& fmt);

// The average line's label, "avg 1,235"; nothing when there is no line (average 0 or less).
std::optional<Phrase> averageLabel(double average, const Fmt& fmt);

// The plot's frame on a chart of `size`, right of a leading axis `axisWidth` wide and above the
// date band; empty when the chart has no room.
QRectF plot(QSizeF size, double axisWidth);
// Day i's bar on the plot, for a total of `value` on a scale topping at `top`.
QRectF bar(const QRectF& plot, qsizetype index, qsizetype count, double value, double top);
// The height on the plot of a value.
double y(const QRectF& plot, double value, double top);

// The day under the pointer: none outside the plot's width or without days.
std::optional<int> hovered(const QRectF& plot, double x, qsizetype count);
// The first point on the same calendar day as `date`.
std::optional<int> selected(const QList<DayPoint>& points, const std::optional<QDate>& date);

} // namespace DailyChartLook

// What the weekly rhythm heatmap draws: 7 weekday rows by 24 hour columns, each cell shaded by its
// mean presses against the busiest cell, with a legend and a card per cell.
namespace RhythmLook {

inline constexpr double labelColumn = 44, hourStrip = 22, cellRadius = 5, swatchRadius = 3;
inline constexpr std::array<double, 5> legendLevels{0, 0.25, 0.5, 0.75, 1};

// The busiest cell's mean presses, at least 1.
double peak(const WeeklyRhythm& rhythm);
// A cell's accent opacity for a mean of `value`; none (the empty track colour) below 0.5.
std::optional<double> shade(double value, double peak);
// A legend swatch's accent opacity; none (track) for level 0.
std::optional<double> levelShade(double level);

// A cell's width in a grid `width` wide: never below 0, however narrow the grid.
double cellWidth(double width, double gap);
QRectF cell(int row, int hour, double cellWidth, double rowHeight, double gap);
double height(double rowHeight, double gap);
// The cell under `p`; a point in the gap after a cell counts as that cell.
std::optional<ChartKit::Cell> hit(QPointF p, double cellWidth, double rowHeight, double gap);

// Where a cell's card hangs: above the cell once its top is 96 px down the grid, else below it.
struct Anchor {
    QPointF point;
    bool below = false;
    bool operator==(const Anchor&) const = default;
};
Anchor anchor(ChartKit::Cell cell, double cellWidth, double rowHeight, double gap);

// The hour strip shows every third hour, and the hovered one.
bool showsHour(int hour, const std::optional<ChartKit::Cell>& hovered);

// The card of one cell.
struct Card {
    QString header;                   // "Monday · 23:00 – 00:00"
    std::optional<double> swatch;     // the cell's shade
    std::optional<QString> mean;      // the rounded mean presses; none for a weekday without days
    Phrase detail;                    // the time at the computer, or that there were no such days
};
Card card(const WeeklyRhythm& rhythm, ChartKit::Cell cell, double peak, const Fmt& fmt);
// "more · up to 12 an hour"
Phrase legend(double peak, const Fmt& fmt);

} // namespace RhythmLook

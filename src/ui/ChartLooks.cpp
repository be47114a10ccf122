#include "ui/ChartLooks.h"

#include "text/Fmt.h"

#include <algorithm>
#include <cmath>

namespace ChartHours {

QString label(int hour)
{
    return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
}

QString clock(int hour)
{
    return label(hour) + QStringLiteral(":00");
}

QString span(int hour)
{
    return clock(hour) + QStringLiteral(" \u2013 ") + clock((hour + 1) % 24);
}

} // namespace ChartHours

namespace {

qint64 roundedAway(double value)
{
    return qint64(std::llround(value));  // halves away from zero
}

} // namespace

namespace HourlyChartLook {

double top(const QList<qint64>& hours)
{
    qint64 largest = 0;
    for (qsizetype h = 0; h < std::min<qsizetype>(hours.size(), 24); ++h)
        largest = std::max(largest, hours[h]);
    return largest <= 10 ? 11.0 : 1.1 * double(largest);
}

std::array<Bar, 24> bars(const QList<qint64>& hours, std::optional<int> currentHour, QSizeF size)
{
    std::array<Bar, 24> result{};
    const double scale = top(hours);
    const double band = std::max(0.0, size.width()) / 24;
    const double width = band * barRatio;
    const double height = std::max(0.0, size.height());
    for (int h = 0; h < 24; ++h) {
        const double value = h < hours.size() ? double(std::max<qint64>(0, hours[h])) : 0.0;
        const double barHeight = height * std::min(1.0, value / scale);
        const double x = h * band + (band - width) / 2;
        result[size_t(h)] = {QRectF(x, height - barHeight, width, barHeight),
                             currentHour == h ? 1.0 : restOpacity};
    }
    return result;
}

} // namespace HourlyChartLook

namespace DailyChartLook {

double top(const QList<DayPoint>& points)
{
    qint64 largest = 10;
    for (const DayPoint& point : points)
        largest = std::max(largest, point.total());
    return 1.1 * double(largest);
}

int labelStride(qsizetype count)
{
    if (count <= 14)
        return 2;
    if (count <= 31)
        return 5;
    return 14;
}

bool showsLabel(qsizetype index, qsizetype count)
{
    return index >= 0 && index < count && index % labelStride(count) == 0;
}

QList<double> marks(double top)
{
    return ChartKit::niceMarks(top);
}

QString markLabel(double value, const Fmt& fmt)
{
    if (!std::isfinite(value))
        return {};
    return fmt.compact(qint64(std::trunc(value)));
}

std::optional<Phrase> averageLabel(double average, const Fmt& fmt)
{
    if (!(average > 0))
        return std::nullopt;
    return Phrase::of("avg ", fmt.integer(roundedAway(average)));
}

QRectF plot(QSizeF size, double axisWidth)
{
    const double width = size.width() - axisWidth;
    const double height = size.height() - topMargin - dateBand;
    if (!(width > 0) || !(height > 0))
        return {};
    return {axisWidth, topMargin, width, height};
}

double y(const QRectF& plot, double value, double top)
{
    if (!(top > 0))
        return plot.bottom();
    return plot.bottom() - plot.height() * std::clamp(value / top, 0.0, 1.0);
}

QRectF bar(const QRectF& plot, qsizetype index, qsizetype count, double value, double top)
{
    const double slot = ChartKit::slotWidth(plot.right(), plot.left(), count);
    if (slot <= 0)
        return {};
    const double width = std::min(slot * barRatio, widestBar);
    const double x = plot.left() + double(index) * slot + (slot - width) / 2;
    const double up = y(plot, value, top);
    return {x, up, width, plot.bottom() - up};
}

std::optional<int> hovered(const QRectF& plot, double x, qsizetype count)
{
    if (plot.isEmpty() || x > plot.right())
        return std::nullopt;
    return ChartKit::column(x, plot.left(), plot.right(), count);
}

std::optional<int> selected(const QList<DayPoint>& points, const std::optional<QDate>& date)
{
    if (!date)
        return std::nullopt;
    for (qsizetype i = 0; i < points.size(); ++i)
        if (points[i].date.date() == *date)
            return int(i);
    return std::nullopt;
}

} // namespace DailyChartLook

namespace RhythmLook {

double peak(const WeeklyRhythm& rhythm)
{
    double largest = 0;
    for (const auto& row : rhythm.presses)
        for (const double v : row)
            if (std::isfinite(v))
                largest = std::max(largest, v);
    return largest <= 1 ? 1.0 : largest;
}

std::optional<double> shade(double value, double peak)
{
    if (!(value >= 0.5))
        return std::nullopt;
    return 0.15 + 0.85 * std::min(value / std::max(peak, 1.0), 1.0);
}

std::optional<double> levelShade(double level)
{
    if (level <= 0)
        return std::nullopt;
    return 0.15 + 0.85 * level;
}

double cellWidth(double width, double gap)
{
    return std::max(0.0, (width - labelColumn - 23 * gap) / 24);
}

QRectF cell(int row, int hour, double cellWidth, double rowHeight, double gap)
{
    return {labelColumn + hour * (cellWidth + gap), hourStrip + row * (rowHeight + gap), cellWidth, rowHeight};
}

double height(double rowHeight, double gap)
{
    return hourStrip + 7 * rowHeight + 6 * gap;
}

std::optional<ChartKit::Cell> hit(QPointF p, double cellWidth, double rowHeight, double gap)
{
    if (!(cellWidth > 0) || !(rowHeight > 0))
        return std::nullopt;
    const auto found = ChartKit::gridCell(p, QPointF(labelColumn, hourStrip), cellWidth, rowHeight, gap, 7, 24);
    // Past the last row or column the gap belongs to nothing.
    return found;
}

Anchor anchor(ChartKit::Cell cell, double cellWidth, double rowHeight, double gap)
{
    const QRectF r = RhythmLook::cell(cell.row, cell.column, cellWidth, rowHeight, gap);
    const bool below = r.top() < 96;
    return {QPointF(r.center().x(), below ? r.bottom() : r.top()), below};
}

bool showsHour(int hour, const std::optional<ChartKit::Cell>& hovered)
{
    return hour % 3 == 0 || (hovered && hovered->column == hour);
}

Card card(const WeeklyRhythm& rhythm, ChartKit::Cell cell, double peak, const Fmt& fmt)
{
    const int row = std::clamp(cell.row, 0, 6), hour = std::clamp(cell.column, 0, 23);
    const QString name = fmt.weekdayNames().value(row);
    const double value = rhythm.presses[size_t(row)][size_t(hour)];
    const int days = rhythm.days[size_t(row)];
    Card result{name + QStringLiteral(" \u00B7 ") + ChartHours::span(hour), shade(value, peak), std::nullopt,
                Phrase::of("No ", name, "s in the last 4 weeks")};
    if (days <= 0)
        return result;
    result.mean = fmt.integer(roundedAway(value));
    const double active = rhythm.active[size_t(row)][size_t(hour)];
    const QString duration = fmt.duration(std::isfinite(active) ? qint64(active / 60) : 0);
    result.detail = days == 1 ? Phrase::of(duration, " at the computer \u00B7 over 1 ", name)
                              : Phrase::of(duration, " at the computer \u00B7 over ", qint64(days), " ", name, "s");
    return result;
}

Phrase legend(double peak, const Fmt& fmt)
{
    return Phrase::of("more \u00B7 up to ", fmt.integer(roundedAway(peak)), " an hour");
}

} // namespace RhythmLook

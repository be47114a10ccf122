#include "dashboard/DailyChart.h"

#include "text/Fmt.h"
#include "ui/ChartKit.h"
#include "ui/ChartLooks.h"
#include "ui/ChartOverlay.h"
#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

QFont tooltipTitleFont() { return Fonts::ui(13, QFont::DemiBold); }
QFont tooltipValueFont() { return Fonts::ui(13, QFont::Medium, Fonts::Design::monospaced); }
QFont tooltipLabelFont() { return Fonts::ui(12); }
QFont dailyAxisFont() { return Fonts::ui(10.5, QFont::Normal, Fonts::Design::monospaced); }
QFont averageFont() { return Fonts::ui(10.5, QFont::Medium, Fonts::Design::monospaced); }

constexpr double tooltipSpacing = 6, swatch = 8;

Fmt fmtOf(const InterfaceText& texts)
{
    return Fmt(texts.defaults(), texts.translations(), texts.words());
}

} // namespace

ChartTooltip::ChartTooltip(const Theme& theme, QString title, QList<Line> lines, QWidget* parent)
    : ThemedWidget(theme, parent), m_title(std::move(title)), m_lines(std::move(lines))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ChartTooltip::set(QString title, QList<Line> lines)
{
    m_title = std::move(title);
    m_lines = std::move(lines);
    updateGeometry();
    update();
}

QSize ChartTooltip::sizeHint() const
{
    const QFontMetricsF title(tooltipTitleFont()), value(tooltipValueFont()), label(tooltipLabelFont());
    double width = title.horizontalAdvance(m_title);
    double height = title.height();
    const double row = std::max({value.height(), label.height(), swatch});
    for (const Line& line : m_lines) {
        width = std::max(width, swatch + tooltipSpacing + value.horizontalAdvance(line.value) + tooltipSpacing
                                    + label.horizontalAdvance(line.label));
        height += tooltipSpacing + row;
    }
    return {int(std::ceil(width)), int(std::ceil(height))};
}

void ChartTooltip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF title(tooltipTitleFont()), value(tooltipValueFont()), label(tooltipLabelFont());
    ChartKit::text(painter, m_title, tooltipTitleFont(), role(&Palette::text), QPointF(0, 0),
                   Qt::AlignLeft | Qt::AlignTop);
    double y = title.height();
    const double row = std::max({value.height(), label.height(), swatch});
    for (const Line& line : m_lines) {
        y += tooltipSpacing;
        const double middle = y + row / 2;
        ChartKit::fillBar(painter, QRectF(0, middle - swatch / 2, swatch, swatch), role(line.color), 2);
        double x = swatch + tooltipSpacing;
        ChartKit::text(painter, line.value, tooltipValueFont(), role(&Palette::text), QPointF(x, middle),
                       Qt::AlignLeft | Qt::AlignVCenter);
        x += value.horizontalAdvance(line.value) + tooltipSpacing;
        ChartKit::text(painter, line.label, tooltipLabelFont(), role(&Palette::secondary), QPointF(x, middle),
                       Qt::AlignLeft | Qt::AlignVCenter);
        y += row;
    }
}

DailyChart::DailyChart(const Theme& theme, InterfaceText texts, QList<DayPoint> points, double average,
                       QWidget* parent)
    : ThemedWidget(theme, parent), m_texts(std::move(texts)), m_points(std::move(points)), m_average(average),
      m_tooltip(new ChartTooltip(theme, {}, {})), m_overlay(new ChartOverlay(theme, m_tooltip, this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DailyChart::setPoints(QList<DayPoint> points, double average)
{
    m_points = std::move(points);
    m_average = average;
    placeTooltip();
    update();
}

std::optional<int> DailyChart::selectedIndex() const
{
    return DailyChartLook::selected(m_points, m_selection);
}

void DailyChart::hoverAt(QPointF point)
{
    const auto index = DailyChartLook::hovered(plot(), point.x(), m_points.size());
    std::optional<QDate> date;
    if (index)
        date = m_points[*index].date.date();
    if (date == m_selection)
        return;
    m_selection = date;
    placeTooltip();
    update();
}

void DailyChart::hoverEnded()
{
    if (!m_selection)
        return;
    m_selection.reset();
    placeTooltip();
    update();
}

void DailyChart::mouseMoveEvent(QMouseEvent* event)
{
    hoverAt(event->position());
}

void DailyChart::leaveEvent(QEvent*)
{
    hoverEnded();
}

void DailyChart::resizeEvent(QResizeEvent*)
{
    placeTooltip();
}

double DailyChart::axisWidth() const
{
    const QFontMetricsF metrics(dailyAxisFont());
    double widest = 0;
    for (const QString& label : markLabels())
        widest = std::max(widest, metrics.horizontalAdvance(label));
    return std::ceil(widest) + DailyChartLook::markGap;
}

QRectF DailyChart::plot() const
{
    return DailyChartLook::plot(size(), axisWidth());
}

QList<double> DailyChart::marks() const
{
    return DailyChartLook::marks(DailyChartLook::top(m_points));
}

QStringList DailyChart::markLabels() const
{
    const Fmt fmt = fmtOf(m_texts);
    QStringList labels;
    for (const double mark : marks())
        labels.append(m_texts.lower(DailyChartLook::markLabel(mark, fmt)));
    return labels;
}

std::optional<QString> DailyChart::averageText() const
{
    const auto phrase = DailyChartLook::averageLabel(m_average, fmtOf(m_texts));
    if (!phrase)
        return std::nullopt;
    return m_texts(*phrase);
}

QStringList DailyChart::dateLabels() const
{
    const Fmt fmt = fmtOf(m_texts);
    QStringList labels;
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        const bool shows = DailyChartLook::showsLabel(i, m_points.size());
        labels.append(shows ? m_texts.lower(fmt.shortDay(m_points[i].date)) : QString());
    }
    return labels;
}

void DailyChart::placeTooltip()
{
    const auto index = selectedIndex();
    const QRectF frame = plot();
    if (!index || frame.isEmpty()) {
        m_overlay->hideCard();
        return;
    }
    const DayPoint& point = m_points[*index];
    const Fmt fmt = fmtOf(m_texts);
    // The points end today: a day of an earlier year is dated with its year.
    m_tooltip->set(m_texts.lower(fmt.day(point.date, m_points.last().date.date().year())),
                   {{fmt.integer(point.total()), m_texts("presses"), &Palette::accent},
                    {fmt.duration(point.record().activeMinutes), m_texts("typing"), &Palette::secondary}});
    const QRectF bar = DailyChartLook::bar(frame, *index, m_points.size(), 0, 1);
    const QSize card = m_overlay->cardSize();
    // Centred on the day's line, kept inside the chart, at the top of the plot.
    const double left = ChartKit::fitted(bar.center().x(), card.width(), 0, width());
    m_overlay->showAt(QPointF(left, 0));
}

QSize DailyChart::sizeHint() const
{
    return {520, 180};
}

QSize DailyChart::minimumSizeHint() const
{
    return {120, 80};
}

void DailyChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = plot();
    if (frame.isEmpty())
        return;
    const double top = DailyChartLook::top(m_points);
    const QColor divider = role(&Palette::divider), tertiary = role(&Palette::tertiary);

    // The value marks: a grid line each, the label at the leading side.
    const QList<double> values = marks();
    const QStringList labels = markLabels();
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double y = std::round(DailyChartLook::y(frame, values[i], top)) + 0.5;
        ChartKit::rule(painter, QLineF(frame.left(), y, frame.right(), y), divider, 1);
        ChartKit::text(painter, labels[i], dailyAxisFont(), tertiary, QPointF(frame.left() - DailyChartLook::markGap, y),
                       Qt::AlignRight | Qt::AlignVCenter);
    }

    // The days, the newest in full colour.
    const QColor accent = role(&Palette::accent);
    const QString newest = m_points.isEmpty() ? QString() : m_points.last().key;
    const QStringList dates = dateLabels();
    for (qsizetype i = 0; i < m_points.size(); ++i) {
        const QRectF bar = DailyChartLook::bar(frame, i, m_points.size(), double(m_points[i].total()), top);
        const double opacity = m_points[i].key == newest ? 1.0 : DailyChartLook::restOpacity;
        ChartKit::fillBar(painter, bar, ChartKit::faded(accent, opacity), DailyChartLook::radius);
        if (dates[i].isEmpty())
            continue;
        const QRectF box = ChartKit::textBox(dates[i], dailyAxisFont(), QPointF(bar.center().x(), frame.bottom() + 4),
                                             Qt::AlignHCenter | Qt::AlignTop);
        const double left = ChartKit::fitted(box.center().x(), box.width(), 0, width());
        ChartKit::text(painter, dates[i], dailyAxisFont(), tertiary, QPointF(left, box.top()), Qt::AlignLeft | Qt::AlignTop);
    }

    // The average, dashed, its label above the line's leading end.
    if (const auto average = averageText()) {
        const QColor highlight = role(&Palette::highlight);
        const double y = DailyChartLook::y(frame, m_average, top);
        ChartKit::rule(painter, QLineF(frame.left(), y, frame.right(), y), ChartKit::faded(highlight, 0.8), 1.5,
                       {4, 3});
        ChartKit::text(painter, *average, averageFont(), highlight, QPointF(frame.left(), y - 4),
                       Qt::AlignLeft | Qt::AlignBottom);
    }

    // The selected day's line; its card is the overlay's.
    if (const auto index = selectedIndex()) {
        const QRectF bar = DailyChartLook::bar(frame, *index, m_points.size(), 0, top);
        const double x = std::round(bar.center().x()) + 0.5;
        ChartKit::rule(painter, QLineF(x, frame.top(), x, frame.bottom()), role(&Palette::border), 1);
    }
}

#include "ui/HourlyChart.h"

#include "activity/DayRecord.h"
#include "ui/ChartKit.h"
#include "ui/ChartLooks.h"

#include <QPainter>

#include <algorithm>

namespace {
QList<qint64> listOf(const HourSlots& hours)
{
    QList<qint64> list;
    list.reserve(24);
    for (int h = 0; h < 24; ++h)
        list.append(hours[h]);
    return list;
}
} // namespace

HourlyChart::HourlyChart(const Theme& theme, QList<qint64> hours, std::optional<int> currentHour, QWidget* parent)
    : ThemedWidget(theme, parent), m_hours(std::move(hours)), m_currentHour(currentHour)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

HourlyChart::HourlyChart(const Theme& theme, const HourSlots& hours, std::optional<int> currentHour, QWidget* parent)
    : HourlyChart(theme, listOf(hours), currentHour, parent)
{
}

void HourlyChart::setHours(QList<qint64> hours)
{
    if (hours == m_hours)
        return;
    m_hours = std::move(hours);
    update();
}

void HourlyChart::setHours(const HourSlots& hours)
{
    setHours(listOf(hours));
}

void HourlyChart::setCurrentHour(std::optional<int> hour)
{
    if (hour == m_currentHour)
        return;
    m_currentHour = hour;
    update();
}

QSize HourlyChart::sizeHint() const
{
    return {240, 56};
}

void HourlyChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = role(&Palette::accent);
    // A day without presses yet (the first one) still shows where its bars will stand: a line
    // along their foot, so the chart's place does not read as a blank gap.
    if (std::all_of(m_hours.cbegin(), m_hours.cend(), [](qint64 count) { return count <= 0; })) {
        const qreal line = 2;
        ChartKit::fillBar(painter, QRectF(0, height() - line, width(), line), role(&Palette::divider), line / 2);
        return;
    }
    for (const auto& bar : HourlyChartLook::bars(m_hours, m_currentHour, size()))
        ChartKit::fillBar(painter, bar.rect, ChartKit::faded(accent, bar.opacity), HourlyChartLook::radius);
}

#include "ui/MiniBars.h"

#include "ui/ContinuousCorners.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr qreal barGap = 3, barRadius = 1.5, emptyHeight = 3, shortest = 4;
}

MiniBars::MiniBars(const Theme& theme, QList<int> values, ThemeColor color, qreal height, QWidget* parent)
    : ThemedWidget(theme, parent), m_values(std::move(values)), m_color(color), m_height(height)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(std::ceil(height)));
}

void MiniBars::setValues(QList<int> values)
{
    m_values = std::move(values);
    update();
}

QSize MiniBars::sizeHint() const
{
    return {int(m_values.size() * 8), int(std::ceil(m_height))};
}

QList<MiniBars::Column> MiniBars::columns(const QList<int>& values, qreal width, qreal height)
{
    QList<Column> result;
    if (values.isEmpty())
        return result;
    const int largest = *std::max_element(values.begin(), values.end());
    const int top = largest >= 2 ? largest : 1;
    const qsizetype count = values.size();
    const qreal columnWidth = std::max<qreal>(0, (width - barGap * qreal(count - 1)) / qreal(count));
    for (qsizetype i = 0; i < count; ++i) {
        const int v = values[i];
        const qreal h = v <= 0 ? emptyHeight : std::max(shortest, height * qreal(v) / qreal(top));
        const qreal x = qreal(i) * (columnWidth + barGap);
        result.push_back({QRectF(x, height - h, columnWidth, h), v <= 0, i == count - 1 ? 1.0 : 0.5});
    }
    return result;
}

void MiniBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor track = role(&Palette::track);
    const QColor ink = color(m_color);
    // The chart stands on the widget's bottom edge.
    const qreal offset = height() - m_height;
    for (const Column& column : columns(m_values, width(), m_height)) {
        QColor fill = column.empty ? track : ink;
        if (!column.empty)
            fill.setAlphaF(float(ink.alphaF() * column.opacity));
        painter.fillPath(ContinuousCorners::rect(column.rect.translated(0, offset), barRadius), fill);
    }
}

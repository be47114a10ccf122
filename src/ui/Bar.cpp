#include "ui/Bar.h"

#include "ui/ContinuousCorners.h"

#include <QPainter>
#include <algorithm>

Bar::Bar(const Theme& theme, qreal fraction, ThemeColor color, qreal minimum, QWidget* parent)
    : ThemedWidget(theme, parent), m_fraction(fraction), m_color(color), m_minimum(minimum)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Bar::setFraction(qreal fraction)
{
    m_fraction = fraction;
    update();
}

qreal Bar::filledLength(qreal fraction, qreal minimum, qreal width)
{
    qreal length = 0;
    if (fraction > 1)
        length = width;
    else if (fraction > 0)
        length = width * fraction;
    if (length <= 0 && minimum <= 0)
        return 0;
    return std::max(length, minimum);
}

void Bar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width(), h = height(), r = h * 0.5;
    painter.fillPath(ContinuousCorners::rect(QRectF(0, 0, w, h), r), role(&Palette::track));
    const qreal length = filledLength(m_fraction, m_minimum, w);
    if (length > 0)
        painter.fillPath(ContinuousCorners::rect(filledPart(QRectF(0, 0, w, h), length, layoutDirection()), r),
                         color(m_color));
}

QRectF Bar::filledPart(const QRectF& track, qreal length, Qt::LayoutDirection direction)
{
    const qreal shown = std::clamp(length, qreal(0), track.width());
    const qreal start = direction == Qt::RightToLeft ? track.right() - shown : track.left();
    return {start, track.top(), shown, track.height()};
}

ProgressBar::ProgressBar(const Theme& theme, double progress, ThemeColor color, QWidget* parent)
    : Bar(theme, qreal(progress), color, 0, parent)
{
    setFixedHeight(5);
}

#include "ui/AttentionBadge.h"

#include "ui/Icons.h"

#include <QPainter>

#include <cmath>

namespace {
const QColor orange(0xFF, 0x95, 0x00);
}

AttentionBadge::AttentionBadge(qreal size, QWidget* parent) : QWidget(parent), m_size(size)
{
    setFixedSize(sizeHint());
}

QSize AttentionBadge::sizeHint() const
{
    const int side = int(std::ceil(m_size));
    return {side, side};
}

void AttentionBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(0, 0, m_size, m_size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(orange);
    painter.drawEllipse(circle);
    const qreal ratio = devicePixelRatioF();
    if (m_mark.isNull() || m_mark.devicePixelRatio() != ratio)
        m_mark = Icons::render(QStringLiteral("exclamationmark"), QSizeF(markSize(), markSize()), Qt::white, ratio);
    // On the device pixel grid, so the mark is not resampled.
    const QPointF corner = circle.center() - QPointF(markSize() / 2, markSize() / 2);
    painter.drawImage(QPointF(std::round(corner.x() * ratio), std::round(corner.y() * ratio)) / ratio, m_mark);
}

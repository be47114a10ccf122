#include "ui/Ring.h"

#include <QGridLayout>
#include <QPainter>

#include <cmath>

Ring::Ring(const Theme& theme, double progress, ThemeColor color, qreal lineWidth, qreal size, QWidget* label,
           QWidget* parent)
    : ThemedWidget(theme, parent), m_progress(progress), m_color(color), m_lineWidth(lineWidth), m_size(size)
{
    setFixedSize(sizeHint());
    if (label) {
        auto* layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(label, 0, 0, Qt::AlignCenter);
    }
}

double Ring::filled(double progress)
{
    if (!(progress > 0))
        return 0;  // NaN too
    return std::min(progress, 1.0);
}

void Ring::setProgress(double progress)
{
    m_progress = progress;
    update();
}

QSize Ring::sizeHint() const
{
    // Half the line lies outside the ring's square; the widget keeps room for it, as a child
    // cannot draw past its own edge.
    const int side = int(std::ceil(m_size + m_lineWidth));
    return {side, side};
}

void Ring::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is centred on the circle that fills the square: half the line lies outside it.
    const QRectF circle(QPointF(width() - m_size, height() - m_size) / 2, QSizeF(m_size, m_size));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(role(&Palette::track), m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);
    const double share = filled(m_progress);
    if (share <= 0)
        return;
    painter.setPen(QPen(color(m_color), m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    if (share >= 1.0) {
        painter.drawEllipse(circle);
        return;
    }
    // Qt's angles run counter-clockwise from 3 o'clock in 1/16 degree: start at 12, go clockwise.
    painter.drawArc(circle, 90 * 16, -int(std::lround(share * 360 * 16)));
}

#include "friends-screen/DayCard.h"

#include "ui/ContinuousCorners.h"

#include <QPainter>

void DayCard::setCorner(QWidget* corner)
{
    m_corner = corner;
    placeCorner();
}

void DayCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(ContinuousCorners::rect(QRectF(rect()), 12), role(&Palette::background));
}

void DayCard::resizeEvent(QResizeEvent* event)
{
    ThemedWidget::resizeEvent(event);
    placeCorner();
}

void DayCard::placeCorner()
{
    if (!m_corner)
        return;
    m_corner->adjustSize();
    const int x = layoutDirection() == Qt::RightToLeft ? 8 : width() - 8 - m_corner->width();
    m_corner->move(x, 8);
    m_corner->raise();
}

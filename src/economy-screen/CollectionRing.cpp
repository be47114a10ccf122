#include "economy-screen/CollectionRing.h"

#include "ui/Palette.h"

#include <QPainter>

#include <cmath>

CollectionRing::CollectionRing(const Theme& theme, double share, QWidget* parent)
    : ThemedWidget(theme, parent), m_share(share)
{
    setFixedSize(38, 38);
}

void CollectionRing::setShare(double share)
{
    m_share = share;
    update();
}

void CollectionRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setPen(QPen(role(&Palette::track), 5));
    painter.drawEllipse(box);
    if (m_share > 0) {
        painter.setPen(QPen(role(&Palette::accent), 5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(box, 90 * 16, -int(std::lround(m_share * 360 * 16)));
    }
}

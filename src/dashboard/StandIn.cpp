#include "dashboard/StandIn.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"

#include <QPainter>

StandIn::StandIn(const Theme& theme, QString name, QSize size, bool framed, QWidget* parent)
    : ThemedWidget(theme, parent), m_name(std::move(name)), m_size(size), m_framed(framed)
{
    setObjectName(m_name);
}

void StandIn::paintEvent(QPaintEvent*)
{
    if (!m_framed)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = rect();
    painter.fillPath(ContinuousCorners::rect(frame, 14), role(&Palette::card));
    painter.strokePath(ContinuousCorners::insideStroke(frame, 14), QPen(role(&Palette::border), 1));
    painter.setPen(role(&Palette::tertiary));
    painter.setFont(Fonts::ui(12.5, QFont::Medium));
    painter.drawText(frame.adjusted(18, 14, -18, -14), Qt::AlignLeft | Qt::AlignTop, m_name);
}

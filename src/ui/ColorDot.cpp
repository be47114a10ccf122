#include "ui/ColorDot.h"

#include <QPainter>

ColorDot::ColorDot(const Theme& theme, ThemeColor color, int diameter, QWidget* parent)
    : ThemedWidget(theme, parent), m_color(color)
{
    setFixedSize(diameter, diameter);
}

void ColorDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(m_color));
    painter.drawEllipse(QRectF(rect()));
}

#include "ui/Picture.h"

#include <QPainter>

Picture::Picture(QImage image, int side, QWidget* parent) : QWidget(parent), m_image(std::move(image))
{
    setFixedSize(side, side);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(rect()), m_image);
}

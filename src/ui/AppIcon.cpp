#include "ui/AppIcon.h"

#include "ui/FontFamily.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace AppIcon {

void draw(QPainter& painter, const QRectF& frame)
{
    const qreal size = std::min(frame.width(), frame.height());
    const QRectF cap = frame.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath path;
    path.addRoundedRect(cap, size * 0.22, size * 0.22);
    painter.fillPath(path, QColor(0x2b, 0x2d, 0x42));
    QFont font(Fonts::family(Fonts::Design::standard));
    font.setPixelSize(std::max(1, int(size * 0.6)));
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(cap, Qt::AlignCenter, QStringLiteral("V"));
    painter.restore();
}

QImage image(qreal points, qreal ratio)
{
    const int side = std::max(1, int(std::ceil(points * ratio)));
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    draw(painter, QRectF(0, 0, points, points));
    return image;
}

QIcon icon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(image(size, 1)));
    return icon;
}

} // namespace AppIcon

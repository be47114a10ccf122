#include "ui/AppIcon.h"

#include "ui/FontFamily.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace AppIcon {

namespace {

// The keycap: a rounded square inset a little from the frame.
QRectF capIn(const QRectF& frame, qreal size)
{
    return frame.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08);
}

} // namespace

Shapes shapes(const QRectF& frame)
{
    const qreal size = std::min(frame.width(), frame.height());
    const QRectF cap = capIn(frame, size);
    Shapes out;
    out.cap.addRoundedRect(cap, size * 0.22, size * 0.22);
    // The letter as an outline of the shipped font, centred on the cap as a line of text would be:
    // the same V at every size and in the scalable file, which has no fonts of its own.
    QFont font(Fonts::family(Fonts::Design::standard));
    font.setPixelSize(std::max(1, int(size * 0.6)));
    font.setWeight(QFont::Bold);
    const QFontMetricsF metrics(font);
    const QString letter = QStringLiteral("V");
    const QPointF baseline(cap.center().x() - metrics.horizontalAdvance(letter) / 2,
                           cap.top() + (cap.height() - metrics.height()) / 2 + metrics.ascent());
    out.letter.addText(baseline, font, letter);
    return out;
}

void draw(QPainter& painter, const QRectF& frame)
{
    const Shapes s = shapes(frame);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(s.cap, QColor::fromRgba(capColor));
    painter.fillPath(s.letter, QColor::fromRgba(letterColor));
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

QIcon icon(const QIcon& source)
{
    QIcon icon;
    for (int size : iconSizes)
        icon.addPixmap(source.isNull() ? QPixmap::fromImage(image(size, 1)) : source.pixmap(size));
    return icon;
}

} // namespace AppIcon

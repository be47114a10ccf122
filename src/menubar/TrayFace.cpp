#include "menubar/TrayFace.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace TrayFace {

QColor ink(platform::ColorScheme::Scheme scheme)
{
    return scheme == platform::ColorScheme::Scheme::dark ? QColor(0xF2, 0xF2, 0xF2) : QColor(0x22, 0x22, 0x22);
}

QImage render(int size, const QString& text, const QColor& ink, const DrawLogo& logo, qreal devicePixelRatio)
{
    const int pixels = int(size * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(devicePixelRatio, devicePixelRatio);
    if (text.isEmpty()) {
        const qreal pad = size * 0.06;
        logo(painter, QRectF(pad, pad, size - 2 * pad, size - 2 * pad), ink);
        return image;
    }
    // The logo on top, the count below it, as wide as the square allows.
    const qreal side = size * 0.56;
    logo(painter, QRectF((size - side) / 2, 0, side, side), ink);
    QFont font = Fonts::ui(size * 0.42, QFont::DemiBold, Fonts::Design::monospaced);
    font.setHintingPreference(QFont::PreferNoHinting);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    if (natural > size)
        font.setPointSizeF(font.pointSizeF() * size / natural);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(0, side, size, size - side), Qt::AlignHCenter | Qt::AlignVCenter, text);
    return image;
}

QIcon icon(const QString& text, const QColor& ink, const DrawLogo& logo)
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(QPixmap::fromImage(render(size, text, ink, logo)));
    return icon;
}

} // namespace TrayFace

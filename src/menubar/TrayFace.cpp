#include "menubar/TrayFace.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace TrayFace {

namespace {

const QColor lightInk(0xF2, 0xF2, 0xF2), darkInk(0x22, 0x22, 0x22);

// Relative luminance as contrast is measured.
qreal luminance(const QColor& colour)
{
    const auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

constexpr qreal logoShare = 0.56;
// Below this height (in the square's pixels) digits stop being readable at a tray's size.
constexpr qreal legibleShare = 0.36;

QFont countFont(int size)
{
    // Drawn at start: the count's one weight is all the tray reads of the figures' font.
    QFont font = Fonts::oneWeight(size * (1 - logoShare) * 0.95, QFont::DemiBold, Fonts::Design::monospaced);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The count's font shrunk until its inked width fits the square.
QFont fitted(int size, const QString& text)
{
    QFont font = countFont(size);
    for (int i = 0; i < 8; ++i) {
        const qreal width = QFontMetricsF(font).tightBoundingRect(text).width();
        if (width <= size - 1)
            break;
        font.setPointSizeF(font.pointSizeF() * (size - 1) / width * 0.98);
    }
    return font;
}

} // namespace

QColor ink(platform::ColorScheme::Scheme scheme)
{
    return scheme == platform::ColorScheme::Scheme::dark ? lightInk : darkInk;
}

QColor ink(const platform::TrayLook::Reading& tray, platform::ColorScheme::Scheme scheme)
{
    if (tray.ink && tray.ink->isValid())
        return *tray.ink;
    if (tray.background && tray.background->isValid())
        return luminance(*tray.background) < 0.18 ? lightInk : darkInk;
    return ink(scheme);
}

bool fits(int size, const QString& text)
{
    const QFontMetricsF metrics(fitted(size, text));
    return metrics.capHeight() >= size * legibleShare * 0.75 || metrics.ascent() >= size * legibleShare;
}

QImage render(int size, const QString& text, const QColor& ink, const DrawLogo& logo, qreal devicePixelRatio)
{
    const int pixels = int(size * devicePixelRatio);
    // The ink alone first, then the halo around it, then the ink again on top.
    QImage glyphs(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
        QPainter painter(&glyphs);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.setClipRect(QRectF(0, 0, size, size));
        if (text.isEmpty()) {
            const qreal pad = size * 0.08;
            logo(painter, QRectF(pad, pad, size - 2 * pad, size - 2 * pad), ink);
        } else {
            const qreal side = size * logoShare;
            logo(painter, QRectF((size - side) / 2, 0.5, side, side), ink);
            painter.setFont(fitted(size, text));
            painter.setPen(ink);
            painter.drawText(QRectF(0, side, size, size - side), Qt::AlignHCenter | Qt::AlignVCenter, text);
        }
    }
    QImage halo = glyphs;
    {
        QPainter tint(&halo);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(halo.rect(), luminance(ink) < 0.18 ? lightInk : darkInk);
    }
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(0.45);
    const int step = std::max(1, int(devicePixelRatio));
    for (const QPoint offset : {QPoint(-step, 0), QPoint(step, 0), QPoint(0, -step), QPoint(0, step)})
        painter.drawImage(offset, halo);
    painter.setOpacity(1);
    painter.drawImage(0, 0, glyphs);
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

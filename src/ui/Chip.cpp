#include "ui/Chip.h"

#include "ui/ContinuousCorners.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/TextLine.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {
constexpr qreal sidePadding = 8, topPadding = 3, chipGap = 4, chipIconSize = 9.5;
}

Chip::Chip(const Theme& theme, QString text, std::optional<QString> icon, Style style, QWidget* parent)
    : ThemedWidget(theme, parent), m_text(std::move(text)), m_icon(std::move(icon)), m_style(style),
      m_font(Fonts::ui(11.5, QFont::Medium)), m_iconFont(Fonts::ui(chipIconSize, QFont::DemiBold))
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void Chip::setText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

QSizeF Chip::contentSize() const
{
    qreal width = TextFit::width(m_font, m_text);
    if (m_icon)
        width += chipIconSize + chipGap;
    return {width, std::max(TextFit::lineHeight(m_font), chipIconSize)};
}

QSize Chip::sizeHint() const
{
    const QSizeF content = contentSize();
    return {int(std::ceil(content.width() + 2 * sidePadding)), int(std::ceil(content.height() + 2 * topPadding))};
}

QSize Chip::minimumSizeHint() const
{
    // It shrinks to 0.8 of its text before the text is cut.
    const QSizeF content = contentSize();
    return {int(std::ceil(content.width() * 0.8 + 2 * sidePadding)), sizeHint().height()};
}

Chip::Look Chip::look(const Theme& theme, Style style)
{
    const Palette& palette = theme.palette();
    switch (style) {
    case Style::outline: break;
    case Style::accent: return {theme.color(palette.accent), theme.color(palette.accentSoft), Qt::transparent};
    case Style::highlight: {
        QColor rim = theme.color(palette.highlight);
        rim.setAlphaF(0.35f);
        return {theme.color(palette.highlight), theme.color(palette.highlightSoft), rim};
    }
    }
    return {theme.color(palette.secondary), theme.color(palette.card), theme.color(palette.border)};
}

void Chip::paintEvent(QPaintEvent*)
{
    const Look colours = look(theme(), m_style);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    m_shape.update(bounds, ShapeCache::capsule);
    painter.fillPath(m_shape.fill(), colours.fill);
    painter.setPen(QPen(colours.rim, 1.0));
    painter.drawPath(m_shape.outline());

    const QColor ink = colours.ink;
    QRectF inner = bounds.adjusted(sidePadding, topPadding, -sidePadding, -topPadding);
    if (m_icon) {
        const qreal ratio = devicePixelRatioF();
        if (m_iconImage.isNull() || m_iconTint != ink.rgba() || m_iconImage.devicePixelRatio() != ratio) {
            m_iconImage = Icons::render(*m_icon, QSizeF(chipIconSize, chipIconSize), ink, ratio);
            m_iconTint = ink.rgba();
        }
        // On the device pixel grid, so the symbol is not resampled.
        const QPointF corner(inner.left(), inner.center().y() - chipIconSize / 2);
        painter.drawImage(QPointF(std::round(corner.x() * ratio), std::round(corner.y() * ratio)) / ratio, m_iconImage);
        inner.setLeft(inner.left() + chipIconSize + chipGap);
    }
    painter.setPen(ink);
    TextFit::draw(painter, inner, m_text, m_font, Qt::AlignLeft, 0.8);
}

#include "dashboard/HintBubble.h"

#include "ui/BubbleShape.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr qreal hintPadX = 12, hintPadTop = 6, hintPadBottom = 14, iconGap = 5;
}

HintBubble::HintBubble(const Theme& theme, QString text, QString symbol, QWidget* parent)
    : HeaderBubble(theme, 0.6, parent), m_text(std::move(text)), m_symbol(std::move(symbol)),
      m_font(Fonts::ui(12.5, QFont::DemiBold))
{
}

QRectF HintBubble::bubbleRect() const
{
    const QFontMetricsF metrics(m_font);
    const qreal icon = std::ceil(metrics.height());
    const qreal width = icon + iconGap + std::ceil(metrics.horizontalAdvance(m_text));
    return {margin, margin, width + 2 * hintPadX, icon + hintPadTop + hintPadBottom};
}

QSize HintBubble::sizeHint() const
{
    const QRectF bubble = bubbleRect();
    return QSizeF(bubble.width() + 2 * margin, bubble.height() + 2 * margin).toSize();
}

void HintBubble::paintEvent(QPaintEvent* event)
{
    paintBubble(event, [this](QPainter& painter) { draw(painter); });
}

void HintBubble::draw(QPainter& painter)
{
    const QRectF bubble = bubbleRect();
    // Mirrored in a right-to-left language: the tail at the right, towards the mascot, and the
    // symbol leading at the right of the text.
    const bool mirrored = isRightToLeft();
    const BubbleShape shape{.tailRight = mirrored};
    m_shadow.setColor(role(&Palette::accent));
    m_shadow.paint(painter, shape.body(bubble), BubbleShape::cornerRadius, devicePixelRatioF());
    painter.fillPath(shape.path(bubble), role(&Palette::accent));

    const QFontMetricsF metrics(m_font);
    const qreal icon = std::ceil(metrics.height());
    const QRectF iconRect(mirrored ? bubble.right() - hintPadX - icon : bubble.left() + hintPadX, bubble.top() + hintPadTop,
                          icon, icon);
    painter.drawImage(iconRect.adjusted(1, 1, -1, -1),
                      Icons::render(m_symbol, iconRect.adjusted(1, 1, -1, -1).size(), Qt::white, devicePixelRatioF()));
    painter.setPen(Qt::white);
    painter.setFont(m_font);
    const qreal textWidth = bubble.width() - 2 * hintPadX - icon - iconGap;
    const qreal textLeft = mirrored ? bubble.left() + hintPadX : iconRect.right() + iconGap;
    painter.drawText(QRectF(textLeft, iconRect.top(), textWidth, icon),
                     Qt::AlignVCenter | (mirrored ? Qt::AlignRight : Qt::AlignLeft), m_text);
}

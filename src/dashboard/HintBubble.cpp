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
    const BubbleShape shape;
    m_shadow.setColor(role(&Palette::accent));
    m_shadow.paint(painter, shape.body(bubble), BubbleShape::cornerRadius, devicePixelRatioF());
    painter.fillPath(shape.path(bubble), role(&Palette::accent));

    const QFontMetricsF metrics(m_font);
    const qreal icon = std::ceil(metrics.height());
    const QRectF iconRect(bubble.left() + hintPadX, bubble.top() + hintPadTop, icon, icon);
    painter.drawImage(iconRect.adjusted(1, 1, -1, -1),
                      Icons::render(m_symbol, iconRect.adjusted(1, 1, -1, -1).size(), Qt::white, devicePixelRatioF()));
    painter.setPen(Qt::white);
    painter.setFont(m_font);
    painter.drawText(QRectF(iconRect.right() + iconGap, iconRect.top(), bubble.right() - hintPadX - iconRect.right() - iconGap, icon),
                     Qt::AlignVCenter | Qt::AlignLeft, m_text);
}

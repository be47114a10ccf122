#include "dashboard/SpeechBubble.h"

#include "ui/BubbleShape.h"
#include "text/Phrase.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace {
constexpr qreal padX = 13, padTop = 8, padBottom = 16;

QTextOption wrapping()
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}
}

SpeechBubble::SpeechBubble(const Theme& theme, const QString& text, bool tailRight, bool turkish, QWidget* parent)
    : HeaderBubble(theme, 0.5, parent), m_text(turkish ? namesDotted(text) : text), m_tailRight(tailRight),
      m_font(Fonts::ui(13, QFont::Medium))
{
}

QSizeF SpeechBubble::textSize() const
{
    const QFontMetricsF metrics(m_font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, maxTextWidth, 10000), Qt::TextWordWrap, m_text);
    return {std::ceil(bounds.width()), std::ceil(bounds.height())};
}

QRectF SpeechBubble::bubbleRect() const
{
    const QSizeF text = textSize();
    return {margin, margin, text.width() + 2 * padX, text.height() + padTop + padBottom};
}

QSize SpeechBubble::sizeHint() const
{
    const QRectF bubble = bubbleRect();
    return QSizeF(bubble.width() + 2 * margin, bubble.height() + 2 * margin).toSize();
}

void SpeechBubble::paintEvent(QPaintEvent* event)
{
    paintBubble(event, [this](QPainter& painter) { draw(painter); });
}

void SpeechBubble::draw(QPainter& painter)
{
    const QRectF bubble = bubbleRect();
    const BubbleShape shape{.tailRight = m_tailRight};
    m_shadow.paint(painter, shape.body(bubble), BubbleShape::cornerRadius, devicePixelRatioF());
    const QPainterPath path = shape.path(bubble);
    painter.fillPath(path, role(&Palette::card));
    painter.setPen(QPen(role(&Palette::border), 1));
    painter.drawPath(path);
    painter.setPen(role(&Palette::text));
    painter.setFont(m_font);
    const QRectF textRect(bubble.left() + padX, bubble.top() + padTop, bubble.width() - 2 * padX,
                          bubble.height() - padTop - padBottom);
    painter.drawText(textRect, m_text, wrapping());
}

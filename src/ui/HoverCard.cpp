#include "ui/HoverCard.h"

#include "ui/ContinuousCorners.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

HoverCard::HoverCard(const Theme& theme, QWidget* content, QWidget* parent) : ThemedWidget(theme, parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    if (content)
        layout->addWidget(content);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // always its ideal size, never squeezed
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 26));
    shadow->setBlurRadius(20);  // Qt's radius spans the whole blur; 20 reads as a 10 px soft shadow
    shadow->setOffset(0, 3);
    setGraphicsEffect(shadow);
}

void HoverCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_shape.update(rect(), cornerRadius);
    painter.fillPath(m_shape.fill(), role(&Palette::card));
    painter.setPen(QPen(role(&Palette::border), 1.0));
    painter.drawPath(m_shape.outline());
}

HoverCardAnchor::HoverCardAnchor(QWidget* card, QWidget* parent) : QWidget(parent), m_card(card)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    if (card) {
        card->setParent(this);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        card->hide();
    }
}

HoverCardAnchor::Placement HoverCardAnchor::placement(qreal anchorX, qreal areaWidth)
{
    if (anchorX < 100)
        return Placement::leading;
    if (anchorX <= areaWidth - 100)
        return Placement::centred;
    return Placement::trailing;
}

QRectF HoverCardAnchor::frame(const QPointF& anchor, qreal areaWidth, bool below, const QSizeF& size)
{
    // A 1 px square centred on the point; the card aligned to it, then moved 16 px out sideways
    // and 6 px away from the point.
    qreal left = 0;
    switch (placement(anchor.x(), areaWidth)) {
    case Placement::leading: left = anchor.x() - 0.5 - 16; break;
    case Placement::centred: left = anchor.x() - size.width() / 2; break;
    case Placement::trailing: left = anchor.x() + 0.5 + 16 - size.width(); break;
    }
    const qreal top = below ? anchor.y() - 0.5 + 6 : anchor.y() + 0.5 - 6 - size.height();
    return {QPointF(left, top), size};
}

void HoverCardAnchor::showAt(const QPointF& anchor, bool below)
{
    if (!m_card)
        return;
    m_card->adjustSize();
    const QRectF placed = frame(anchor, width(), below, m_card->sizeHint());
    m_card->setGeometry(QRect(QPoint(int(std::lround(placed.left())), int(std::lround(placed.top()))),
                              m_card->sizeHint()));
    m_card->show();
    m_card->raise();
}

void HoverCardAnchor::hideCard()
{
    if (m_card)
        m_card->hide();
}

#include "ui/ChartOverlay.h"

#include "ui/HoverCard.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

#include <cmath>

ChartOverlay::ChartOverlay(const Theme& theme, QWidget* content, QWidget* chart)
    : ThemedWidget(theme, chart), m_card(new HoverCard(theme, content, this)), m_fade(new QGraphicsOpacityEffect(this)),
      m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_card->hide();
    m_fade->setOpacity(1);
    setGraphicsEffect(m_fade);
    m_animation->setDuration(fadeMillis);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_fade->setOpacity(value.toDouble()); });
    if (chart)
        chart->installEventFilter(this);
    followChart();
    raise();
}

bool ChartOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followChart();
    return ThemedWidget::eventFilter(watched, event);
}

void ChartOverlay::followChart()
{
    // A hidden chart gets its resize events only when shown; its size is right all along.
    if (parentWidget() && geometry() != parentWidget()->rect())
        setGeometry(parentWidget()->rect());
}

QSize ChartOverlay::cardSize() const
{
    m_card->adjustSize();
    return m_card->sizeHint();
}

void ChartOverlay::showAt(QPointF topLeft)
{
    followChart();
    const QSize size = cardSize();
    m_card->setGeometry(QRect(QPoint(int(std::lround(topLeft.x())), int(std::lround(topLeft.y()))), size));
    if (!m_card->isHidden())  // moved along: no second fade
        return;
    m_card->show();
    raise();
    m_fade->setOpacity(0);
    m_animation->stop();
    m_animation->start();
}

void ChartOverlay::showAnchored(QPointF anchor, bool below)
{
    followChart();
    const QRectF frame = HoverCardAnchor::frame(anchor, width(), below, QSizeF(cardSize()));
    showAt(frame.topLeft());
}

void ChartOverlay::hideCard()
{
    m_animation->stop();
    m_card->hide();
}

bool ChartOverlay::cardShown() const
{
    return !m_card->isHidden();
}

QRect ChartOverlay::cardGeometry() const
{
    return m_card->geometry();
}

double ChartOverlay::opacity() const
{
    return m_fade->opacity();
}

void ChartOverlay::settle()
{
    if (m_animation->state() == QAbstractAnimation::Running)
        m_animation->setCurrentTime(fadeMillis);
    m_animation->stop();
    m_fade->setOpacity(1);
}

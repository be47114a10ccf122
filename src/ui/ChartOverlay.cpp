#include "ui/ChartOverlay.h"

#include "ui/HoverCard.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QVariantAnimation>

#include <cmath>

ChartOverlay::ChartOverlay(const Theme& theme, QWidget* content, QWidget* chart)
    : ThemedWidget(theme, chart), m_card(new HoverCard(theme, content, this)), m_animation(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_card->hide();
    m_animation->setDuration(fadeMillis);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_fade)
            m_fade->setOpacity(value.toDouble());
    });
    // The effect lives only while the card fades in: a settled card draws straight, as it should
    // in every still picture too.
    connect(m_animation, &QVariantAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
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
    // New content may sit deeper than the card's own layout: settle the innermost layouts first,
    // so no widget keeps a size fixed for the content it held before.
    const QList<QWidget*> inside = m_card->findChildren<QWidget*>();
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
        if (QLayout* layout = (*it)->layout()) {
            layout->invalidate();
            layout->activate();
        }
    if (m_card->layout())
        m_card->layout()->invalidate();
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
    m_animation->stop();
    m_fade = new QGraphicsOpacityEffect(this);
    m_fade->setOpacity(0);
    setGraphicsEffect(m_fade);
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
    setGraphicsEffect(nullptr);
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
    return m_fade ? m_fade->opacity() : 1.0;
}

void ChartOverlay::settle()
{
    m_animation->stop();
    setGraphicsEffect(nullptr);
}

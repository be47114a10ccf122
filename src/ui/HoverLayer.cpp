#include "ui/HoverLayer.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QVariantAnimation>

namespace {
// Room around the card for its shadow, which a widget's own rectangle would clip.
constexpr int shadowRoom = 14;
}

HoverLayer::HoverLayer(QWidget* card, QWidget* owner)
    : QWidget(owner), m_card(card), m_owner(owner), m_opacity(new QGraphicsOpacityEffect(this)),
      m_fade(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_card->setParent(this);
    m_card->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_card->move(shadowRoom, shadowRoom);
    m_card->installEventFilter(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    m_fade->setDuration(fadeMillis);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_opacity->setOpacity(value.toDouble()); });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_open)
            hide();
        else
            m_opacity->setEnabled(false);  // fully shown: drawn directly, no offscreen copy
    });
    hide();
    // The owner leaving takes the card with it, wherever the card lies by then.
    connect(owner, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
}

HoverLayer::~HoverLayer() = default;

void HoverLayer::showAt(const QPoint& topLeft)
{
    show([topLeft](const QSize&) { return topLeft; });
}

void HoverLayer::show(Place place)
{
    if (!m_owner)
        return;
    m_place = std::move(place);
    QWidget* top = m_owner->window();
    if (parentWidget() != top)
        setParent(top);  // hides the widget; shown again below
    if (QLayout* layout = m_card->layout())
        layout->activate();
    m_card->adjustSize();
    fit();
    QWidget::show();
    raise();
    if (!m_open) {
        m_open = true;
        fadeTo(1);
    }
}

void HoverLayer::fit()
{
    if (!m_owner || !m_place || !parentWidget())
        return;
    const QSize card = m_card->size();
    const QPoint at = m_owner->mapTo(parentWidget(), m_place(card));
    setGeometry(QRect(at - QPoint(shadowRoom, shadowRoom), card + QSize(2 * shadowRoom, 2 * shadowRoom)));
    m_card->move(shadowRoom, shadowRoom);
}

bool HoverLayer::eventFilter(QObject* watched, QEvent* event)
{
    // A card whose content settles on another size is placed again, so it never reaches past
    // where its owner wants its edges.
    if (watched == m_card && event->type() == QEvent::Resize)
        fit();
    return QWidget::eventFilter(watched, event);
}

void HoverLayer::hideCard()
{
    if (!m_open)
        return;
    m_open = false;
    fadeTo(0);
}

QRect HoverLayer::cardFrame() const
{
    if (!m_open || !m_owner || !parentWidget())
        return {};
    const QPoint at = m_owner->mapFrom(parentWidget(), pos() + QPoint(shadowRoom, shadowRoom));
    return {at, m_card->size()};
}

void HoverLayer::fadeTo(qreal opacity)
{
    m_fade->stop();
    m_opacity->setEnabled(true);
    m_fade->setStartValue(m_opacity->opacity());
    m_fade->setEndValue(opacity);
    m_fade->start();
}

void HoverLayer::finishFade()
{
    if (m_fade->state() == QAbstractAnimation::Running)
        m_fade->setCurrentTime(m_fade->duration());
    m_fade->stop();
    m_opacity->setOpacity(m_open ? 1 : 0);
    m_opacity->setEnabled(!m_open);
    if (!m_open)
        hide();
}

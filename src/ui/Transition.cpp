#include "ui/Transition.h"

#include "ui/Bands.h"
#include "ui/MotionViews.h"

#include <QChildEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

Transition::Transition(QWidget* view, qreal scale)
    : QGraphicsEffect(view), m_view(view), m_scale(scale), m_value(new MovingValue(0, [this] { update(); }, this))
{
    // Settled on the next turn of the event loop: the effect, and the value with it, go then.
    connect(m_value, &QAbstractAnimation::finished, this, &Transition::settle, Qt::QueuedConnection);
}

Transition* Transition::of(const QWidget* view)
{
    return view ? dynamic_cast<Transition*>(view->graphicsEffect()) : nullptr;
}

qreal Transition::amount(const QWidget* view)
{
    if (const Transition* transition = of(view))
        return transition->m_value->value();
    return view && !view->isHidden() ? 1 : 0;
}

void Transition::enter(QWidget* view, qreal scale, const Motion& motion, Look look)
{
    const QWidget* host = view->parentWidget() ? view->parentWidget() : view;
    const Motion moving = onScreen(host, motion);
    Transition* transition = of(view);
    if (moving.curve == Motion::Curve::instant) {
        if (transition)
            view->setGraphicsEffect(nullptr);
        view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        view->show();
        return;
    }
    if (!transition) {
        transition = new Transition(view, scale);
        if (view->isHidden())
            transition->m_value->moveTo(0, Motion::instant());
        else
            transition->m_value->moveTo(1, Motion::instant());
        view->setGraphicsEffect(transition);
    }
    transition->m_scale = scale;
    transition->m_leaving = false;
    transition->setLook(look);
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    view->show();
    transition->m_value->moveTo(1, moving);
    transition->settleIfStill();
}

void Transition::leave(QWidget* view, qreal scale, const Motion& motion, bool deletes, Look look)
{
    const Motion moving = onScreen(view, motion);
    if (moving.curve == Motion::Curve::instant) {
        if (deletes)
            delete view;
        else {
            view->setGraphicsEffect(nullptr);
            view->hide();
        }
        return;
    }
    Transition* transition = of(view);
    if (!transition) {
        transition = new Transition(view, scale);
        transition->m_value->moveTo(1, Motion::instant());
        view->setGraphicsEffect(transition);
    }
    transition->m_scale = scale;
    transition->m_leaving = true;
    transition->m_deletes = deletes;
    transition->setLook(look);
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (view->hasFocus() || view->isAncestorOf(view->focusWidget()))
        view->clearFocus();
    transition->m_value->moveTo(0, moving);
    // Already out of sight (a leave on the heels of an enter that had not yet begun to move): no
    // move runs, so none finishes, and the view would stay, unseen, under the pointer and in the
    // accessibility tree.
    transition->settleIfStill();
}

void Transition::settleIfStill()
{
    if (m_value->state() != QAbstractAnimation::Running)
        QMetaObject::invokeMethod(this, &Transition::settle, Qt::QueuedConnection);
}

void Transition::changed(const QWidget* view)
{
    if (Transition* transition = of(view))
        transition->m_kept = QPixmap();
}

void Transition::setLook(Look look)
{
    if (look == Look::still && m_look != Look::still)
        watch(m_view);
    m_look = look;
    m_kept = QPixmap();
}

void Transition::watch(QObject* object)
{
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType())
            watch(child);
}

bool Transition::eventFilter(QObject* watched, QEvent* event)
{
    // Whatever reaches the view or a child of it but its own paint may change how it looks: a
    // hover, a press, a child come or gone, a timer of its own.
    if (m_look == Look::still && !m_taking && event->type() != QEvent::Paint) {
        m_kept = QPixmap();
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType())
                watch(child);
        }
    }
    return QGraphicsEffect::eventFilter(watched, event);
}

void Transition::sourceChanged(ChangeFlags flags)
{
    m_kept = QPixmap();
    QGraphicsEffect::sourceChanged(flags);
}

void Transition::settle()
{
    if (m_value->state() == QAbstractAnimation::Running)
        return;  // a newer move began meanwhile
    QWidget* view = m_view;
    if (!m_leaving) {
        view->setGraphicsEffect(nullptr);  // deletes this
        return;
    }
    if (m_deletes) {
        view->deleteLater();
        return;
    }
    view->hide();
    view->setGraphicsEffect(nullptr);  // deletes this
}

QRectF Transition::boundingRectFor(const QRectF& rect) const
{
    // Room for a lively spring that grows the view a little past its size on the way in.
    const qreal room = 0.1;
    return rect.adjusted(-rect.width() * room / 2, -rect.height() * room / 2, rect.width() * room / 2,
                         rect.height() * room / 2);
}

void Transition::draw(QPainter* painter)
{
    const qreal t = m_value->value();
    const qreal opacity = std::clamp(t, 0.0, 1.0);
    if (opacity <= 0)
        return;
    const qreal scale = m_scale + (1 - m_scale) * t;
    if (opacity >= 1 && qFuzzyCompare(scale, 1.0)) {
        drawSource(painter);
        return;
    }
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    QPixmap picture = m_kept;
    QPoint offset = m_keptOffset;
    if (m_look == Look::live || picture.isNull() || picture.devicePixelRatio() != ratio) {
        m_taking = true;
        picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        m_taking = false;
        if (m_look == Look::still) {
            m_kept = picture;
            m_keptOffset = offset;
        }
    }
    const QPointF centre = sourceBoundingRect(Qt::LogicalCoordinates).center();
    painter->save();
    painter->setOpacity(painter->opacity() * opacity);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(centre);
    painter->scale(scale, scale);
    painter->translate(-centre);
    // In bands: a smooth scaled draw of a card's size is handed to Qt's pool otherwise.
    bands::paintInBands(*painter, QRectF(offset, picture.deviceIndependentSize()),
                        [&] { painter->drawPixmap(offset, picture); });
    painter->restore();
}

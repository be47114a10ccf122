#include "ui/FocusRing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

namespace {
constexpr int ringGap = 2, ringWidth = 2;
}

FocusRing::FocusRing(const Theme& theme, QWidget* root) : ThemedWidget(theme, root), m_root(root)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void FocusRing::focusMoved(QWidget* now)
{
    release();
    if (!now || now == m_root || !m_root->isAncestorOf(now) || !(now->focusPolicy() & Qt::TabFocus)) {
        hide();
        return;
    }
    m_target = now;
    for (QWidget* w = now; w && w != m_root; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_watched.append(w);
        // A control reached by Tab in a scrolled part is scrolled into view.
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now, 16, 16);
    }
    follow();
}

void FocusRing::release()
{
    for (const QPointer<QWidget>& w : std::as_const(m_watched))
        if (w)
            w->removeEventFilter(this);
    m_watched.clear();
    m_target = nullptr;
}

void FocusRing::follow()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    const int out = ringGap + ringWidth;
    setGeometry(outline(*m_target).translated(m_target->mapTo(m_root, QPoint())).adjusted(-out, -out, out, out));
    raise();
    // A layer that lies over the window's controls (the modal card) also covers the ring of a
    // control beneath it; a control on that layer keeps its ring on top.
    bool covered = false;
    for (QObject* child : m_root->children())
        if (auto* layer = qobject_cast<QWidget*>(child);
            layer && layer != this && layer->property(coversControls).toBool() && !layer->isAncestorOf(m_target)) {
            stackUnder(layer);
            covered = true;
        }
    // Beneath a standing card the ring was masked out under it with the rest of the window; on top,
    // round a control of the card, none of that mask holds.
    if (!covered && !mask().isEmpty())
        clearMask();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    case QEvent::KeyPress:
        if (watched == m_target) {
            const auto* key = static_cast<QKeyEvent*>(event);
            auto* button = qobject_cast<QAbstractButton*>(m_target.data());
            if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
                button->click();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return ThemedWidget::eventFilter(watched, event);
}

QRect FocusRing::outline(const QWidget& control)
{
    const QRect asked = control.property("focusRect").toRect();
    return asked.isValid() ? asked : control.rect();
}

qreal FocusRing::outlineRadius(QSizeF size, const QVariant& asked)
{
    const qreal half = std::min(size.width(), size.height()) / 2;
    if (asked.isValid())
        return std::min(asked.toReal(), half);
    return size.height() <= capsuleHeight ? half : std::min(tileRadius, half);
}

void FocusRing::paintEvent(QPaintEvent*)
{
    if (!m_target)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal inner = outlineRadius(outline(*m_target).size(), m_target->property("focusRadius"));
    const QRectF ring = QRectF(rect()).adjusted(ringWidth / 2.0, ringWidth / 2.0, -ringWidth / 2.0, -ringWidth / 2.0);
    painter.setPen(QPen(role(&Palette::accent), ringWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = std::min(inner + ringGap + ringWidth / 2.0, std::min(ring.width(), ring.height()) / 2);
    painter.drawRoundedRect(ring, radius, radius);
}

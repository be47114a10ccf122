#include "ui/ModalFocus.h"

#include "ui/ModalLayer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

ModalFocus::~ModalFocus()
{
    if (m_watching && qApp)
        qApp->removeEventFilter(this);
}

void ModalFocus::hold(QWidget* card)
{
    const bool first = !m_card && !m_watching;
    m_card = card;
    if (first && card) {
        QWidget* focus = card->window()->focusWidget();
        m_before = focus && !card->isAncestorOf(focus) ? focus : nullptr;
    }
    if (!m_watching) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
}

void ModalFocus::leave(QWidget& card)
{
    if (QWidget* focus = card.window()->focusWidget(); focus && card.isAncestorOf(focus))
        focus->clearFocus();
}

void ModalFocus::release()
{
    if (m_watching) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
    QWidget* card = std::exchange(m_card, nullptr);
    QWidget* before = std::exchange(m_before, nullptr);
    QWidget* focus = card ? card->window()->focusWidget() : nullptr;
    // Given back before the card hides: a focused control hidden hands the focus to the next
    // control of the window, whose scroll area would scroll to it.
    if (before && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
    else if (focus && card->isAncestorOf(focus))
        focus->clearFocus();
}

QWidget* ModalFocus::innerLayer(QWidget& card)
{
    for (QWidget* widget : card.findChildren<QWidget*>())
        if (widget->property(ModalLayer::takesEscape).toBool() && widget->isVisibleTo(&card))
            return widget;
    return nullptr;
}

QWidget* ModalFocus::scope() const
{
    if (!m_card)
        return nullptr;
    QWidget* inner = innerLayer(*m_card);
    return inner ? inner : m_card.data();
}

bool ModalFocus::cycle(QWidget& scope, bool forward)
{
    QWidget* focus = scope.window()->focusWidget();
    QWidget* from = focus && scope.isAncestorOf(focus) ? focus : &scope;
    // The window's own chain, round once from where the keyboard is, the first of the scope's
    // controls Tab takes.
    QWidget* at = from;
    for (;;) {
        at = forward ? at->nextInFocusChain() : at->previousInFocusChain();
        if (!at || at == from)
            break;
        if (scope.isAncestorOf(at) && (at->focusPolicy() & Qt::TabFocus) && at->isVisible() && at->isEnabled()
            && !at->focusProxy()) {
            at->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

bool ModalFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_card)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool backtab = key->key() == Qt::Key_Backtab
                         || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
    if (!tab && !backtab)
        return false;
    // Keys on their way to another window (a menu, a popover) go on as usual.
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_card->window() || QApplication::activePopupWidget())
        return false;
    if (QWidget* within = scope())
        cycle(*within, !backtab);
    return true;
}

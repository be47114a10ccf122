#include "menubar/MenuBarPress.h"

#include <QMetaObject>

void MenuBarPress::pressed()
{
    if (!m_enabled.load(std::memory_order_relaxed))
        return;
    if (m_waiting.exchange(true))
        return;
    QMetaObject::invokeMethod(this, [this] {
        m_waiting.store(false);
        emit press();
    }, Qt::QueuedConnection);
}

void MenuBarPress::refresh()
{
}

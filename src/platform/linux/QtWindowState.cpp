#include "platform/linux/QtWindowState.h"

#include <QEvent>
#include <QScreen>

namespace platform::native {

void QtWindowState::setWindow(QWindow* window)
{
    if (window == m_window)
        return;
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (window) {
        // Exposure has no signal of its own: its events pass through here.
        window->installEventFilter(this);
        connect(window, &QWindow::activeChanged, this, &QtWindowState::check);
        connect(window, &QWindow::visibilityChanged, this, &QtWindowState::check);
        connect(window, &QWindow::screenChanged, this, &QtWindowState::check);
        connect(window, &QObject::destroyed, this, &QtWindowState::check);
    }
    check();
}

bool QtWindowState::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            // After the window has taken the event in, so that isExposed is up to date.
            QMetaObject::invokeMethod(this, &QtWindowState::check, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return false;
}

void QtWindowState::check()
{
    const bool has = hasWindow();
    const bool key = isKey();
    const bool visible = isVisible();
    const qreal ratio = devicePixelRatio();
    if (has == m_has && key == m_key && visible == m_visible && ratio == m_ratio)
        return;
    m_has = has;
    m_key = key;
    m_visible = visible;
    m_ratio = ratio;
    emit changed();
}

} // namespace platform::native

#include "platform/linux/QtWindowState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <xcb/xcb.h>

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
    m_obscured = false;
    m_id = 0;
    if (window) {
        // Exposure has no signal of its own: its events pass through here.
        window->installEventFilter(this);
        connect(window, &QWindow::activeChanged, this, &QtWindowState::check);
        connect(window, &QWindow::visibilityChanged, this, &QtWindowState::check);
        connect(window, &QWindow::screenChanged, this, &QtWindowState::check);
        connect(window, &QObject::destroyed, this, &QtWindowState::check);
        askForVisibility();
    }
    check();
}

QtWindowState::QtWindowState(const Session* session, QObject* parent) : WindowState(parent), m_session(session)
{
    if (session) {
        connect(session, &Session::lockedChanged, this, &QtWindowState::check);
        connect(session, &Session::screensAsleepChanged, this, &QtWindowState::check);
    }
}

void QtWindowState::askForVisibility()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !m_window)
        return;
    // The offscreen platform answers to X11 too, without a connection.
    xcb_connection_t* connection = x11->connection();
    if (!connection)
        return;
    m_id = m_window->winId();
    // Add the visibility events to those Qt already asked for.
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, xcb_window_t(m_id));
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(connection, cookie, nullptr);
    if (!reply)
        return;
    const uint32_t mask = reply->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    free(reply);
    xcb_change_window_attributes(connection, xcb_window_t(m_id), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    if (!m_filtering) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_filtering = true;
    }
}

QtWindowState::~QtWindowState()
{
    if (m_filtering && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool QtWindowState::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_id == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
        return false;
    const auto* visibility = static_cast<const xcb_visibility_notify_event_t*>(message);
    if (visibility->window != xcb_window_t(m_id))
        return false;
    m_obscured = visibility->state == XCB_VISIBILITY_FULLY_OBSCURED;
    check();
    return false;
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

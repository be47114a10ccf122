#pragma once
#include "platform/Session.h"
#include "platform/WindowState.h"

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWindow>

namespace platform::native {

// The state of one Qt window: key is QWindow::isActive; visible is isExposed (false when minimised
// or hidden) and, on X11, not covered whole by other windows, which the X server tells through
// visibility events; and nothing is visible while the session is locked or its screens sleep. The
// view hands over its window once it has one (and again when it moves).
class QtWindowState final : public WindowState, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // With `session`, nothing is visible while it is locked or its screens sleep.
    explicit QtWindowState(const Session* session = nullptr, QObject* parent = nullptr);
    ~QtWindowState() override;
    void setWindow(QWindow* window);
    QWindow* window() const { return m_window; }

    bool hasWindow() const override { return m_window; }
    bool isKey() const override { return m_window && m_window->isActive(); }
    bool isVisible() const override
    {
        return m_window && m_window->isExposed() && !m_obscured
            && !(m_session && (m_session->locked() || m_session->screensAsleep()));
    }
    qreal devicePixelRatio() const override { return m_window ? m_window->devicePixelRatio() : 2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void check();
    void askForVisibility();

    QPointer<QWindow> m_window;
    const Session* m_session = nullptr;
    bool m_key = false, m_visible = false, m_has = false;
    bool m_obscured = false;
    bool m_filtering = false;
    WId m_id = 0;
    qreal m_ratio = 2;
};

} // namespace platform::native

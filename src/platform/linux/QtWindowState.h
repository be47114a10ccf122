#pragma once
#include "platform/WindowState.h"

#include <QPointer>
#include <QWindow>

namespace platform::native {

// The state of one Qt window: key is QWindow::isActive; visible is isExposed, which on X11 also
// turns false when other windows cover it whole, and when it is minimised. The view hands over its
// window once it has one (and again when it moves to another).
class QtWindowState final : public WindowState {
    Q_OBJECT
public:
    explicit QtWindowState(QObject* parent = nullptr) : WindowState(parent) {}
    void setWindow(QWindow* window);
    QWindow* window() const { return m_window; }

    bool hasWindow() const override { return m_window; }
    bool isKey() const override { return m_window && m_window->isActive(); }
    bool isVisible() const override { return m_window && m_window->isExposed(); }
    qreal devicePixelRatio() const override { return m_window ? m_window->devicePixelRatio() : 2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();

    QPointer<QWindow> m_window;
    bool m_key = false, m_visible = false, m_has = false;
    qreal m_ratio = 2;
};

} // namespace platform::native

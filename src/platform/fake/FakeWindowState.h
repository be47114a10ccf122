#pragma once
#include "platform/WindowState.h"

namespace platform::fake {

class FakeWindowState final : public WindowState {
public:
    using WindowState::WindowState;
    bool hasWindow() const override { return m_window; }
    bool isKey() const override { return m_window && m_key; }
    bool isVisible() const override { return m_window && m_visible; }
    qreal devicePixelRatio() const override { return m_window ? m_ratio : 2; }

    void set(bool window, bool key, bool visible, qreal ratio = 1)
    {
        m_window = window;
        m_key = key;
        m_visible = visible;
        m_ratio = ratio;
        emit changed();
    }
    void setKey(bool key) { set(m_window, key, m_visible, m_ratio); }
    void setVisible(bool visible) { set(m_window, m_key, visible, m_ratio); }

private:
    bool m_window = false, m_key = false, m_visible = false;
    qreal m_ratio = 1;
};

} // namespace platform::fake

#pragma once
#include "platform/VisitorWindow.h"

#include <QList>
#include <QWindow>

namespace platform::fake {

// Remembers what it was asked to do; every window it prepared stays click-through until told.
class FakeVisitorWindow final : public VisitorWindow {
public:
    using VisitorWindow::VisitorWindow;

    bool isAvailable() const override { return m_available; }
    QRect availableArea() const override { return m_area; }
    void prepare(QWindow& window) override
    {
        window.setFlags(window.flags() | Qt::WindowDoesNotAcceptFocus);
        ++prepared;
    }
    void setClickable(QWindow&, const std::optional<QRect>& area) override
    {
        if (clickable.isEmpty() || clickable.last() != area)
            clickable.append(area);
    }

    void setAvailable(bool available) { m_available = available; }
    void setAvailableArea(QRect area) { m_area = area; }

    int prepared = 0;
    QList<std::optional<QRect>> clickable;  // each change, in order

private:
    bool m_available = true;
    QRect m_area{0, 0, 1440, 875};
};

} // namespace platform::fake

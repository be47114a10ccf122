#pragma once
#include "platform/Backlight.h"

namespace platform::fake {

class FakeBacklight final : public Backlight {
public:
    std::optional<double> level() const override { return m_level; }
    bool setLevel(double level) override
    {
        ++sets;
        if (!m_settable || !m_level)
            return false;
        m_level = level;
        return true;
    }
    QString display() const override { return connector; }
    void setPanel(std::optional<double> level) { m_level = level; }
    void setSettable(bool settable) { m_settable = settable; }
    int sets = 0;
    QString connector = QStringLiteral("eDP-1");

private:
    std::optional<double> m_level = 0.5;
    bool m_settable = true;
};

} // namespace platform::fake

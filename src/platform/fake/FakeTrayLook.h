#pragma once
#include "platform/TrayLook.h"

namespace platform::fake {

class FakeTrayLook final : public TrayLook {
public:
    Reading read(const QRect& icon) const override
    {
        m_asked = icon;
        return m_reading;
    }
    void setReading(const Reading& reading) { m_reading = reading; }
    QRect asked() const { return m_asked; }

private:
    Reading m_reading;
    mutable QRect m_asked;
};

} // namespace platform::fake

#pragma once
#include "platform/LoginItem.h"

namespace platform::fake {

class FakeLoginItem final : public LoginItem {
public:
    bool isEnabled() const override { return m_enabled; }
    bool needsApproval() const override { return false; }
    QString setEnabled(bool enabled) override
    {
        ++calls;
        if (!m_error.isEmpty())
            return m_error;
        m_enabled = enabled;
        return {};
    }
    void failWith(QString error) { m_error = std::move(error); }
    int calls = 0;

private:
    bool m_enabled = false;
    QString m_error;
};

} // namespace platform::fake

#pragma once
#include "platform/ColorScheme.h"

namespace platform::fake {

class FakeColorScheme final : public ColorScheme {
public:
    using ColorScheme::ColorScheme;
    Scheme scheme() const override { return m_scheme; }
    void setScheme(Scheme scheme)
    {
        if (scheme == m_scheme)
            return;
        m_scheme = scheme;
        emit schemeChanged(scheme);
    }

private:
    Scheme m_scheme = Scheme::light;
};

} // namespace platform::fake

#pragma once
#include "platform/Motion.h"

namespace platform::fake {

class FakeMotion final : public Motion {
public:
    using Motion::Motion;
    bool reduced() const override { return m_reduced; }
    void setReduced(bool reduced)
    {
        if (reduced == m_reduced)
            return;
        m_reduced = reduced;
        emit changed(reduced);
    }

private:
    bool m_reduced = false;
};

} // namespace platform::fake

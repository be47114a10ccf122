#pragma once
#include "platform/Compositing.h"

namespace platform::fake {

// A desktop that blends until told otherwise.
class FakeCompositing final : public Compositing {
public:
    using Compositing::Compositing;
    bool blends() const override { return m_blends; }
    void setBlends(bool blends)
    {
        if (blends == m_blends)
            return;
        m_blends = blends;
        emit blendsChanged(blends);
    }

private:
    bool m_blends = true;
};

} // namespace platform::fake

#include "mascot/PointerGlance.h"

#include "platform/Clock.h"
#include "platform/InputTap.h"

PointerGlance::PointerGlance(const platform::Clock& clock, const platform::InputTap* input, Ask ask)
    : m_clock(clock), m_input(input), m_ask(std::move(ask))
{
}

QPointF PointerGlance::at()
{
    const qint64 now = m_clock.monotonicMs();
    bool ask = !m_known || !m_input || m_input->backend() == platform::InputTap::Backend::none;
    if (!ask) {
        // Also tells the capture to look out for the next motion, should it have stopped looking.
        const double still = m_input->secondsSinceMotion();
        ask = still * 1000 <= double(now - m_askedAtMs) + graceMs;
    }
    if (ask) {
        m_known = m_ask();
        m_askedAtMs = now;
        ++m_asked;
    }
    return *m_known;
}

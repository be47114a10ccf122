#pragma once
#include "platform/Random.h"

#include <deque>

namespace platform::fake {

// Hands out the scripted values in order, then `fallback` for ever.
class FakeRandom final : public Random {
public:
    explicit FakeRandom(std::deque<double> script = {}, double fallback = 0.5)
        : m_script(std::move(script)), m_fallback(fallback) {}
    double unit() override
    {
        if (m_script.empty())
            return m_fallback;
        const double next = m_script.front();
        m_script.pop_front();
        return next;
    }
    void push(double value) { m_script.push_back(value); }
    void setFallback(double value) { m_fallback = value; }

private:
    std::deque<double> m_script;
    double m_fallback;
};

} // namespace platform::fake

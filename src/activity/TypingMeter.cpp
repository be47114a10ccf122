#include "activity/TypingMeter.h"

#include <bitset>
#include <cmath>

namespace {

std::bitset<128> makeCharacterKeys()
{
    std::bitset<128> keys;
    for (int code = 0; code <= 50; ++code)
        if (code != 48)  // Tab
            keys.set(code);
    for (int code : {65, 67, 69, 75, 76, 78, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 93, 94, 95})
        keys.set(code);
    return keys;
}

} // namespace

bool TypingMeter::isCharacter(qint64 keyCode)
{
    static const std::bitset<128> keys = makeCharacterKeys();
    return keyCode >= 0 && keyCode < 128 && keys.test(size_t(keyCode));
}

double TypingMeter::Stretch::wpm() const
{
    const qint64 n = characters + fixes;
    if (n < 2)
        return 0;
    const double t = spanSeconds() * double(n) / double(n - 1);
    if (!(t > 0))
        return 0;
    return (double(characters) / 5.0) / (t / 60.0);
}

std::optional<TypingMeter::Finished> TypingMeter::add(const KeyMonitor::Press& press)
{
    if (press.modifiers != 0)
        return std::nullopt;
    const bool fix = isFix(press.keyCode);
    if (!fix && !isCharacter(press.keyCode))
        return std::nullopt;

    if (m_stretch) {
        const double gap = double(press.date - m_stretch->last) / 1000.0;
        if (gap >= 0 && gap <= longestGap) {
            Stretch& s = *m_stretch;
            s.gaps += 1;
            s.sum += gap;
            s.squares += gap * gap;
            s.last = press.date;
            (fix ? s.fixes : s.characters) += 1;
            return std::nullopt;
        }
    }
    std::optional<Finished> finished;
    if (m_stretch)
        finished = finish(*m_stretch);
    Stretch next;
    next.start = next.last = press.date;
    (fix ? next.fixes : next.characters) = 1;
    m_stretch = next;
    return finished;
}

std::optional<TypingMeter::Stretch> TypingMeter::takeIdle(qint64 nowMs)
{
    if (!m_stretch || double(nowMs - m_stretch->last) / 1000.0 <= longestGap)
        return std::nullopt;
    std::optional<Stretch> idle = m_stretch;
    m_stretch.reset();
    return idle;
}

std::optional<TypingMeter::Finished> TypingMeter::finish(const Stretch& s)
{
    const double span = s.spanSeconds();
    if (s.characters < 20 || !(span >= 4.0))
        return std::nullopt;
    if (s.gaps >= 40 && s.sum > 0) {
        const double mean = s.sum / double(s.gaps);
        double variance = s.squares / double(s.gaps) - mean * mean;
        if (!(variance > 0))
            variance = 0;
        if (std::sqrt(variance) / mean < 0.1)
            return Finished{Finished::Kind::robotic, s};
    }
    if (s.wpm() > 250.0)
        return Finished{Finished::Kind::robotic, s};
    return Finished{Finished::Kind::typed, s};
}

#include "mascot/MascotFeelings.h"

#include <algorithm>

void MascotFeelings::shushEnded(int minutes, const QDateTime& now)
{
    double grow = std::min(minutes / 150.0, 1.0) * 0.85;
    if (m_lastShushEnd && m_lastShushEnd->secsTo(now) < 2700)
        grow += 0.15;
    m_hurt = std::min(m_hurt + grow, 1.0);
    m_lastShushEnd = now;
    emit changed();
}

void MascotFeelings::treated(double amount, const QDateTime&)
{
    m_hurt = std::max(0.0, m_hurt - 1.5 * amount);
    m_warmth = std::min(1.0, m_warmth + amount);
    emit changed();
}

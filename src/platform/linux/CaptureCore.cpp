#include "platform/linux/CaptureCore.h"

#include <QDateTime>

#include <ctime>

namespace platform::native {

qint64 CaptureCore::nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void CaptureCore::key(int device, int linuxCode, KeyTranslator::Action action, bool madeUp, bool iso, qint64 agoMs)
{
    // Idle time only needs the second, and read times never step back as the server's stamps may.
    m_lastInput.store(nowMs(), std::memory_order_relaxed);
    if (auto event = m_translator.translate(linuxCode, action, madeUp, iso, device)) {
        event->time = QDateTime::currentMSecsSinceEpoch() - agoMs;
        m_output.keyEvent(*event);
    }
}

void CaptureCore::button(InputTap::Button button, bool madeUp)
{
    m_lastInput.store(nowMs(), std::memory_order_relaxed);
    if (button == InputTap::Button::left)
        m_left.fetch_add(1, std::memory_order_relaxed);
    else if (button == InputTap::Button::right)
        m_right.fetch_add(1, std::memory_order_relaxed);
    m_output.buttonDown(button, madeUp);
}

void CaptureCore::motion()
{
    const qint64 now = nowMs();
    m_lastInput.store(now, std::memory_order_relaxed);
    m_lastMotion.store(now, std::memory_order_relaxed);
}

void CaptureCore::input()
{
    m_lastInput.store(nowMs(), std::memory_order_relaxed);
}

InputTap::Clicks CaptureCore::clicks() const
{
    return {m_left.load(std::memory_order_relaxed), m_right.load(std::memory_order_relaxed)};
}

} // namespace platform::native

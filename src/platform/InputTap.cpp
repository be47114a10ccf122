#include "platform/InputTap.h"

#include <algorithm>

namespace platform {

InputTap::Subscription InputTap::subscribe(Listener& listener)
{
    bool first = false;
    {
        std::lock_guard guard(m_listenersLock);
        first = m_listeners.empty();
    }
    if (first && !startCapture())
        return {};
    std::lock_guard guard(m_listenersLock);
    m_listeners.push_back(&listener);
    return Subscription([this, &listener] { unsubscribe(listener); });
}

void InputTap::unsubscribe(Listener& listener)
{
    bool last = false;
    {
        std::lock_guard guard(m_listenersLock);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), &listener);
        if (it == m_listeners.end())
            return;
        m_listeners.erase(it);
        last = m_listeners.empty();
    }
    if (last)
        stopCapture();
}

} // namespace platform

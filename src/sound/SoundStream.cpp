#include "sound/SoundStream.h"

#include "watchers/SoundWatch.h"

#include <QMetaObject>
#include <QPointer>

#include <cmath>

bool SoundStream::awake()
{
    if (m_open && m_out.running())
        return true;
    shutDown();
    if (m_ended)
        return false;
    m_running.store(true, std::memory_order_release);
    if (!m_out.start(m_voices)) {
        m_running.store(false, std::memory_order_release);
        return false;
    }
    m_open = true;
    return true;
}

void SoundStream::rest(double busyFor)
{
    const unsigned letGo = ++m_letGo;
    const double wait = std::max(busyFor, 0.0) + m_idle;
    m_queue.after(std::chrono::milliseconds(std::llround(wait * 1000)), [this, letGo] {
        if (letGo == m_letGo)
            shutDown();
    });
}

void SoundStream::shutDown()
{
    ++m_letGo;
    if (!m_open)
        return;
    m_out.stop();
    m_open = false;
    m_running.store(false, std::memory_order_release);
    if (closed)
        closed();
    QMetaObject::invokeMethod(&m_main, [watch = m_watch] {
        if (watch && watch->started)
            watch->changed();
    }, Qt::QueuedConnection);
}

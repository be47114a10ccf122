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
    const double now = m_queue.now();
    m_closeAt = now + std::max(busyFor, 0.0) + m_idle;
    // One timer stands for every sound: a key typed while it waits only moves the moment on, and the
    // timer looks again when it comes. Only a nearer moment needs a timer of its own.
    if (m_closing && m_closeAt >= m_timerAt)
        return;
    closeIn(m_closeAt - now);
}

void SoundStream::closeIn(double seconds)
{
    const unsigned letGo = ++m_letGo;
    m_closing = true;
    m_timerAt = m_queue.now() + seconds;
    m_queue.after(std::chrono::milliseconds(std::max<long long>(std::llround(seconds * 1000), 0)), [this, letGo] {
        if (letGo != m_letGo)
            return;
        m_closing = false;
        const double left = m_closeAt - m_queue.now();
        if (left > 0.001)
            closeIn(left);
        else
            shutDown();
    });
}

void SoundStream::shutDown()
{
    ++m_letGo;
    m_closing = false;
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

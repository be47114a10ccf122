#include "motion/DrawingPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace motion {

namespace {

thread_local bool servingPool = false;

} // namespace

DrawingPool::DrawingPool(int maxThreads, std::chrono::milliseconds expiry)
    : m_max(std::max(1, maxThreads)), m_expiry(std::max(expiry, std::chrono::milliseconds(1)))
{
}

DrawingPool::~DrawingPool()
{
    release();
}

int DrawingPool::defaultThreads()
{
    return std::max(1, QThread::idealThreadCount());
}

bool DrawingPool::onPoolThread()
{
    return servingPool;
}

void DrawingPool::run(const std::function<void()>& work)
{
    run(1, [&work](int) { work(); });
}

void DrawingPool::run(int count, const std::function<void(int)>& piece)
{
    if (count <= 0)
        return;
    const auto here = [&] {
        for (int i = 0; i < count; ++i)
            piece(i);
    };
    if (servingPool || !QCoreApplication::instance() || QThreadPool::globalInstance()->contains(QThread::currentThread())) {
        here();
        return;
    }
    Batch batch;
    batch.piece = &piece;
    batch.count = count;
    QMutexLocker locked(&m_lock);
    if (m_releasing) {
        locked.unlock();
        here();
        return;
    }
    m_batches.push_back(&batch);
    // Free threads take what they can; new ones start only for the pieces left beyond them.
    int pending = 0;
    for (const Batch* waiting : m_batches)
        pending += waiting->count - waiting->next;
    // A thread between pieces, waiting or about to, takes the next one before it waits again.
    const int free = m_threads - m_busy;
    const int waking = std::min(pending, free);
    for (int wanted = std::min(pending, m_max) - free; wanted > 0 && m_threads < m_max; --wanted) {
        if (!QThreadPool::globalInstance()->tryStart([this] { serve(); }))
            break;
        ++m_threads;
    }
    if (m_threads == 0) {
        // Qt's pool is full: the work is done here.
        m_batches.erase(std::find(m_batches.begin(), m_batches.end(), &batch));
        locked.unlock();
        here();
        return;
    }
    // Woken with the lock let go, a thread does not wait for it again straight away.
    locked.unlock();
    for (int i = 0; i < waking; ++i)
        m_work.wakeOne();
    for (;;) {
        const quint32 seen = m_finished.load(std::memory_order_acquire);
        if (batch.done.load(std::memory_order_acquire) == batch.count)
            break;
        m_finished.wait(seen, std::memory_order_acquire);
    }
}

void DrawingPool::serve()
{
    servingPool = true;
    QMutexLocker locked(&m_lock);
    for (;;) {
        if (!m_batches.empty()) {
            Batch* batch = m_batches.front();
            const int index = batch->next++;
            if (batch->next == batch->count)
                m_batches.erase(m_batches.begin());
            ++m_handed;
            ++m_busy;
            locked.unlock();
            (*batch->piece)(index);
            locked.relock();
            --m_busy;
            locked.unlock();
            // The batch may be gone as soon as its last piece is counted: only the pool is touched after.
            batch->done.fetch_add(1, std::memory_order_release);
            m_finished.fetch_add(1, std::memory_order_release);
            m_finished.notify_all();
            locked.relock();
            continue;
        }
        if (m_releasing)
            break;
        const bool woken = m_work.wait(&m_lock, QDeadlineTimer(m_expiry));
        if (!woken && m_batches.empty())
            break;
    }
    --m_threads;
    m_changed.wakeAll();
    servingPool = false;
}

std::chrono::milliseconds DrawingPool::expiry() const
{
    QMutexLocker locked(&m_lock);
    return m_expiry;
}

void DrawingPool::setExpiry(std::chrono::milliseconds expiry)
{
    QMutexLocker locked(&m_lock);
    m_expiry = std::max(expiry, std::chrono::milliseconds(1));
    m_work.wakeAll();  // the waiting threads count from now, by the new expiry
}

int DrawingPool::threads() const
{
    QMutexLocker locked(&m_lock);
    return m_threads;
}

qint64 DrawingPool::handed() const
{
    QMutexLocker locked(&m_lock);
    return m_handed;
}

bool DrawingPool::waitForThreads(int count, QDeadlineTimer deadline) const
{
    QMutexLocker locked(&m_lock);
    while (m_threads > count)
        if (!m_changed.wait(&m_lock, deadline))
            return m_threads <= count;
    return true;
}

void DrawingPool::release()
{
    QMutexLocker locked(&m_lock);
    m_releasing = true;
    m_work.wakeAll();
    while (m_threads > 0)
        m_changed.wait(&m_lock);
    m_releasing = false;
}

} // namespace motion

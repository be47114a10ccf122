#pragma once
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

namespace motion {

// Threads for drawing off the thread that asks, used while something moves: a frame in motion is
// handed to one of them and waited for. Owned by whoever made it (the app's services for the
// program, a test's fakes for a test), which lets it go before the application ends, so that its
// threads are back in Qt's pool first. A thread is started only when work
// comes and none of the pool's is free, never more than the work has pieces nor more than
// `maxThreads` (the processor's cores unless told less), and each goes after `expiry` without
// work. Between frames nothing wakes a thread of the pool but the next frame; at rest, once, to go.
//
// Qt 6.4's raster engine hands any fill of about 96 spans or more to the threads of Qt's global
// pool and waits for them, unless it paints on one of that pool's threads: painted on a thread of
// its own, a frame would wake that pool's eight threads several times over. So the pool's threads
// are taken from Qt's pool while the pool keeps them, and given back when they go; the frame's
// fills are then made where they are asked for, and a frame wakes one thread once.
class DrawingPool {
public:
    static constexpr std::chrono::milliseconds defaultExpiry{2000};

    explicit DrawingPool(int maxThreads = defaultThreads(), std::chrono::milliseconds expiry = defaultExpiry);
    // Waits for the pool's threads to go.
    ~DrawingPool();
    DrawingPool(const DrawingPool&) = delete;
    DrawingPool& operator=(const DrawingPool&) = delete;

    // The processor's cores, one at least.
    static int defaultThreads();
    // Whether the calling thread is one of a drawing pool's.
    static bool onPoolThread();

    // Runs piece(0) ... piece(count - 1) on the pool's threads, as many at once as there are
    // threads, and waits for all of them. On the calling thread when it is a pool's own (work
    // handed on from a piece) or one of Qt's pool (it paints in place already), when no
    // application runs (nothing would give a thread back before Qt's pool is torn down) and when
    // no thread can be had.
    void run(int count, const std::function<void(int)>& piece);
    void run(const std::function<void()>& work);

    int maxThreads() const { return m_max; }
    std::chrono::milliseconds expiry() const;
    void setExpiry(std::chrono::milliseconds expiry);
    // The pool's threads now.
    int threads() const;
    // The pieces its threads have taken so far.
    qint64 handed() const;
    // Waits until the pool has `count` threads or fewer; false when the deadline came first.
    bool waitForThreads(int count, QDeadlineTimer deadline) const;
    // Sends every thread back to Qt's pool now and waits for them.
    void release();

private:
    struct Batch {
        const std::function<void(int)>* piece = nullptr;
        int count = 0;
        int next = 0;               // the next piece to take, under the lock
        std::atomic<int> done = 0;  // the pieces finished, counted with the lock let go
    };

    void serve();

    const int m_max;
    mutable QMutex m_lock;
    QWaitCondition m_work;             // work has come, the expiry changed, or the threads must go
    mutable QWaitCondition m_changed;  // a thread has gone
    // The pieces finished so far, of every batch: a caller waits on it for its own, with no lock, so
    // the thread that finishes a piece wakes the caller once and never has to take the lock back
    // from it.
    std::atomic<quint32> m_finished = 0;
    std::chrono::milliseconds m_expiry;
    std::vector<Batch*> m_batches;     // waiting for threads, oldest first
    int m_threads = 0;
    int m_busy = 0;  // threads running a piece
    qint64 m_handed = 0;
    bool m_releasing = false;
};

} // namespace motion

#pragma once
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <mutex>

namespace platform::native {

// Ends a ChildRun from another thread. stop() kills the running child at once and refuses every
// later run. The child is signalled through a pidfd, which names that one process: a pid the
// system has since handed to another process is never hit. Serves one run at a time.
class ChildStop {
public:
    ChildStop() = default;
    ~ChildStop();
    ChildStop(const ChildStop&) = delete;
    ChildStop& operator=(const ChildStop&) = delete;

    void stop();
    bool stopped() const;

private:
    friend struct ChildRun;
    // The run's child from its start to its end; false when a stop came first.
    bool hold(qint64 pid);
    void release();
    // Whether stop() can reach the held child itself; if not, the run looks for a stop between waits.
    bool reaches() const;

    mutable std::mutex m_mutex;
    bool m_stopped = false;
    int m_pidfd = -1;
};

// Runs one read-only system tool and hands its output on in chunks. The program is an absolute
// path started without a shell or a PATH look-up, with a fixed argument list and a reduced
// environment, so nothing outside can change what runs. Blocks the calling thread: call it off the
// main thread, and give it a ChildStop when someone may need to end it early.
struct ChildRun {
    QString program;
    QStringList arguments;
    std::chrono::milliseconds limit{20'000};  // the watchdog: the child is killed after this
    qint64 byteCap = 16 * 1024 * 1024;         // more output than this is not a log we read

    static constexpr qint64 kChunk = 64 * 1024;

    // True only when the child exited on its own with status 0 within the limit and the cap, and no
    // stop came; chunk has then seen every byte it printed.
    bool run(const std::function<void(const char* data, qsizetype size)>& chunk, ChildStop* stop = nullptr) const;
};

} // namespace platform::native

#pragma once
#include <QObject>

#include <functional>
#include <memory>

namespace platform::native {

class ChildStop;

// Runs jobs that start a ChildRun one after another on a thread of its own, and hands each job's
// result to the owner's thread. Nothing ever waits for that thread: when the owner goes, the
// running child is killed, queued jobs and undelivered results are dropped, and the thread ends by
// itself, so a hung tool holds up neither a quit nor the next read.
class ChildWorker {
public:
    // What a finished job hands back; runs on the owner's thread, unless the owner is gone by then.
    using Result = std::function<void()>;
    // Runs off the main thread; gives `stop` to its ChildRun.
    using Job = std::function<Result(ChildStop& stop)>;

    // Lives inside `owner`, which it never outlives.
    explicit ChildWorker(QObject* owner);
    ~ChildWorker();
    ChildWorker(const ChildWorker&) = delete;
    ChildWorker& operator=(const ChildWorker&) = delete;

    // Queues the job behind those before it; returns at once.
    void run(Job job);

private:
    struct Shared;
    static void work(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> m_shared;
};

} // namespace platform::native

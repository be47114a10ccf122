#include "platform/linux/ChildWorker.h"

#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <future>
#include <mutex>

using platform::native::ChildStop;
using platform::native::ChildWorker;
using namespace std::chrono_literals;

TEST(ChildWorker, JobsQueueBehindTheRunningOneAndHandTheirResultsToTheOwnersThread)
{
    QObject owner;
    ChildWorker worker(&owner);
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    QStringList steps;  // what the jobs did, in order: never two at once
    QStringList results;
    for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
        worker.run([&, name](ChildStop&) -> ChildWorker::Result {
            {
                const std::lock_guard lock(mutex);
                steps << name + QStringLiteral(" started");
            }
            const bool freed = released.wait_for(10s) == std::future_status::ready;
            const std::lock_guard lock(mutex);
            steps << name + (freed ? QStringLiteral(" ran") : QStringLiteral(" was never freed"));
            return [&results, name] {
                EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
                results << name;
            };
        });
    }
    release.set_value();  // only now may the jobs end: run() waited for neither
    ASSERT_TRUE(testsupport::waitUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    const std::lock_guard lock(mutex);
    EXPECT_EQ(steps, QStringList({QStringLiteral("first started"), QStringLiteral("first ran"),
                                  QStringLiteral("second started"), QStringLiteral("second ran")}));
}

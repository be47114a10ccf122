#include "platform/linux/LocalSingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using platform::native::InstanceLock;
using platform::native::LocalSingleInstance;
using namespace std::chrono_literals;

TEST(SingleInstance, OnlyOneClaimsAndALaterOneHandsOver)
{
    QTemporaryDir dir;
    LocalSingleInstance first(dir.path(), 3, 10ms);
    LocalSingleInstance second(dir.path(), 3, 10ms);
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.claim());  // claiming again keeps what it holds

    int requests = 0;
    QObject::connect(&first, &LocalSingleInstance::openDashboardRequested, [&] { ++requests; });
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(second.claim());
    EXPECT_GE(waited.elapsed(), 30);  // it waited for the first to go away
    // The hand-off blocks, so it runs beside the event loop that receives it.
    std::thread sender([&] { EXPECT_TRUE(LocalSingleInstance(dir.path(), 1, 1ms).handOff()); });
    QElapsedTimer received;
    received.start();
    while (requests == 0 && received.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    sender.join();
    EXPECT_EQ(requests, 1);
}

TEST(SingleInstance, ALaunchProceedsWhenTheEarlierInstanceGoesAwayDuringTheWait)
{
    QTemporaryDir dir;
    auto leaving = std::make_unique<InstanceLock>(dir.filePath(QStringLiteral("vantel.lock")));
    ASSERT_TRUE(leaving->tryLock());
    std::thread quitter([&] {
        std::this_thread::sleep_for(60ms);
        leaving.reset();
    });
    LocalSingleInstance next(dir.path(), 30, 10ms);
    EXPECT_TRUE(next.claim());
    quitter.join();
}

TEST(SingleInstance, WithNobodyRunningThereIsNoWait)
{
    QTemporaryDir dir;
    LocalSingleInstance only(dir.path(), 30, 100ms);
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(only.claim());
    EXPECT_LT(waited.elapsed(), 100);
}

TEST(SingleInstance, SimultaneousClaimsNeverBothStepAside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vantel.lock"));
    for (int round = 0; round < 50; ++round) {
        InstanceLock a(path), b(path);
        bool gotA = false, gotB = false;
        std::thread ta([&] { gotA = a.tryLock(); });
        std::thread tb([&] { gotB = b.tryLock(); });
        ta.join();
        tb.join();
        EXPECT_NE(gotA, gotB) << "round " << round;
    }
}

TEST(SingleInstance, HandOffWithNobodyListeningReportsFailure)
{
    QTemporaryDir dir;
    EXPECT_FALSE(LocalSingleInstance(dir.path(), 1, 1ms).handOff());
}

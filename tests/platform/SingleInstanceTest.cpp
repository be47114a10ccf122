#include "platform/linux/LocalSingleInstance.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

using platform::native::InstanceLock;
using platform::native::LocalSingleInstance;
using testsupport::waitUntil;
using namespace std::chrono_literals;

namespace {

// What happened, in order: the launch's pauses between checks, what it decided, what the running
// side received.
struct Events {
    QStringList log;
    LocalSingleInstance::Pause pause(std::function<void(int)> onPause = {})
    {
        return [this, onPause] {
            log << QStringLiteral("pause");
            if (onPause)
                onPause(int(log.count(QStringLiteral("pause"))));
        };
    }
};

} // namespace

TEST(SingleInstance, OnlyOneClaimsAndALaterOneHandsOverAtOnce)
{
    QTemporaryDir dir;
    Events events;
    LocalSingleInstance first(dir.path(), 3, 10ms);
    LocalSingleInstance second(dir.path(), 3, events.pause());
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.claim());  // claiming again keeps what it holds

    int requests = 0;
    QObject::connect(&first, &LocalSingleInstance::openDashboardRequested, [&] {
        ++requests;
        events.log << QStringLiteral("dashboard requested");
    });
    EXPECT_FALSE(second.claim());
    events.log << QStringLiteral("second steps aside");
    ASSERT_TRUE(waitUntil([&] { return requests == 1; }));
    // The running instance answered, so the launch never paused.
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("second steps aside"), QStringLiteral("dashboard requested")}));

    // A hand-off on its own delivers once more; it blocks, so it runs beside the receiving event loop.
    std::thread sender([&] { EXPECT_TRUE(LocalSingleInstance(dir.path(), 1, 1ms).handOff()); });
    EXPECT_TRUE(waitUntil([&] { return requests == 2; }));
    sender.join();
    EXPECT_EQ(requests, 2);
}

TEST(SingleInstance, ALaunchProceedsWhenTheEarlierInstanceGoesAwayDuringTheWait)
{
    QTemporaryDir dir;
    // An instance on its way out: it holds the lock but answers nobody.
    auto leaving = std::make_unique<InstanceLock>(dir.filePath(QStringLiteral("vantel.lock")));
    ASSERT_TRUE(leaving->tryLock());
    Events events;
    LocalSingleInstance next(dir.path(), 30, events.pause([&](int pauses) {
        if (pauses == 2)
            leaving.reset();
    }));
    EXPECT_TRUE(next.claim());
    EXPECT_EQ(events.log.size(), 2);  // checked again after each pause, and went on as soon as it could
}

TEST(SingleInstance, AQuittingInstanceIsWaitedForInsteadOfHandedTo)
{
    QTemporaryDir dir;
    auto quitting = std::make_unique<LocalSingleInstance>(dir.path(), 1, 1ms);
    ASSERT_TRUE(quitting->claim());
    int requests = 0;
    QObject::connect(quitting.get(), &LocalSingleInstance::openDashboardRequested, [&] { ++requests; });
    quitting->release();

    Events events;
    LocalSingleInstance next(dir.path(), 30, events.pause([&](int pauses) {
        if (pauses == 3) {
            QCoreApplication::processEvents();
            quitting.reset();
        }
    }));
    EXPECT_TRUE(next.claim());
    EXPECT_EQ(events.log.size(), 3);
    EXPECT_EQ(requests, 0);  // a hand-off to it would have been lost with it
}

TEST(SingleInstance, AnInstanceNotYetListeningGetsTheHandOffOnceItAnswers)
{
    QTemporaryDir dir;
    InstanceLock starting(dir.filePath(QStringLiteral("vantel.lock")));
    ASSERT_TRUE(starting.tryLock());
    QLocalServer server;
    QByteArray received;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::readyRead, [&, socket] { received += socket->readAll(); });
    });
    Events events;
    LocalSingleInstance next(dir.path(), 30, events.pause([&](int pauses) {
        if (pauses == 3) {
            ASSERT_TRUE(server.listen(dir.filePath(QStringLiteral("vantel.socket"))));
        }
    }));
    EXPECT_FALSE(next.claim());
    events.log << QStringLiteral("handed over");
    ASSERT_TRUE(waitUntil([&] { return received.contains('\n'); }));
    EXPECT_EQ(received, QByteArray(LocalSingleInstance::message) + '\n');
    EXPECT_EQ(events.log, (QStringList{QStringLiteral("pause"), QStringLiteral("pause"), QStringLiteral("pause"),
                                       QStringLiteral("handed over")}));
}

// The program locks first thing and starts listening only once it has set itself up: a launch in
// between waits for it and then hands over; it never runs beside it.
TEST(SingleInstance, ALaunchThatLocksEarlyIsTheOneThatRuns)
{
    QTemporaryDir dir;
    LocalSingleInstance early(dir.path(), 3, 1ms);
    ASSERT_TRUE(early.lockIfFree());
    int requests = 0;
    QObject::connect(&early, &LocalSingleInstance::openDashboardRequested, [&] { ++requests; });

    Events events;
    LocalSingleInstance later(dir.path(), 30, events.pause([&](int pauses) {
        if (pauses == 2) {
            EXPECT_TRUE(early.claim());  // set up: it listens now
        }
    }));
    EXPECT_FALSE(later.lockIfFree());
    EXPECT_FALSE(later.claim());
    EXPECT_EQ(events.log.size(), 2);
    EXPECT_TRUE(waitUntil([&] { return requests == 1; }));
    EXPECT_TRUE(early.claim());  // still the one that runs
}

TEST(SingleInstance, AnInstanceThatNeverAnswersNorLeavesEndsTheWaitAfterThePasses)
{
    QTemporaryDir dir;
    InstanceLock stuck(dir.filePath(QStringLiteral("vantel.lock")));
    ASSERT_TRUE(stuck.tryLock());
    Events events;
    LocalSingleInstance next(dir.path(), 5, events.pause());
    EXPECT_FALSE(next.claim());
    EXPECT_EQ(events.log.size(), 5);
}

TEST(SingleInstance, WithNobodyRunningThereIsNoWait)
{
    QTemporaryDir dir;
    Events events;
    LocalSingleInstance only(dir.path(), 30, events.pause());
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(only.claim());
    EXPECT_LT(waited.elapsed(), 100);
    EXPECT_TRUE(events.log.isEmpty());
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

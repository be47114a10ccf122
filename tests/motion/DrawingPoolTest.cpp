#include "motion/DrawingPool.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRadialGradient>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>

#include <atomic>
#include <thread>

using namespace motion;
using namespace std::chrono_literals;

namespace {

// The times any thread of this process has waited for something so far: each wait ends in a
// wake-up.
long waits()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// A frame of large soft fills, each more than the raster engine paints in place on a thread of
// its own.
constexpr int fills = 12;
void softFrame(QImage& image)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < fills; ++i) {
        QRadialGradient glow(QPointF(300 + i, 300), 280);
        glow.setColorAt(0, QColor(255, 200, 0, 200));
        glow.setColorAt(1, Qt::transparent);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(300 + i, 300), 280, 280);
    }
}

} // namespace

TEST(DrawingPool, RunsEachPieceOnceOffTheCallingThreadOnNoMoreThreadsThanItsSize)
{
    DrawingPool pool(2, 50ms);
    std::atomic<int> ran[6] = {};
    QMutex lock;
    QSet<QThread*> threads;
    pool.run(6, [&](int i) {
        ++ran[i];
        EXPECT_TRUE(DrawingPool::onPoolThread());
        // Work handed on from a piece runs where the piece runs.
        QThread* here = QThread::currentThread();
        pool.run([&] { EXPECT_EQ(QThread::currentThread(), here); });
        QMutexLocker locked(&lock);
        threads.insert(here);
    });
    for (const std::atomic<int>& count : ran)
        EXPECT_EQ(count, 1);
    EXPECT_FALSE(threads.contains(QThread::currentThread()));
    EXPECT_GE(threads.size(), 1);
    EXPECT_LE(threads.size(), 2);
    EXPECT_LE(pool.threads(), 2);
    EXPECT_EQ(pool.handed(), 6);
    EXPECT_FALSE(DrawingPool::onPoolThread());
}

TEST(DrawingPool, StartsOnlyTheThreadsTheWorkHasPiecesFor)
{
    DrawingPool pool(8, 10min);
    pool.run([] {});
    EXPECT_EQ(pool.threads(), 1);
    pool.run([] {});  // the kept thread takes it
    EXPECT_EQ(pool.threads(), 1);
    EXPECT_EQ(pool.handed(), 2);
}

TEST(DrawingPool, ItsThreadsGoOnceWorkStopsComing)
{
    DrawingPool pool(2, 10min);
    pool.run(2, [](int) {});
    ASSERT_GE(pool.threads(), 1);
    // Kept while work may come; sent back by a short expiry, counted from when it is set.
    pool.setExpiry(20ms);
    EXPECT_TRUE(pool.waitForThreads(0, QDeadlineTimer(30s)));
    EXPECT_EQ(pool.threads(), 0);
    // Work coming again takes a thread again.
    pool.run([] {});
    EXPECT_EQ(pool.handed(), 3);
    pool.release();
    EXPECT_EQ(pool.threads(), 0);
}

TEST(DrawingPool, AFramePaintedOnItHandsNoFillToQtsPool)
{
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Painted on a thread of its own, each of the frame's fills is handed to Qt's pool and waited
    // for: many wake-ups for one frame.
    const auto onThread = [&] {
        std::thread painter([&] { softFrame(image); });
        painter.join();
    };
    onThread();  // Qt's pool has its threads from now on
    long before = waits();
    onThread();
    const long handedOut = waits() - before;
    EXPECT_GE(handedOut, fills);

    DrawingPool pool(1, 10min);
    pool.run([&] { softFrame(image); });  // the pool's thread from now on
    before = waits();
    pool.run([&] { softFrame(image); });
    const long onPool = waits() - before;
    // The frame handed over and given back: a few waits each way, none for its fills.
    EXPECT_LT(onPool, fills) << handedOut << " waits on a thread of its own";
}

// A frame handed over wakes the pool's thread once and the caller once at most: the thread that
// finished it never has to take the lock back from the caller, nor the caller from it.
TEST(DrawingPool, AFrameHandedOverWakesEachSideOnce)
{
    DrawingPool pool(1, 10min);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    const auto frame = [&] {
        for (int k = 0; k < 20; ++k)
            image.fill(QColor(k, 0, 0));
    };
    pool.run(frame);  // the pool's thread from now on
    constexpr int frames = 200;
    long caller = 0;
    const long before = waits();
    for (int i = 0; i < frames; ++i) {
        std::this_thread::sleep_for(2ms);  // one wait of its own
        rusage mine{};
        getrusage(RUSAGE_THREAD, &mine);
        pool.run(frame);
        rusage after{};
        getrusage(RUSAGE_THREAD, &after);
        caller += after.ru_nvcsw - mine.ru_nvcsw;
    }
    const double perFrame = double(waits() - before - frames) / frames;
    EXPECT_LE(double(caller) / frames, 1.2);
    EXPECT_LE(perFrame, 2.3);
}

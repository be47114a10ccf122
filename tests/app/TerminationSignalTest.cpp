#include "app/TerminationSignal.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

// The handler's write fails once its pipe is full (nobody has read it yet): more signals than the
// pipe holds must each leave errno as the interrupted code had it, and the signal still arrives.
TEST(TerminationSignal, TheHandlerLeavesErrnoAsItFoundItEvenWhenThePipeIsFull)
{
    TerminationSignal watcher;
    std::vector<int> received;
    QObject::connect(&watcher, &TerminationSignal::received, [&](int signal) { received.push_back(signal); });

    const int morethanAPipeHolds = 70000;
    int changed = 0;
    for (int i = 0; i < morethanAPipeHolds; ++i) {
        errno = ENOTTY;
        ASSERT_EQ(::raise(i % 2 ? SIGTERM : SIGINT), 0);
        if (errno != ENOTTY)
            ++changed;
    }
    EXPECT_EQ(changed, 0);

    ASSERT_TRUE(testsupport::waitUntil([&] { return !received.empty(); }));
    EXPECT_LT(int(received.size()), morethanAPipeHolds);  // the pipe did fill up
    EXPECT_EQ(received[0], SIGINT);
    EXPECT_EQ(received[1], SIGTERM);
}

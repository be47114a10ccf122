// The coalesced reads of a list alone, over a read held until the test ends it: who hears which
// read, and that nothing is heard, and nothing breaks, once the reads are gone.
#include "friends/ListReads.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

namespace listreadstest {

// A read that ends only when the test says, or at once when `atOnce` is set.
struct HeldRead {
    QList<std::function<void()>> running;
    bool atOnce = false;
    int begun = 0;
    ListReads::Read read()
    {
        return [this](std::function<void()> done) {
            ++begun;
            if (atOnce)
                return done();
            running.append(std::move(done));
        };
    }
    void end(int twice = 1)
    {
        const std::function<void()> done = running.takeFirst();
        for (int i = 0; i < twice; ++i)
            done();
    }
};

TEST(ListReadsTest, AnAskerHearsTheFirstReadBegunAfterItAsked)
{
    HeldRead held;
    QObject owner;
    auto* reads = new ListReads(held.read(), &owner);
    QStringList heard;
    const auto asker = [&heard](QString name) { return [&heard, name] { heard.append(name); }; };

    reads->ask(asker("a"));
    reads->ask(asker("b"));
    reads->ask(asker("c"));
    EXPECT_EQ(held.begun, 1);
    // The read under way ends: only its asker hears, and the one read asked for meanwhile begins.
    held.end(2);
    EXPECT_EQ(heard, QStringList{"a"});
    EXPECT_EQ(held.begun, 2);
    reads->ask(asker("d"));
    held.end();
    EXPECT_EQ(heard, (QStringList{"a", "b", "c"}));
    held.end();
    EXPECT_EQ(heard, (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(held.begun, 3);
    EXPECT_FALSE(reads->reading());

    // A read that ends within the call is heard at once, and asks for nothing more.
    held.atOnce = true;
    reads->ask(asker("e"));
    EXPECT_EQ(heard.last(), "e");
    EXPECT_EQ(held.begun, 4);
    EXPECT_FALSE(reads->reading());
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.size(), 5);
}

TEST(ListReadsTest, NothingIsHeardOnceTheReadsAreGone)
{
    // Gone with askers waiting on the read under way and on the one after it: a read's late end
    // reaches no one.
    {
        HeldRead held;
        auto reads = std::make_unique<QObject>();
        auto* list = new ListReads(held.read(), reads.get());
        int heard = 0;
        list->ask([&heard] { ++heard; });
        list->ask([&heard] { ++heard; });
        reads.reset();
        held.end();
        EXPECT_EQ(heard, 0);
        EXPECT_EQ(held.begun, 1);
    }
    // Ended by one of the askers it tells: those after it hear nothing, nor does the asker of the
    // read that had begun after it.
    {
        HeldRead held;
        auto* reads = new ListReads(held.read(), nullptr);
        const QPointer<ListReads> alive(reads);
        QStringList heard;
        reads->ask([&heard] { heard.append("first"); });
        reads->ask([&heard, reads] {
            heard.append("ends them");
            delete reads;
        });
        reads->ask([&heard] { heard.append("after"); });
        held.end();
        reads->ask([&heard] { heard.append("next read"); });
        held.end();
        EXPECT_FALSE(alive);
        EXPECT_EQ(held.begun, 3);
        held.end();
        EXPECT_EQ(heard, (QStringList{"first", "ends them"}));
    }
}

} // namespace listreadstest

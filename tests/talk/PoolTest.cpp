#include "SenseRig.h"

#include <gtest/gtest.h>

using namespace sensetest;

TEST(SensePool, TheSpecificListSevenTimesInTenThenUniformWithinTheList)
{
    const struct {
        std::deque<double> draws;
        const char* line;
    } rows[] = {
        {{0.0, 0.99}, "specific"},
        {{0.6999, 0.0}, "specific"},
        {{0.7, 0.0}, "general one"},   // 0.15
        {{0.7, 0.4999}, "general one"},
        {{0.7, 0.5}, "general two"},   // 0.15
        {{0.9999, 0.9999}, "general two"},
    };
    for (const auto& row : rows) {
        SenseRig rig;
        rig.random = platform::fake::FakeRandom(row.draws);
        const SenseTalk::Pool pool{{QStringLiteral("general one"), QStringLiteral("general two")}, {QStringLiteral("specific")}};
        EXPECT_EQ(pool.pick(rig.memory, rig.random), QString::fromLatin1(row.line)) << row.draws.front();
        EXPECT_EQ(rig.memory.said().last(), QString::fromLatin1(row.line));
    }
}

TEST(SensePool, SaidLinesGiveWayUntilEveryLineWasSaid)
{
    SenseRig rig;
    const SenseTalk::Pool pool{{QStringLiteral("g1"), QStringLiteral("g2")}, {QStringLiteral("s1")}};
    rig.memory.said(QStringLiteral("s1"));
    rig.random = platform::fake::FakeRandom({0.0, 0.0});
    EXPECT_EQ(pool.pick(rig.memory, rig.random), "g1");  // no draw between the lists: only general is unsaid
    rig.memory.said(QStringLiteral("g2"));
    // Every line said lately: still a line, from specific followed by general.
    rig.random = platform::fake::FakeRandom({0.0});
    EXPECT_EQ(pool.pick(rig.memory, rig.random), "s1");
    rig.random = platform::fake::FakeRandom({0.9999});
    EXPECT_EQ(pool.pick(rig.memory, rig.random), "g2");
}

TEST(SensePool, AnEmptyPoolSaysAndRecordsNothing)
{
    SenseRig rig;
    EXPECT_EQ(SenseTalk::Pool{}.pick(rig.memory, rig.random), std::nullopt);
    EXPECT_TRUE(rig.memory.said().isEmpty());
}

TEST(SensePool, ALineOfferedByTwoGroupsIsTwiceAsLikely)
{
    SenseRig rig;
    const SenseTalk::Pool pool{{QStringLiteral("twice"), QStringLiteral("once"), QStringLiteral("twice")}, {}};
    int twice = 0;
    for (int k = 0; k < 300; ++k) {
        platform::Defaults fresh;
        MascotMemory memory(rig.device.clock, fresh);
        platform::fake::FakeRandom random({(k + 0.5) / 300.0});
        twice += pool.pick(memory, random) == u"twice" ? 1 : 0;
    }
    EXPECT_EQ(twice, 200);
}

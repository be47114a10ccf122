#include "platform/ReferenceDate.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "platform/Defaults.h"
#include "platform/fake/FakeClock.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using Step = MascotFeelings::Step;
using Forgiven = MascotFeelings::Forgiven;

struct FeelingsTest : ::testing::Test {
    platform::fake::FakeClock clock;
    platform::Defaults defaults;
    MascotMemory memory{clock, defaults};
    QDateTime t0 = clock.now();

    QDateTime at(double s) const { return t0.addMSecs(qint64(s * 1000)); }
    void store(double hurt, double warmth, const QDateTime& when, const char* more = "")
    {
        defaults.set(QStringLiteral("mascotFeelings"),
                     QStringLiteral(R"({"hurt":%1,"warmth":%2,"at":%3,"steps":0%4})")
                         .arg(hurt).arg(warmth).arg(ReferenceDate::seconds(when), 0, 'f', 3).arg(QLatin1String(more))
                         .toUtf8());
    }
    QJsonObject stored() const { return QJsonDocument::fromJson(*defaults.data(QStringLiteral("mascotFeelings"))).object(); }
};

TEST_F(FeelingsTest, DecayHalvesHurtIn3HoursAndWarmthsDistanceIn3Days)
{
    struct Case { double hurt, warmth, after, hurtThen, warmthThen; };
    for (const Case& c : {Case{0.8, 0.9, 10800, 0.4, 0.5 + 0.4 * std::exp2(-10800.0 / 259200)}, Case{0.8, 0.9, 259200, 0.8 * std::exp2(-24), 0.7},
                          Case{0.8, 0.1, 259200, 0.8 * std::exp2(-24), 0.3},
                          Case{0.5, 0.9, -600, 0.5, 0.9}}) {
        store(c.hurt, c.warmth, t0);
        MascotFeelings feelings(clock, defaults, memory);
        const auto now = feelings.decayed(at(c.after));
        EXPECT_NEAR(now.hurt, c.hurtThen, 1e-12) << c.after;
        EXPECT_NEAR(now.warmth, c.warmthThen, 1e-12) << c.after;
    }
}

TEST_F(FeelingsTest, ClicksMakeUpStepByStepUntilForgiven)
{
    store(1.0, 0.5, t0);
    MascotFeelings feelings(clock, defaults, memory);
    // Clicks 6 s apart; over 24 s decay moves hurt by under 0.002.
    const double afterStep[] = {0.90, 0.75, 0.55, 0.30};
    for (int i = 0; i < 4; ++i) {
        const auto result = feelings.tapped(at(6 * i));
        ASSERT_TRUE(result);
        EXPECT_EQ(std::get<Step>(*result), Step{i});
        EXPECT_NEAR(feelings.decayed(at(6 * i)).hurt, afterStep[i], 0.002);
    }
    EXPECT_TRUE(std::holds_alternative<Forgiven>(*feelings.tapped(at(24))));
    const auto now = feelings.decayed(at(24));
    EXPECT_EQ(now.hurt, 0);
    EXPECT_EQ(now.steps, 0);
    EXPECT_EQ(now.forgivenAt, at(24));
    EXPECT_NEAR(now.warmth, 0.56, 1e-6);
    ASSERT_EQ(memory.entries().size(), 1);
    EXPECT_EQ(memory.entries()[0].event, MascotMemory::Event::madeUp());
}

TEST_F(FeelingsTest, AClickTooQuickRepeatsTheStageAndChangesNothing)
{
    store(1.0, 0.5, t0);
    MascotFeelings feelings(clock, defaults, memory);
    EXPECT_EQ(std::get<Step>(*feelings.tapped(t0)), Step{0});
    const auto before = *defaults.data(QStringLiteral("mascotFeelings"));
    EXPECT_EQ(std::get<Step>(*feelings.tapped(at(3))), Step{0});
    EXPECT_EQ(*defaults.data(QStringLiteral("mascotFeelings")), before);
    EXPECT_EQ(std::get<Step>(*feelings.tapped(at(7))), Step{1});
    // A mute resets the steps: the next counted click is the first again.
    feelings.shushEnded(30, at(20));
    EXPECT_EQ(std::get<Step>(*feelings.tapped(at(30))), Step{0});
}

TEST_F(FeelingsTest, MutesHurtByTheirLength)
{
    struct Case { qint64 minutes; double added; };
    for (const Case& c : {Case{0, 0}, Case{30, 0.17}, Case{150, 0.85}, Case{600, 0.85}, Case{-20, 0}}) {
        defaults.remove(QStringLiteral("mascotFeelings"));
        MascotFeelings feelings(clock, defaults, memory);
        feelings.shushEnded(c.minutes, t0);
        EXPECT_NEAR(feelings.decayed(t0).hurt, c.added, 1e-12) << c.minutes;
        EXPECT_EQ(feelings.decayed(t0).unmutedAt, t0);
        feelings.shushEnded(c.minutes, at(600));  // within 2,700 s: 0.15 more
        EXPECT_NEAR(feelings.decayed(at(600)).hurt, std::min(1.0, c.added * std::exp2(-600.0 / 10800) + c.added + 0.15), 1e-12);
    }
}

TEST_F(FeelingsTest, TheWalkDealStandsFromAMinuteBeforeToThreeHoursAfter)
{
    MascotFeelings feelings(clock, defaults, memory);
    EXPECT_FALSE(feelings.walkDealStands(t0));
    feelings.offeredWalk(t0);
    for (auto [offset, stands] : {std::pair{-30, true}, {-61, false}, {10799, true}, {10800, false}})
        EXPECT_EQ(feelings.walkDealStands(at(offset)), stands) << offset;
    feelings.keptWalk(at(60));
    EXPECT_FALSE(feelings.walkDealStands(at(60)));
    EXPECT_FALSE(stored().contains(QStringLiteral("walkDealAt")));
}

TEST_F(FeelingsTest, AClockSetBackNeverLeavesTheRange)
{
    store(0.5, 0.5, at(3600), R"(,"lastTap":999999999)");  // `at` and the last tap in the future
    MascotFeelings feelings(clock, defaults, memory);
    EXPECT_EQ(feelings.decayed(t0).hurt, 0.5);
    const auto result = feelings.tapped(t0);  // counts: a future last tap is no quick tap
    EXPECT_EQ(std::get<Step>(*result), Step{0});
    EXPECT_EQ(stored()[QStringLiteral("at")].toDouble(), ReferenceDate::seconds(t0));
    feelings.shushEnded(-30, t0);
    EXPECT_GE(feelings.decayed(t0).hurt, 0.0);
    EXPECT_LE(feelings.decayed(t0).hurt, 1.0);
}

TEST_F(FeelingsTest, AStoredTapCountIsBoundedFromAboveAsFromBelow)
{
    // The count of a damaged record: a quick tap repeats it, a counted one adds to it.
    for (const char* steps : {"9223372036854775807", "1000000", "-9223372036854775808"}) {
        defaults.set(QStringLiteral("mascotFeelings"),
                     QStringLiteral(R"({"hurt":1,"warmth":0.5,"at":%1,"lastTap":%1,"steps":%2})")
                         .arg(ReferenceDate::seconds(t0), 0, 'f', 3).arg(QLatin1String(steps)).toUtf8());
        MascotFeelings feelings(clock, defaults, memory);
        EXPECT_GE(feelings.decayed(t0).steps, 0) << steps;
        EXPECT_LE(feelings.decayed(t0).steps, MascotFeelings::mostSteps) << steps;
        const auto quick = feelings.tapped(at(1));
        ASSERT_TRUE(quick && std::holds_alternative<Step>(*quick)) << steps;
        EXPECT_LE(std::get<Step>(*quick).counted, MascotFeelings::mostSteps) << steps;
        EXPECT_TRUE(feelings.tapped(at(7)).has_value()) << steps;  // counts on from the bound
    }
}

TEST_F(FeelingsTest, ARecordWithoutStepsGivesTheDefaults)
{
    defaults.set(QStringLiteral("mascotFeelings"), QByteArray(R"({"hurt":0.9,"warmth":0.9,"at":1})"));
    MascotFeelings feelings(clock, defaults, memory);
    EXPECT_EQ(feelings.decayed(t0).hurt, 0);
    EXPECT_EQ(feelings.decayed(t0).warmth, 0.5);
    EXPECT_FALSE(feelings.tapped(t0));  // not hurt: a little warmth, then written
    EXPECT_NEAR(stored()[QStringLiteral("warmth")].toDouble(), 0.51, 1e-12);
    // A restart reads back equal.
    EXPECT_EQ(MascotFeelings(clock, defaults, memory).decayed(t0), feelings.decayed(t0));
}

} // namespace

// Recorded hinge readings turned into lid moments.
#include "watchers/LidMotion.h"

#include <gtest/gtest.h>

namespace {

using Kind = LidMotion::Kind;
using Zone = LidMotion::Zone;
using Moment = LidMotion::Moment;

const QDateTime lidStart(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// Feeds readings one second apart from `at`, returning every moment with the second it came at.
struct Feed {
    LidMotion motion;
    QDateTime at = lidStart;
    std::optional<int> usual;
    QList<Moment> moments;

    std::optional<Moment> one(int angle, double afterSeconds = 1)
    {
        at = at.addMSecs(qint64(afterSeconds * 1000));
        auto m = motion.read(angle, at, usual);
        if (m)
            moments.append(*m);
        return m;
    }
    // Settles at an angle: three readings a second apart.
    void settle(int angle)
    {
        one(angle);
        one(angle);
        one(angle);
    }
    // Rests where it is for `seconds`, a reading every 2 s.
    void rest(double seconds)
    {
        for (double s = 0; s < seconds; s += 2)
            one(*motion.angle, 2);
    }
};

} // namespace

TEST(LidMotionZones, EachZoneIsLeftALittlePastWhereItIsEntered)
{
    struct Row {
        int angle;
        std::optional<Zone> was;
        std::optional<int> usual;
        Zone zone;
    };
    const Row rows[] = {
        {34, std::nullopt, {}, Zone::nearlyShut}, {35, std::nullopt, {}, Zone::open},
        {41, Zone::nearlyShut, {}, Zone::nearlyShut}, {42, Zone::nearlyShut, {}, Zone::open},
        {84, Zone::upright, {}, Zone::upright},    {84, Zone::open, {}, Zone::open},
        {86, Zone::open, {}, Zone::upright},       {99, Zone::upright, {}, Zone::open},
        {140, Zone::open, {}, Zone::reclined},     {135, Zone::reclined, {}, Zone::reclined},
        {134, Zone::reclined, {}, Zone::open},     {140, Zone::open, 135, Zone::open},
        {145, Zone::open, 135, Zone::reclined},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LidMotion::zoneOf(row.angle, row.was, row.usual), row.zone) << row.angle;
}

TEST(LidMotionRead, TheFirstReadingOnlyMovesTheSecondSettlesTheThirdLingers)
{
    Feed f;
    EXPECT_FALSE(f.one(120));
    EXPECT_TRUE(f.motion.moving);
    EXPECT_FALSE(f.motion.rest);
    EXPECT_FALSE(f.one(121));
    EXPECT_EQ(f.motion.rest, 121);
    EXPECT_EQ(f.motion.zone, Zone::open);
    EXPECT_FALSE(f.one(122));
    EXPECT_EQ(f.motion.rest, 121);
    EXPECT_DOUBLE_EQ(f.motion.restSeconds, 1);
    // A reading after a gap of more than 5 s starts afresh.
    EXPECT_FALSE(f.one(60, 6));
    EXPECT_TRUE(f.motion.moving);
    EXPECT_EQ(f.motion.rest, 121);
}

TEST(LidMotionRead, SettlesGiveTheirMomentsAsTheUsualAngleSays)
{
    struct Row {
        int from;
        int to;
        std::optional<int> usual;
        std::optional<Moment> moment;
    };
    const Row rows[] = {
        {120, 140, {}, Moment{.kind = Kind::reclined, .angle = 140, .from = 120}},
        {120, 140, 135, std::nullopt},
        {110, 80, {}, Moment{.kind = Kind::lowered, .from = 110, .to = 80}},
        {80, 110, {}, Moment{.kind = Kind::raised, .from = 80, .to = 110}},
        {120, 87, {}, Moment{.kind = Kind::upright, .angle = 87, .from = 120}},
        {120, 87, 90, Moment{.kind = Kind::lowered, .from = 120, .to = 87}},
        {100, 20, {}, Moment{.kind = Kind::squeezed, .angle = 20, .from = 100}},
    };
    for (const Row& row : rows) {
        Feed f;
        f.usual = row.usual;
        f.settle(row.from);
        f.moments.clear();
        f.one(row.to);
        f.one(row.to);
        if (row.moment)
            EXPECT_EQ(f.moments, QList<Moment>{*row.moment}) << row.from << " to " << row.to;
        else
            EXPECT_TRUE(f.moments.isEmpty()) << row.from << " to " << row.to;
    }
}

TEST(LidMotionRead, SqueezedThenOpenedAndADeeperDipWithoutAMoment)
{
    Feed f;
    f.settle(100);
    f.one(60);
    f.settle(20);
    ASSERT_EQ(f.moments.size(), 1);
    EXPECT_EQ(f.moments[0], (Moment{.kind = Kind::squeezed, .angle = 20, .from = 100}));
    const QDateTime dipAt = f.motion.dip->since;
    f.settle(12);
    EXPECT_EQ(f.moments.size(), 1);
    EXPECT_EQ(f.motion.dip->angle, 12);
    f.rest(60);
    f.settle(110);
    ASSERT_EQ(f.moments.size(), 2);
    const Moment opened = f.moments[1];
    EXPECT_EQ(opened.kind, Kind::opened);
    EXPECT_EQ(opened.from, 12);
    EXPECT_EQ(opened.to, 110);
    EXPECT_FALSE(opened.slept);
    EXPECT_DOUBLE_EQ(opened.after, double(dipAt.msecsTo(f.at.addSecs(-1))) / 1000);
    EXPECT_FALSE(f.motion.dip);
}

TEST(LidMotionRead, HeldAtSeventyOnceAfterTwentyMinutes)
{
    Feed f;
    f.settle(70);
    f.rest(1190);
    EXPECT_TRUE(f.moments.isEmpty());
    f.rest(20);
    ASSERT_EQ(f.moments.size(), 1);
    EXPECT_EQ(f.moments[0], (Moment{.kind = Kind::held, .angle = 70, .minutes = 20}));
    f.rest(1300);
    EXPECT_EQ(f.moments.size(), 1);

    Feed usual120;
    usual120.settle(120);
    usual120.rest(1300);
    EXPECT_TRUE(usual120.moments.isEmpty());
}

TEST(LidMotionRead, HeldCountsFromTheUsualAngle)
{
    for (const int angle : {95, 96, 124, 125}) {
        Feed f;
        f.usual = 110;
        f.settle(angle);
        f.rest(1210);
        EXPECT_EQ(f.moments.size(), (angle == 95 || angle == 125) ? 1 : 0) << angle;
    }
}

TEST(LidMotionRead, SlouchedOncePerStayInTheReclinedZone)
{
    Feed f;
    f.settle(120);
    f.settle(150);
    f.moments.clear();
    f.rest(1510);
    ASSERT_EQ(f.moments.size(), 1);
    EXPECT_EQ(f.moments[0].kind, Kind::slouched);
    EXPECT_EQ(f.moments[0].minutes, 25);
    f.rest(1600);
    EXPECT_EQ(f.moments.size(), 1);
}

TEST(LidMotionRead, FourAlternatingSwingsAreFiddledAndThreeAreNot)
{
    Feed three;
    three.settle(100);
    for (const int a : {110, 100, 110})
        three.one(a);
    EXPECT_TRUE(three.moments.isEmpty());

    Feed f;
    f.settle(100);
    for (const int a : {110, 100, 110, 100})
        f.one(a);
    ASSERT_EQ(f.moments.size(), 1);
    EXPECT_EQ(f.moments[0], (Moment{.kind = Kind::fiddled, .swings = 4, .seconds = 3}));
    EXPECT_TRUE(f.motion.swings.isEmpty());
    EXPECT_TRUE(f.motion.turns.isEmpty());
    // A settle soon after says nothing of raising.
    f.settle(130);
    EXPECT_EQ(f.moments.size(), 1);
}

TEST(LidMotionClosing, ASleepOfMoreThanHalfAnHourIsNoReopening)
{
    for (const double slept : {2000.0, 1700.0}) {
        Feed f;
        f.settle(110);
        f.motion.closing(10, f.at);
        f.moments.clear();
        f.one(110, slept);
        f.one(110);
        if (slept > 1800) {
            EXPECT_TRUE(f.moments.isEmpty());
        } else {
            ASSERT_EQ(f.moments.size(), 1);
            EXPECT_EQ(f.moments[0], (Moment{.kind = Kind::opened, .from = 10, .to = 110, .after = 1701, .slept = true}));
        }
        EXPECT_FALSE(f.motion.dip);
    }
}

TEST(LidMotionClosing, ClosingAtFortyChangesNothing)
{
    Feed f;
    f.settle(110);
    const LidMotion before = f.motion;
    f.motion.closing(40, f.at);
    f.motion.closing(std::nullopt, f.at);
    EXPECT_EQ(f.motion.rest, before.rest);
    EXPECT_EQ(f.motion.zone, before.zone);
    EXPECT_FALSE(f.motion.dip);
}

TEST(LidMotionRead, ADipIsForgottenAfterFiveMinutesOpen)
{
    Feed quick;
    quick.settle(100);
    quick.one(60);
    quick.settle(20);
    quick.settle(50);
    quick.rest(200);
    quick.settle(110);
    ASSERT_EQ(quick.moments.size(), 3);
    EXPECT_EQ(quick.moments[1], (Moment{.kind = Kind::raised, .from = 20, .to = 50}));
    EXPECT_EQ(quick.moments[2].kind, Kind::opened);
    EXPECT_EQ(quick.moments[2].from, 20);

    Feed slow;
    slow.settle(100);
    slow.one(60);
    slow.settle(20);
    slow.settle(50);
    slow.rest(302);
    EXPECT_FALSE(slow.motion.dip);
    slow.settle(110);
    ASSERT_EQ(slow.moments.size(), 3);
    EXPECT_EQ(slow.moments[2], (Moment{.kind = Kind::raised, .from = 50, .to = 110}));
}

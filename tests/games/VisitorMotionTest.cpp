// A visit's course as a function of time: its lengths, its sounds, a few Moments, where its panel
// goes on the screen and where the visitor can be caught.
#include "friends/HelloRecord.h"
#include "games/VisitorLayout.h"
#include "games/VisitorMotion.h"

#include <gtest/gtest.h>

namespace visitormotiontest {

using friendsrecords::Hello;

Hello hello(const char* move, const char* entrance = nullptr, const char* place = nullptr)
{
    Hello h;
    h.id = QStringLiteral("h1");
    h.kind = QStringLiteral("hello");
    if (move)
        h.move = QString::fromLatin1(move);
    if (entrance)
        h.entrance = QString::fromLatin1(entrance);
    if (place)
        h.place = QString::fromLatin1(place);
    return h;
}

Hello gift()
{
    Hello h = hello(nullptr);
    h.kind = QStringLiteral("gift");
    h.costume = QStringLiteral("beanie");
    return h;
}

TEST(VisitorMotion, VisitLengths)
{
    struct Case {
        Hello hello;
        bool waits;
        double height;
        double length;
    };
    const Case cases[] = {
        {hello("wink"), false, 250, 3.85},
        {hello(nullptr, "nowhere"), false, 250, 3.85},  // no move, unknown way in: a wink by the light
        {hello("smooch"), false, 250, 3.85},
        {hello("wink", "door"), true, 250, 8.05},
        {hello("roll"), false, 250, 6.35},  // a 4 s act outlasts the least stay
        {gift(), false, 250, 6.6},
        {gift(), true, 250, 9.6},
        {hello("peekIn"), false, 250, 4.5},
        {hello("backIn"), false, 250, 9.8},
        {hello("fallIn"), false, 250, 0.35 * std::sqrt(2.5) + 4.2 + 1.2 + 2.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Visitor::length(c.hello, c.waits, c.height), c.length, 1e-9) << c.hello.move.value_or("-").toStdString();

    const Visitor::Beamed door = Visitor::beamed(MascotAct::wink, Entrance::door, true);
    EXPECT_NEAR(door.moveEnd, 1.35, 1e-9);
    EXPECT_NEAR(door.standEnd, 5.4, 1e-9);
    EXPECT_NEAR(door.waveEnd, 6.7, 1e-9);
    EXPECT_EQ(Visitor::special(MascotAct::peekIn, false, 250), (Visitor::Special{0.7, 0.4, 0.78, 3.2, 0, false, 0.4}));
    EXPECT_EQ(Visitor::special(MascotAct::roll, false, 250), std::nullopt);
}

TEST(VisitorMotion, SoundsComeDueByTheWayIn)
{
    struct Case {
        Hello hello;
        bool waits;
        double pop;
        std::optional<double> tada;
        double first;
        std::optional<double> second;
    };
    const Case cases[] = {
        {hello(nullptr, "nowhere"), true, 0.25, {}, 0.4, 3.55},
        {hello("wink", "puff"), false, 0.3, {}, 0.35, {}},
        {hello("wink", "door"), true, 0.85, {}, 0.85, 4.0},
        {hello("wink", "portal"), true, 0.65, {}, 0.6, 3.75},
        {gift(), true, 1.1 / 3, 5.3, 0.95, 4.1},
        {gift(), false, 1.1 / 3, 2.3, 0.95, {}},
        {hello("backIn"), true, 1.1 / 3, {}, 5.0, 8.0},
        {hello("peekIn"), false, 0.9 * 0.7, {}, 0.7, {}},
    };
    for (const Case& c : cases) {
        const Visitor::Sounds s = Visitor::sounds(c.hello, c.waits, 250);
        EXPECT_NEAR(s.pop, c.pop, 1e-9);
        EXPECT_EQ(s.tada, c.tada);
        EXPECT_NEAR(s.firstBabble, c.first, 1e-9);
        ASSERT_EQ(s.secondBabble.has_value(), c.second.has_value());
        if (c.second) {
            EXPECT_NEAR(*s.secondBabble, *c.second, 1e-9);
        }
    }
}

// When each motion lets the visitor be caught.
TEST(VisitorMotion, CatchableWindows)
{
    struct Case {
        Hello hello;
        double t;
        bool catchable;
    };
    const Case cases[] = {
        {hello("peekIn"), 0.69, false}, {hello("peekIn"), 0.7, true},   {hello("peekIn"), 3.89, true},
        {hello("peekIn"), 3.91, false},  {hello("backIn"), 2.59, false}, {hello("backIn"), 2.6, true},
        {hello("backIn"), 8.79, true},  {hello("backIn"), 8.8, false},  {hello("wink"), 0.54, false},
        {hello("wink"), 0.55, true},    {hello("wink"), 3.04, true},    {hello("wink"), 3.05, false},
        {gift(), 1.09, false},          {gift(), 1.1, true},            {gift(), 5.61, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Visitor::momentOf(c.t, c.hello, false, 250).catchable, c.catchable)
            << c.hello.move.value_or("gift").toStdString() << " at " << c.t;
}

TEST(VisitorMotion, SpotChecks)
{
    const Visitor::Moment start = Visitor::momentOf(0, gift(), false, 250);
    EXPECT_DOUBLE_EQ(start.x, -156);
    EXPECT_DOUBLE_EQ(start.y, 0);
    EXPECT_DOUBLE_EQ(start.box, 0.0001);
    EXPECT_DOUBLE_EQ(start.bubble, 0);
    EXPECT_NEAR(Visitor::momentOf(1.1, gift(), false, 250).bubble, 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(Visitor::momentOf(1.1, gift(), false, 250).box, 1);
    const Visitor::Moment looking = Visitor::momentOf(1.1, gift(), true, 250);
    EXPECT_EQ(looking.act, MascotAct::lookAround);
    EXPECT_DOUBLE_EQ(looking.box, 0.0001);
    EXPECT_TRUE(looking.waiting);

    const Visitor::Moment falling = Visitor::momentOf(0, hello("fallIn", nullptr, "top"), false, 250);
    EXPECT_DOUBLE_EQ(falling.y, -270);
    EXPECT_FALSE(falling.catchable);
    EXPECT_FALSE(falling.moves);

    const Visitor::Moment peek = Visitor::momentOf(2, hello("peekIn", nullptr, "left"), false, 250);
    EXPECT_DOUBLE_EQ(peek.x, -76);
    EXPECT_EQ(peek.inset, 30);
    EXPECT_NEAR(Visitor::momentOf(0, hello("peekIn", nullptr, "bottom"), false, 250).y, 121.8, 1e-9);

    // Past its length every visitor is gone and silent.
    for (const Hello& h : {hello("wink"), gift(), hello("peekIn"), hello("backIn"), hello("fallIn")}) {
        const Visitor::Moment after = Visitor::momentOf(Visitor::length(h, false, 250) + 0.05, h, false, 250);
        EXPECT_DOUBLE_EQ(after.bubble, 0);
        EXPECT_FALSE(after.catchable);
        EXPECT_TRUE(after.shown == 0 || after.x <= -139.8 + 1e-9) << h.move.value_or("gift").toStdString();
    }
}

TEST(VisitorLayout, PanelsOnTheScreen)
{
    const QRectF available(0, 0, 1440, 875);
    struct Case {
        Hello hello;
        QRectF frame;
    };
    const Case cases[] = {
        {hello("wink", nullptr, "bottomRight"), QRectF(1060, 619, 380, 250)},
        {hello("wink"), QRectF(1060, 619, 380, 250)},
        {hello("wink", nullptr, "somewhere"), QRectF(1060, 619, 380, 250)},
        {hello("wink", nullptr, "top"), QRectF(530, 6, 380, 250)},
        {hello("fallIn", nullptr, "left"), QRectF(0, 6, 380, 556.5)},
        {[] { Hello h = gift(); h.move = QStringLiteral("fallIn"); h.place = QStringLiteral("left"); return h; }(),
         QRectF(0, 312.5, 380, 250)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Visitor::frame(c.hello, available), c.frame) << c.hello.place.value_or("-").toStdString();
}

TEST(VisitorLayout, CatchBoxFollowsTheVisitor)
{
    Visitor::Moment still;
    EXPECT_EQ(Visitor::catchBox(Visitor::Place::left, 250, still), QRectF(35.4, 157.2, 81.2, 92.8));
    EXPECT_EQ(Visitor::catchBox(Visitor::Place::bottomRight, 250, still), QRectF(263.4, 157.2, 81.2, 92.8));
    EXPECT_EQ(Visitor::catchBox(Visitor::Place::top, 250, still), QRectF(149.4, 157.2, 81.2, 92.8));
    Visitor::Moment moved;
    moved.x = -50;
    moved.y = -20;
    EXPECT_EQ(Visitor::catchBox(Visitor::Place::left, 250, moved), QRectF(-14.6, 137.2, 81.2, 92.8));
    EXPECT_EQ(Visitor::catchBox(Visitor::Place::right, 250, moved), QRectF(313.4, 137.2, 81.2, 92.8));
    EXPECT_EQ(Visitor::catchBox(Visitor::Place::bottom, 250, moved), QRectF(149.4, 137.2, 81.2, 92.8));

    // A preview, a free hello and a caught one never take a click.
    const Hello plain = hello("wink");
    Hello free = plain;
    free.free = true;
    EXPECT_TRUE(Visitor::clickable(plain, false, false, false, 250, 1));
    EXPECT_FALSE(Visitor::clickable(plain, true, false, false, 250, 1));
    EXPECT_FALSE(Visitor::clickable(free, false, false, false, 250, 1));
    EXPECT_FALSE(Visitor::clickable(plain, false, true, false, 250, 1));
    EXPECT_FALSE(Visitor::clickable(plain, false, false, false, 250, 0.2));
}

TEST(VisitorLayout, MiddlePlacesGrowInsteadOfSliding)
{
    Visitor::Moment m;
    m.x = -156;
    m.spin = 10;
    const Visitor::Moment middle = Visitor::oriented(m, Visitor::Side::middle);
    EXPECT_DOUBLE_EQ(middle.x, 0);
    EXPECT_NEAR(middle.scale, 1 - 156.0 / 176, 1e-12);
    const Visitor::Moment right = Visitor::oriented(m, Visitor::Side::right);
    EXPECT_DOUBLE_EQ(right.x, 156);
    EXPECT_DOUBLE_EQ(right.spin, -10);
    EXPECT_DOUBLE_EQ(right.scale, 1);
}

} // namespace visitormotiontest

#include "catalog/MascotAct.h"
#include "mascot/MascotActBus.h"

#include "MascotTestSupport.h"

#include <QThread>

#include <thread>

namespace {

using K = ActKind;
constexpr double noMoment = -1;

struct ActRow {
    const char* raw;
    const char* title;
    double length;
    double photo;
    ActKind kind;
};

// Every act in its fixed position.
const ActRow acts[] = {
    {"glance", "Glance", 1.1, noMoment, K::expression},
    {"tilt", "Tilt", 1.8, noMoment, K::expression},
    {"hop", "Hop", 0.7, 0.45, K::move},
    {"wink", "Wink", 0.5, 0.5, K::expression},
    {"curious", "Curious", 1.2, noMoment, K::expression},
    {"wiggle", "Wiggle", 0.9, 0.2, K::move},
    {"grin", "Grin", 1.5, 0.5, K::expression},
    {"lookAround", "Look around", 2.2, noMoment, K::expression},
    {"squint", "Squint", 1.3, noMoment, K::expression},
    {"yawn", "Yawn", 2.1, noMoment, K::expression},
    {"droop", "Droop", 2.4, noMoment, K::expression},
    {"nodOff", "Nod off", 3.0, noMoment, K::expression},
    {"sigh", "Sigh", 1.3, noMoment, K::expression},
    {"mumble", "Mumble", 1.4, noMoment, K::expression},
    {"bounce", "Bounce", 1.5, 0.17, K::move},
    {"doubleTake", "Double take", 1.5, 0.55, K::move},
    {"nod", "Nod", 1.2, noMoment, K::expression},
    {"headShake", "Head shake", 1.0, 0.25, K::expression},
    {"whistle", "Whistle", 2.2, 0.5, K::move},
    {"peek", "Peek up", 1.6, noMoment, K::expression},
    {"giggle", "Giggle", 1.3, 0.5, K::move},
    {"stretchUp", "Stretch", 1.9, 0.4, K::move},
    {"sneeze", "Sneeze", 1.7, 0.62, K::move},
    {"flip", "Flip", 1.0, 0.36, K::move},
    {"snort", "Snort", 0.9, noMoment, K::expression},
    {"handstand", "Handstand", 3.6, 0.5, K::move},
    {"bumper", "Bumper", 2.8, 0.3, K::move},
    {"sneakIn", "Peek in", 5.2, noMoment, K::move},
    {"flop", "Fall over", 3.4, 0.5, K::move},
    {"walkUp", "Walk up", 4.4, 0.5, K::move},
    {"pace", "Pace", 9.5, noMoment, K::move},
    {"hopAway", "Hop away", 7.0, 0.1, K::move},
    {"fromAfar", "From afar", 6.0, noMoment, K::move},
    {"booty", "Butt wiggle", 6.5, 0.36, K::move},
    {"sideHops", "Side hops", 4.4, 0.06, K::move},
    {"smooch", "Caught smooching", 8.0, noMoment, K::move},
    {"twirl", "Twirl", 2.6, noMoment, K::move},
    {"peekaboo", "Peekaboo", 3.4, 0.66, K::move},
    {"meditate", "Meditate", 5.0, 0.5, K::move},
    {"roll", "Roll", 4.0, 0.2, K::move},
    {"drumroll", "Drumroll", 2.6, 0.1, K::move},
    {"sulk", "Sulk", 14.0, noMoment, K::expression},
    {"mmph", "Mmph", 2.8, noMoment, K::expression},
    {"shade", "Shade eyes", 2.0, noMoment, K::expression},
    {"peer", "Peer", 2.2, noMoment, K::expression},
    {"jelly", "Jelly wobble", 1.6, 0.15, K::move},
    {"freeze", "Statue", 2.8, 0.4, K::move},
    {"curtsy", "Curtsy", 1.8, 0.45, K::move},
    {"pogo", "Pogo", 2.4, 0.25, K::move},
    {"boing", "Boing", 2.0, 0.42, K::move},
    {"headbang", "Headbang", 2.2, 0.31, K::move},
    {"skate", "Ice skating", 3.0, 0.25, K::move},
    {"moonwalk", "Moonwalk", 3.6, 0.3, K::move},
    {"limbo", "Limbo", 3.4, 0.45, K::move},
    {"cartwheel", "Cartwheels", 2.8, 0.12, K::move},
    {"vanish", "Vanishing trick", 2.8, 0.08, K::move},
    {"zoomies", "Zoomies", 2.6, 0.88, K::move},
    {"headspin", "Headspin", 3.6, 0.45, K::move},
    {"dropIn", "Drop in", 2.4, 0.86, K::arrival},
    {"popUp", "Pop up", 2.4, 0.6, K::arrival},
    {"skidIn", "Skid in", 2.6, 0.76, K::arrival},
    {"rollIn", "Roll in", 2.6, 0.62, K::arrival},
    {"cannonball", "Cannonball", 2.8, 0.7, K::arrival},
    {"peekIn", "Head round the edge", 6.0, 0.6, K::arrival},
    {"backIn", "Bottom first", 7.0, 0.72, K::arrival},
    {"fallIn", "Fall from the top", 6.0, 0.45, K::arrival},
};

class Acts : public mascottest::InterfaceTexts {};

TEST_F(Acts, TheTableInOrder)
{
    ASSERT_EQ(std::size(acts), size_t(Mascot::actCount));
    for (size_t i = 0; i < std::size(acts); ++i) {
        const MascotAct act = Mascot::allActs()[i];
        SCOPED_TRACE(acts[i].raw);
        EXPECT_EQ(Mascot::rawValue(act), QLatin1String(acts[i].raw));
        EXPECT_EQ(Mascot::actFromRaw(QLatin1String(acts[i].raw)), act);
        EXPECT_EQ(Mascot::englishTitle(act), QLatin1String(acts[i].title));
        EXPECT_EQ(Mascot::title(act, Language::english, translations, words), QLatin1String(acts[i].title));
        EXPECT_EQ(Mascot::length(act), acts[i].length);
        EXPECT_EQ(Mascot::photoMoment(act), acts[i].photo < 0 ? std::nullopt : std::optional(acts[i].photo));
        EXPECT_EQ(Mascot::kind(act), acts[i].kind);
    }
}

TEST_F(Acts, FixedFactsOfTheTable)
{
    using Mascot::allActs;
    EXPECT_EQ(allActs().front(), MascotAct::glance);
    EXPECT_EQ(allActs().back(), MascotAct::fallIn);
    EXPECT_EQ(Mascot::actFromRaw(QStringLiteral("Glance")), std::nullopt);
    EXPECT_EQ(Mascot::actFromRaw(QStringLiteral("move.glance")), std::nullopt);
    EXPECT_EQ(Mascot::length(MascotAct::sulk), 14.0);
    EXPECT_EQ(Mascot::length(MascotAct::pace), 9.5);
    EXPECT_EQ(Mascot::length(MascotAct::wink), 0.5);
    EXPECT_EQ(Mascot::photoMoment(MascotAct::zoomies), 0.88);
    EXPECT_EQ(Mascot::photoMoment(MascotAct::sideHops), 0.06);
    for (const MascotAct act : {MascotAct::smooch, MascotAct::pace, MascotAct::sulk, MascotAct::glance})
        EXPECT_EQ(Mascot::photoMoment(act), std::nullopt) << Mascot::rawValue(act).toStdString();
    for (const auto& [act, title] : {std::pair{MascotAct::booty, "Butt wiggle"}, {MascotAct::sneakIn, "Peek in"},
                                     {MascotAct::peek, "Peek up"}, {MascotAct::freeze, "Statue"}})
        EXPECT_EQ(Mascot::title(act, Language::english, translations, words), QLatin1String(title));

    // The longest and the shortest; 46 moves, the last eight of them arrivals; 20 expressions.
    int moves = 0, expressions = 0;
    double longest = 0, shortest = 100;
    for (const MascotAct act : allActs()) {
        Mascot::isMove(act) ? ++moves : ++expressions;
        longest = std::max(longest, Mascot::length(act));
        shortest = std::min(shortest, Mascot::length(act));
        EXPECT_EQ(Mascot::kind(act) == ActKind::arrival, int(act) >= Mascot::actCount - 8);
    }
    EXPECT_EQ(moves, 46);
    EXPECT_EQ(expressions, 20);
    EXPECT_EQ(longest, Mascot::length(MascotAct::sulk));
    EXPECT_EQ(shortest, Mascot::length(MascotAct::wink));
}

TEST_F(Acts, TitlesAreTranslatedInTheGivenLanguage)
{
    write("de.json", R"({"Butt wiggle": "Po-Wackeln"})");
    write("tr.json", R"({"Statue": "HEYKEL GİBİ"})");
    EXPECT_EQ(Mascot::title(MascotAct::booty, Language::german, translations, words), QStringLiteral("Po-Wackeln"));
    EXPECT_EQ(Mascot::title(MascotAct::hop, Language::german, translations, words), QStringLiteral("Hop"));
    EXPECT_EQ(Mascot::title(MascotAct::freeze, Language::turkish, translations, words), QStringLiteral("HEYKEL gibi"));
}

TEST(ActRequests, CarryTheRawValueNowAndAGlowOnlyWhenGiven)
{
    MascotActBus bus;
    struct Request {
        QString act;
        bool now;
        std::optional<QColor> glow;
    };
    QList<Request> heard;
    QObject::connect(&bus, &MascotActBus::requested,
                     [&](const QString& act, bool now, std::optional<QColor> glow) { heard.append({act, now, glow}); });
    Mascot::play(MascotAct::moonwalk, bus, std::nullopt, false);
    Mascot::play(MascotAct::hop, bus, QColor(Qt::magenta), true);
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].act, QStringLiteral("moonwalk"));
    EXPECT_FALSE(heard[0].now);
    EXPECT_EQ(heard[0].glow, std::nullopt);
    EXPECT_EQ(heard[1].act, QStringLiteral("hop"));
    EXPECT_TRUE(heard[1].now);
    EXPECT_EQ(heard[1].glow, QColor(Qt::magenta));
}

TEST(ActRequests, ArriveOnTheCallersThread)
{
    MascotActBus bus;
    std::optional<Qt::HANDLE> heard;
    QObject::connect(&bus, &MascotActBus::requested, [&] { heard = QThread::currentThreadId(); });
    Qt::HANDLE caller = nullptr;
    std::thread other([&] {
        caller = QThread::currentThreadId();
        Mascot::play(MascotAct::wink, bus, std::nullopt, true);
    });
    other.join();
    EXPECT_EQ(heard, caller);
}

} // namespace

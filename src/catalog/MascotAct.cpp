#include "catalog/MascotAct.h"

#include "text/Language.h"
#include "text/Phrase.h"
#include "text/Rendering.h"

namespace Mascot {
namespace {

constexpr double noMoment = -1;

struct Row {
    const char* raw;
    const char* title;
    double length;
    double photo;
    ActKind kind;
};

constexpr std::array<Row, actCount> rows{{
    {"glance", "Glance", 1.1, noMoment, ActKind::expression},
    {"tilt", "Tilt", 1.8, noMoment, ActKind::expression},
    {"hop", "Hop", 0.7, 0.45, ActKind::move},
    {"wink", "Wink", 0.5, 0.5, ActKind::expression},
    {"curious", "Curious", 1.2, noMoment, ActKind::expression},
    {"wiggle", "Wiggle", 0.9, 0.2, ActKind::move},
    {"grin", "Grin", 1.5, 0.5, ActKind::expression},
    {"lookAround", "Look around", 2.2, noMoment, ActKind::expression},
    {"squint", "Squint", 1.3, noMoment, ActKind::expression},
    {"yawn", "Yawn", 2.1, noMoment, ActKind::expression},
    {"droop", "Droop", 2.4, noMoment, ActKind::expression},
    {"nodOff", "Nod off", 3.0, noMoment, ActKind::expression},
    {"sigh", "Sigh", 1.3, noMoment, ActKind::expression},
    {"mumble", "Mumble", 1.4, noMoment, ActKind::expression},
    {"bounce", "Bounce", 1.5, 0.17, ActKind::move},
    {"doubleTake", "Double take", 1.5, 0.55, ActKind::move},
    {"nod", "Nod", 1.2, noMoment, ActKind::expression},
    {"headShake", "Head shake", 1.0, 0.25, ActKind::expression},
    {"whistle", "Whistle", 2.2, 0.5, ActKind::move},
    {"peek", "Peek up", 1.6, noMoment, ActKind::expression},
    {"giggle", "Giggle", 1.3, 0.5, ActKind::move},
    {"stretchUp", "Stretch", 1.9, 0.4, ActKind::move},
    {"sneeze", "Sneeze", 1.7, 0.62, ActKind::move},
    {"flip", "Flip", 1.0, 0.36, ActKind::move},
    {"snort", "Snort", 0.9, noMoment, ActKind::expression},
    {"handstand", "Handstand", 3.6, 0.5, ActKind::move},
    {"bumper", "Bumper", 2.8, 0.3, ActKind::move},
    {"sneakIn", "Peek in", 5.2, noMoment, ActKind::move},
    {"flop", "Fall over", 3.4, 0.5, ActKind::move},
    {"walkUp", "Walk up", 4.4, 0.5, ActKind::move},
    {"pace", "Pace", 9.5, noMoment, ActKind::move},
    {"hopAway", "Hop away", 7.0, 0.1, ActKind::move},
    {"fromAfar", "From afar", 6.0, noMoment, ActKind::move},
    {"booty", "Butt wiggle", 6.5, 0.36, ActKind::move},
    {"sideHops", "Side hops", 4.4, 0.06, ActKind::move},
    {"smooch", "Caught smooching", 8.0, noMoment, ActKind::move},
    {"twirl", "Twirl", 2.6, noMoment, ActKind::move},
    {"peekaboo", "Peekaboo", 3.4, 0.66, ActKind::move},
    {"meditate", "Meditate", 5.0, 0.5, ActKind::move},
    {"roll", "Roll", 4.0, 0.2, ActKind::move},
    {"drumroll", "Drumroll", 2.6, 0.1, ActKind::move},
    {"sulk", "Sulk", 14.0, noMoment, ActKind::expression},
    {"mmph", "Mmph", 2.8, noMoment, ActKind::expression},
    {"shade", "Shade eyes", 2.0, noMoment, ActKind::expression},
    {"peer", "Peer", 2.2, noMoment, ActKind::expression},
    {"jelly", "Jelly wobble", 1.6, 0.15, ActKind::move},
    {"freeze", "Statue", 2.8, 0.4, ActKind::move},
    {"curtsy", "Curtsy", 1.8, 0.45, ActKind::move},
    {"pogo", "Pogo", 2.4, 0.25, ActKind::move},
    {"boing", "Boing", 2.0, 0.42, ActKind::move},
    {"headbang", "Headbang", 2.2, 0.31, ActKind::move},
    {"skate", "Ice skating", 3.0, 0.25, ActKind::move},
    {"moonwalk", "Moonwalk", 3.6, 0.3, ActKind::move},
    {"limbo", "Limbo", 3.4, 0.45, ActKind::move},
    {"cartwheel", "Cartwheels", 2.8, 0.12, ActKind::move},
    {"vanish", "Vanishing trick", 2.8, 0.08, ActKind::move},
    {"zoomies", "Zoomies", 2.6, 0.88, ActKind::move},
    {"headspin", "Headspin", 3.6, 0.45, ActKind::move},
    {"dropIn", "Drop in", 2.4, 0.86, ActKind::arrival},
    {"popUp", "Pop up", 2.4, 0.6, ActKind::arrival},
    {"skidIn", "Skid in", 2.6, 0.76, ActKind::arrival},
    {"rollIn", "Roll in", 2.6, 0.62, ActKind::arrival},
    {"cannonball", "Cannonball", 2.8, 0.7, ActKind::arrival},
    {"peekIn", "Head round the edge", 6.0, 0.6, ActKind::arrival},
    {"backIn", "Bottom first", 7.0, 0.72, ActKind::arrival},
    {"fallIn", "Fall from the top", 6.0, 0.45, ActKind::arrival},
}};

const Row& row(MascotAct act)
{
    return rows[size_t(act)];
}

} // namespace

const std::array<MascotAct, actCount>& allActs()
{
    static const auto all = [] {
        std::array<MascotAct, actCount> cases{};
        for (int i = 0; i < actCount; ++i)
            cases[size_t(i)] = MascotAct(i);
        return cases;
    }();
    return all;
}

QString rawValue(MascotAct act)
{
    return QString::fromLatin1(row(act).raw);
}

std::optional<MascotAct> actFromRaw(const QString& raw)
{
    for (int i = 0; i < actCount; ++i)
        if (raw == QLatin1String(rows[size_t(i)].raw))
            return MascotAct(i);
    return std::nullopt;
}

double length(MascotAct act)
{
    return row(act).length;
}

std::optional<double> photoMoment(MascotAct act)
{
    if (row(act).photo < 0)
        return std::nullopt;
    return row(act).photo;
}

ActKind kind(MascotAct act)
{
    return row(act).kind;
}

bool isMove(MascotAct act)
{
    return row(act).kind != ActKind::expression;
}

QString englishTitle(MascotAct act)
{
    return QString::fromUtf8(row(act).title);
}

QString title(MascotAct act, Language language, Translations& translations, Words& words)
{
    return translated(Phrase::literal(englishTitle(act)), language, translations, words);
}

} // namespace Mascot

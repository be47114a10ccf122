// What a live mascot does next: the weighted pools of acts for each state, the share of the user's
// own moves, the bias against repeats and toward acts never seen, and the weighted draw.
#include "economy/Inventory.h"
#include "mascot/MascotBrain.h"
#include "mascot/SeenActs.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"

#include <algorithm>
#include <initializer_list>

using Mood = MascotState::Mood;
using A = MascotAct;

namespace {

using Pool = std::initializer_list<MascotBrain::Option>;

const Pool calmFresh{
    {A::glance, 3}, {A::tilt, 2}, {A::hop, 1}, {A::wink, 1}, {A::curious, 1}, {A::wiggle, 1}, {A::grin, 1},
    {A::lookAround, 1}, {A::doubleTake, 1}, {A::nod, 0.8}, {A::whistle, 0.8}, {A::peek, 0.7}, {A::giggle, 0.6},
    {A::headShake, 0.4}, {A::stretchUp, 0.5}, {A::walkUp, 0.5}, {A::sideHops, 0.45}, {A::pace, 0.35},
    {A::hopAway, 0.3}, {A::twirl, 0.3}, {A::peekaboo, 0.3}, {A::booty, 0.25}, {A::sneeze, 0.25}, {A::roll, 0.2},
    {A::flip, 0.2}, {A::handstand, 0.15}, {A::bumper, 0.2}, {A::jelly, 0.6}, {A::freeze, 0.45}, {A::curtsy, 0.5},
    {A::pogo, 0.35}, {A::boing, 0.3}, {A::headbang, 0.2}, {A::skate, 0.35}, {A::moonwalk, 0.15}, {A::limbo, 0.15},
    {A::cartwheel, 0.18}, {A::vanish, 0.15}, {A::zoomies, 0.15}, {A::headspin, 0.1}};
const Pool calmWearing{{A::glance, 2}, {A::tilt, 1}, {A::yawn, 1.5}, {A::sigh, 0.6}, {A::stretchUp, 1},
                       {A::peek, 0.5}, {A::nod, 0.4}, {A::pace, 0.3}, {A::meditate, 0.4}};
const Pool typingFresh{{A::squint, 2}, {A::nod, 1.5}, {A::drumroll, 1.2}, {A::glance, 1}, {A::tilt, 1},
                       {A::wink, 0.5}, {A::whistle, 0.5}, {A::doubleTake, 0.5}, {A::headbang, 0.8}, {A::jelly, 0.3}};
const Pool typingWearing{{A::squint, 2}, {A::yawn, 1}, {A::glance, 1}, {A::stretchUp, 0.7}, {A::sigh, 0.4},
                         {A::drumroll, 0.4}};
const Pool tired{{A::yawn, 2}, {A::droop, 2}, {A::tilt, 1}, {A::glance, 1}, {A::sigh, 1}, {A::stretchUp, 1},
                 {A::meditate, 0.7}, {A::flop, 0.6}};
const Pool exhausted{{A::nodOff, 3}, {A::yawn, 2}, {A::sigh, 1}, {A::droop, 0.5}, {A::flop, 1}, {A::meditate, 0.4}};
const Pool fried{{A::nodOff, 2}, {A::yawn, 2}, {A::sigh, 1}, {A::droop, 1}, {A::flop, 1.2}};
const Pool sleeping{{A::mumble, 1}, {A::tilt, 1}, {A::snort, 0.5}};
const Pool celebrating{
    {A::bounce, 3}, {A::grin, 1}, {A::hop, 1}, {A::wiggle, 1}, {A::flip, 1}, {A::giggle, 1}, {A::twirl, 1},
    {A::sideHops, 1}, {A::walkUp, 0.6}, {A::booty, 0.5}, {A::roll, 0.5}, {A::handstand, 0.4}, {A::bumper, 0.4},
    {A::pogo, 0.8}, {A::boing, 0.6}, {A::headbang, 0.7}, {A::moonwalk, 0.4}, {A::cartwheel, 0.5},
    {A::headspin, 0.3}, {A::zoomies, 0.4}, {A::skate, 0.4}, {A::curtsy, 0.5}};
const Pool muted{{A::glance, 2}, {A::tilt, 1}, {A::sigh, 1}};
const Pool mutedAndSulking{{A::sulk, 3}, {A::sigh, 1}, {A::glance, 1}};
const Pool hurt{{A::sigh, 1.5}, {A::glance, 2}, {A::lookAround, 1}, {A::headShake, 0.6}, {A::tilt, 0.8}};
const Pool lateNight{{A::yawn, 1.5}, {A::nodOff, 0.8}};
const Pool warm{{A::grin, 1}, {A::giggle, 0.8}, {A::bounce, 0.6}, {A::wink, 0.6}};
const Pool glare{{A::shade, 2.5}};
const Pool dim{{A::peer, 2}};
const Pool entrances{{A::sneakIn, 3}, {A::fromAfar, 2}};
const Pool entranceWhenCalm{{A::smooch, 1.2}};

constexpr std::array everyday{A::glance, A::tilt, A::lookAround, A::peek, A::nod, A::headShake, A::curious};

constexpr std::array builtIn{A::glance, A::tilt,  A::wink,  A::curious,   A::grin, A::lookAround, A::squint,
                             A::yawn,   A::droop, A::nodOff, A::sigh,     A::mumble, A::nod,     A::headShake,
                             A::peek,   A::snort, A::sulk,  A::mmph,      A::shade, A::peer};

constexpr std::array showOff{A::bounce,   A::stretchUp, A::flip,    A::handstand, A::bumper, A::flop,
                             A::walkUp,   A::pace,      A::hopAway, A::booty,     A::sideHops, A::twirl,
                             A::peekaboo, A::meditate,  A::roll,    A::pogo,      A::boing,  A::headbang,
                             A::skate,    A::moonwalk,  A::limbo,   A::cartwheel, A::vanish, A::zoomies,
                             A::headspin, A::cannonball, A::peekIn, A::backIn,    A::fallIn};

template <size_t N>
bool among(const std::array<MascotAct, N>& acts, MascotAct act)
{
    return std::find(acts.begin(), acts.end(), act) != acts.end();
}

double total(const MascotBrain::Options& options)
{
    double sum = 0;
    for (const auto& option : options)
        sum += option.weight;
    return sum;
}

void append(MascotBrain::Options& options, Pool pool)
{
    options.insert(options.end(), pool.begin(), pool.end());
}

QString moveId(MascotAct act)
{
    return QStringLiteral("move.") + Mascot::rawValue(act);
}

} // namespace

bool MascotBrain::isBuiltIn(MascotAct act)
{
    return among(builtIn, act);
}

bool MascotBrain::isEntrance(MascotAct act)
{
    return act == A::sneakIn || act == A::fromAfar || act == A::smooch;
}

bool MascotBrain::isShowOff(MascotAct act)
{
    return among(showOff, act);
}

bool MascotBrain::isUsable(MascotAct act, const Inventory& inventory)
{
    return isBuiltIn(act) || inventory.owns(moveId(act));
}

MascotBrain::Options MascotBrain::mixed(Options pool, double share)
{
    const double e = total(pool) * share / (1 - share) / double(everyday.size());
    for (const MascotAct act : everyday)
        pool.push_back({act, e});
    return pool;
}

MascotBrain::Options MascotBrain::usualOptions(const MascotState& state)
{
    const double f = state.fatigue;
    switch (state.mood) {
    case Mood::calm: return f < 0.5 ? Options(calmFresh) : mixed(calmWearing, 0.3);
    case Mood::typing: return f < 0.5 ? Options(typingFresh) : mixed(typingWearing, 0.25);
    case Mood::tired: return mixed(tired, 0.25);
    case Mood::exhausted: return f < 1.5 ? mixed(exhausted, 0.2) : mixed(fried, 0.15);
    case Mood::sleeping: return sleeping;
    case Mood::celebrating: return celebrating;
    }
    return calmFresh;
}

MascotBrain::Options MascotBrain::options(const MascotState& state)
{
    if (state.mood == Mood::sleeping || state.mood == Mood::celebrating)
        return usualOptions(state);
    if (state.muted)
        return state.sulking > 0 ? Options(mutedAndSulking) : Options(muted);
    if (state.sulking >= 1)
        return {{A::sulk, double(state.sulking + 2)}, {A::sigh, 1}, {A::headShake, 0.6}};
    if (state.hurt > 0.3)
        return hurt;
    Options list = usualOptions(state);
    const bool awake = state.mood == Mood::calm || state.mood == Mood::typing;
    if (awake && state.lateNight)
        append(list, lateNight);
    if (awake && state.warmth > 0.75)
        append(list, warm);
    if (state.glare)
        append(list, glare);
    else if (state.dim)
        append(list, dim);
    return list;
}

MascotBrain::Options MascotBrain::withCollection(Options options, const MascotState& state, bool showing,
                                                 const Inventory& inventory)
{
    if (state.muted || state.sulking != 0 || state.hurt > 0.3 || state.mood == Mood::sleeping)
        return options;
    std::vector<MascotAct> owned;
    for (const MascotAct act : Mascot::allActs())
        if (!isBuiltIn(act) && !isEntrance(act) && inventory.owns(moveId(act)))
            owned.push_back(act);
    if (owned.empty())
        return options;
    double share = 0.55;
    if (showing)
        share = 0.75;
    else if (state.mood == Mood::tired)
        share = 0.45;
    else if (state.mood == Mood::exhausted)
        share = state.fatigue >= 1.5 ? 0.3 : 0.4;
    const double sum = total(options);
    const double moves = sum > 0 ? sum * share / (1 - share) : 1.0;
    for (const MascotAct act : owned)
        options.push_back({act, moves / double(owned.size())});
    return options;
}

MascotBrain::Options MascotBrain::freshened(Options options, std::span<const MascotAct> recent, const SeenActs& seen)
{
    static constexpr std::array<double, 4> byRecency{0.0, 0.2, 0.45, 0.7};
    Options reweighted = options;
    bool anyLeft = false;
    for (Option& option : reweighted) {
        double m = 1.0;
        const auto at = std::find(recent.begin(), recent.end(), option.act);
        if (at != recent.end()) {
            const auto i = size_t(at - recent.begin());
            m = i < byRecency.size() ? byRecency[i] : 1.0;
        }
        const double n = seen.contains(option.act) ? 1 : 2;  // never seen: twice as likely
        option.weight *= m * n;
        anyLeft = anyLeft || option.weight > 0;
    }
    // Zeroing every act would leave nothing to do: then the repeats are allowed.
    return anyLeft ? reweighted : options;
}

std::optional<MascotAct> MascotBrain::pick(const Options& options, platform::Random& random)
{
    if (options.empty())
        return std::nullopt;
    double r = random.unit() * total(options);
    for (const Option& option : options) {
        if (r < option.weight)
            return option.act;
        r -= option.weight;
    }
    return options.back().act;  // rounding walked past the end
}

void MascotBrain::requestEntrance(const MascotState& state)
{
    if (const auto chosen = pick(entranceOptions(state), m_random)) {
        m_requested = chosen;
        m_showsOffNext = isEntrance(*chosen);
    }
}

MascotBrain::Options MascotBrain::entranceOptions(const MascotState& state) const
{
    if (state.muted || state.sulking != 0)
        return {};
    Options list;
    const auto keepOwned = [&](Pool pool) {
        for (const Option& option : pool)
            if (m_inventory.owns(moveId(option.act)))
                list.push_back(option);
    };
    keepOwned(entrances);
    if ((state.mood == Mood::calm || state.mood == Mood::typing) && !state.lateNight)
        keepOwned(entranceWhenCalm);
    const bool anyEntrance = !list.empty();
    Options moves;
    for (const Option& option : options(state))
        if (!isEntrance(option.act) && isUsable(option.act, m_inventory))
            moves.push_back(option);
    // The moves, normalised to a total of 1, and of 5 beside owned entrances: as much as those together.
    const double sum = total(moves);
    const double factor = (sum > 1 ? 1 / sum : 1.0) * (anyEntrance ? 5 : 1);
    for (Option& move : moves)
        move.weight *= factor;
    list.insert(list.end(), moves.begin(), moves.end());

    std::vector<MascotAct> avoid;
    for (const QVariant& name : m_defaults.get(platform::keys::mascotRecentEntrances))
        if (const auto act = name.typeId() == QMetaType::QString ? Mascot::actFromRaw(name.toString()) : std::nullopt)
            avoid.push_back(*act);
    const auto recentActs = m_recent.view();
    avoid.insert(avoid.end(), recentActs.begin(), recentActs.end());

    return freshened(std::move(list), avoid, m_seen);
}

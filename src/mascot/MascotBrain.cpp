#include "mascot/MascotBrain.h"

#include "mascot/ActMotion.h"
#include "mascot/SeenActs.h"
#include "platform/DefaultsKey.h"
#include "platform/Random.h"

using namespace ActMotion;
using Mood = MascotState::Mood;
using Eyes = MascotPose::Eyes;

void MascotBrain::RecentActs::push(MascotAct act)
{
    for (int i = std::min(m_count, capacity - 1); i > 0; --i)
        m_acts[size_t(i)] = m_acts[size_t(i - 1)];
    m_acts[0] = act;
    m_count = std::min(m_count + 1, capacity);
}

MascotBrain::MascotBrain(const Services& services)
    : m_random(services.random), m_defaults(services.defaults), m_inventory(services.inventory), m_seen(services.seen)
{
}

void MascotBrain::ask(MascotAct act, bool interrupt)
{
    m_requested = act;
    if (interrupt && !(m_act && m_act->kind == act))
        m_act.reset();
}

void MascotBrain::stop()
{
    m_act.reset();
    m_requested.reset();
}

double MascotBrain::uniform(double low, double high)
{
    return low + (high - low) * m_random.unit();
}

namespace {

MascotPoint operator+(MascotPoint a, MascotPoint b)
{
    return {a.x + b.x, a.y + b.y};
}
MascotPoint operator-(MascotPoint a, MascotPoint b)
{
    return {a.x - b.x, a.y - b.y};
}
MascotPoint operator*(MascotPoint a, double k)
{
    return {a.x * k, a.y * k};
}
double length(MascotPoint a)
{
    return std::hypot(a.x, a.y);
}

// Where the eyes go while an act runs; the tick's own target where the act has none.
MascotPoint actGaze(const MascotPlaying& act, double q, MascotPoint target)
{
    const double s = act.side;
    switch (act.kind) {
    case MascotAct::glance: return act.aim;
    case MascotAct::doubleTake: return q < 0.35 ? act.aim : target;
    case MascotAct::lookAround: return {0.95 * std::sin(2 * pi * q), -0.25};
    case MascotAct::peek: return {0.25 * s, -1.0};
    case MascotAct::whistle: return {0.5 * s, -0.7};
    case MascotAct::drumroll: return {0, 0.6};
    case MascotAct::walkUp: return {0, 0.1};
    case MascotAct::sideHops:
    case MascotAct::skate: return {0.8 * s * std::cos(2 * pi * q), 0};
    case MascotAct::handstand: return {0.7 * std::sin(3 * pi * q), 0};
    case MascotAct::moonwalk: return q < 0.6 ? MascotPoint{0.7 * s, 0} : target;
    case MascotAct::limbo: return q < 0.8 ? MascotPoint{0, -0.9} : target;
    case MascotAct::freeze: return q > 0.05 && q < 0.84 ? MascotPoint{0.9 * s, -0.3} : target;
    case MascotAct::hopAway:
        return q > 0.36 && q < 0.6 ? MascotPoint{0.8 * std::sin(2 * pi * (q - 0.36) / 0.24), -0.1} : target;
    case MascotAct::pace: {
        const double x = q < 0.2 ? 0.9 * s : q < 0.34 ? 0 : q < 0.66 ? -0.9 * s : q < 0.78 ? 0 : 0.9 * s;
        return {x, 0.1};
    }
    case MascotAct::sneakIn:
        return q > 0.4 && q < 0.76 ? MascotPoint{q < 0.58 ? -0.8 * s : 0, 0.05} : target;
    case MascotAct::peekIn: return q > 0.3 && q < 0.8 ? MascotPoint{-0.55 * s, 0.05} : target;
    case MascotAct::fromAfar:
        if (q < 0.3)
            return {0.8 * s, -0.2};
        [[fallthrough]];
    case MascotAct::smooch:
        if (q <= 0.5)
            return target;
        return q < 0.8 ? MascotPoint{0, 0.45} : MascotPoint{0, 0.1};
    default: return target;
    }
}

double attentionOf(const MascotState& state)
{
    switch (state.mood) {
    case Mood::typing: return 0.6;
    case Mood::exhausted: return state.fatigue < 1.5 ? 0.35 : 0.15;
    case Mood::sleeping: return 0;
    case Mood::calm:
    case Mood::tired:
    case Mood::celebrating: return 1.0;
    }
    return 1.0;
}

} // namespace

MascotPose MascotBrain::pose(const MascotState& state, double t, std::optional<MascotPoint> pointer, double size)
{
    // A first tick or a long gap counts as half a second; a clock set back as no time at all.
    const double dt = std::clamp(t - m_lastTime, 0.0, 0.5);
    if (t < m_lastTime)
        moveTimesBy(t - m_lastTime);
    m_lastTime = t;

    MascotPose p = MascotPose::resting(state);
    const MascotPose atRest = p;

    // A change of mood: the act that marks it waits for the running act to end; without one, the
    // next idle act comes sooner.
    if (m_lastState) {
        std::optional<MascotAct> marking;
        if (!m_onStage)
            marking = transition(*m_lastState, state, m_inventory, m_random);
        if (marking && isUsable(*marking, m_inventory))
            m_pendingTransition = marking;
        else if (m_lastState->mood != state.mood && !m_act)
            m_nextAct = std::min(m_nextAct, t + 0.6);
    }
    m_lastState = state;

    // The pointer.
    double r = std::numeric_limits<double>::infinity(), v = 0;
    MascotPoint pull;
    if (pointer) {
        r = std::hypot(pointer->x, pointer->y);
        if (r > 1)
            pull = *pointer * (std::min(r / 190, 1.0) / r);
        if (m_lastPointer && dt > 0) {
            v = length(*pointer - *m_lastPointer) / dt;
            if (v > 5)
                m_pointerMoved = t;
        }
        m_lastPointer = pointer;
    }

    // With its eyes shut it follows nothing: no gaze, no glances, no idle acts, no startle.
    const bool blind = state.eyesShut;
    const double attention = blind ? 0 : attentionOf(state);
    MascotPoint target = pull * (attention * (1 - 0.55 * std::min(state.hurt, 1.0)));
    if (state.mood == Mood::typing)
        target.y = 0.75;  // eyes on the keys

    // A wandering glance now and then while the pointer rests.
    if (m_wander && m_wander->until <= t)
        m_wander.reset();
    if (state.mood != Mood::sleeping && !blind && !m_wander && !m_act && m_nextWander <= t
        && t - m_pointerMoved > 1.5) {
        if (m_random.chance(0.6)) {
            const double x = uniform(-0.6, 0.6), y = uniform(-0.5, 0.3);
            m_wander = Wander{{x, y}, t + uniform(0.5, 1.1)};
        }
        m_nextWander = t + uniform(1.4, 3.8);
    }
    if (m_wander)
        target = target * 0.3 + m_wander->look * attention;

    if (!m_act) {
        if (const auto asked = m_requested ? m_requested : m_pendingTransition) {
            m_requested.reset();
            m_pendingTransition.reset();
            start(*asked, t, false);
            m_actIsIdle = false;
        } else if (!m_onStage && !blind && m_nextAct <= t) {
            chooseIdle(state, t);
            m_actIsIdle = m_act.has_value();
        }
    }

    double q = 0;
    if (m_act) {
        q = std::max((t - m_act->start) / m_act->length, 0.0);
        if (q >= 1) {
            m_act.reset();
            const Pause pause = m_showsOffNext ? Pause{0.8, 1.8} : rest(state, t);  // after an entrance: soon
            m_nextAct = t + uniform(pause.low, pause.high);
        } else {
            target = actGaze(*m_act, q, target);
        }
    }

    // The eyes ease toward their target; the body leans a little after them.
    const double k = 1 - std::exp(-7 * dt);
    m_gaze = m_gaze + (target - m_gaze) * k;
    p.look = m_gaze;
    p.lean = atRest.lean + 9 * m_gaze.x;
    p.shift = {atRest.shift.x + 3.6 * m_gaze.x, atRest.shift.y + 1.8 * m_gaze.y};

    // A fast flick startles a mascot that is fresh enough to notice.
    if (v > 2200 && !blind && (state.mood == Mood::calm || state.mood == Mood::typing) && state.fatigue < 0.75)
        m_startled = t;
    const double sinceStartle = t - m_startled;
    const double u = sinceStartle >= 0 && sinceStartle < 0.8 ? std::sin(pi * sinceStartle / 0.8) : 0;
    p.brows = atRest.brows + 0.9 * u;
    p.lids = atRest.lids - 0.25 * u;
    p.mouthOpen = std::max(atRest.mouthOpen, 0.28 * u);

    if (m_act)
        face(*m_act, q, p);
    if (blind)
        p.eyes = Eyes::closed;  // an act asked of it keeps them shut too

    // The pointer up close.
    const bool near = r < 0.42 * size;
    const bool tiredMood = state.mood == Mood::tired || state.mood == Mood::exhausted;
    const auto frown = [&p] {
        p.brows = std::min(p.brows, -0.7);
        p.smile = std::min(p.smile, -0.4);
    };
    bool reacted = false;
    m_isTickled = false;
    if (state.mood == Mood::sleeping || blind) {
        // asleep, or eyes shut: the pointer goes unnoticed
    } else if (state.muted || state.sulking > 0) {
        if (near) {
            frown();
            reacted = true;
        }
    } else if (!near) {
        // nothing close
    } else if (state.hurt > 0.4) {
        frown();
        reacted = true;
    } else if (state.hurt >= 0.15) {
        p.smile = std::min(p.smile, 0.1);  // wary: the eyes slide aside
        p.look.x = 0.5 + 0.3 * p.look.x;
        reacted = true;
    } else if (tiredMood) {
        p.lids -= 0.3;  // perks up
        p.brows += 0.5;
        reacted = true;
    } else {
        p.eyes = Eyes::happy;  // tickled
        p.smile = 1.0;
        p.mouthOpen = std::max(p.mouthOpen, 0.35);
        m_isTickled = true;
        reacted = true;
    }

    p.brows = std::clamp(p.brows, -1.0, 1.0);
    p.smile = std::clamp(p.smile, -1.0, 1.0);
    p.lids = std::clamp(p.lids, 0.0, 1.0);
    p.mouthOpen = std::clamp(p.mouthOpen, 0.0, 1.0);

    m_isBusy = reacted || v > 20 || u > 0 || m_act.has_value() || length(target - m_gaze) > 0.015;
    return p;
}

void MascotBrain::moveTimesBy(double seconds)
{
    // The wall clock was set back: every time the model keeps moves with it, so that a running act
    // goes on where it was and the next act is as near as it was, instead of waiting out the jump.
    if (m_act)
        m_act->start += seconds;
    m_nextAct += seconds;
    m_startled += seconds;
    m_pointerMoved += seconds;
    m_nextWander += seconds;
    if (m_wander)
        m_wander->until += seconds;
    m_showcaseUntil += seconds;
}

void MascotBrain::chooseIdle(const MascotState& state, double t)
{
    Options list;
    for (const Option& option : options(state))
        if (isUsable(option.act, m_inventory))
            list.push_back(option);
    list = withCollection(std::move(list), state, t < m_showcaseUntil, m_inventory);
    if (m_showsOffNext) {
        Options showing;
        for (const Option& option : list)
            if (isShowOff(option.act))
                showing.push_back(option);
        if (!showing.empty())
            list = std::move(showing);
        m_showsOffNext = false;
    }
    list = freshened(std::move(list), m_recent.view(), m_seen);
    if (const auto chosen = pick(list, m_random)) {
        start(*chosen, t, state.mood == Mood::tired || state.mood == Mood::exhausted);
    } else {
        const Pause pause = rest(state, t);
        m_nextAct = t + uniform(pause.low, pause.high);
    }
}

void MascotBrain::start(MascotAct kind, double t, bool wear)
{
    const bool worn = wear && !isBuiltIn(kind);  // only a collectible move wears out
    const double length = Mascot::length(kind) * uniform(0.8, 1.25) * (worn ? 1.2 : 1.0);
    const double side = kind == MascotAct::sneakIn ? -1 : m_random.chance(0.5) ? 1 : -1;
    const double size = uniform(0.7, 1.3) * (worn ? 0.8 : 1.0);
    const double angle = 2 * pi * m_random.unit();
    m_act = Playing{.kind = kind, .start = t, .length = length, .side = side, .size = size,
                    .aim = {std::cos(angle), 0.6 * std::sin(angle)}, .drop = m_lyingDrop};
    m_recent.push(kind);
    m_seen.add(kind);
    if (isEntrance(kind)) {
        QVariantList entrances{Mascot::rawValue(kind)};
        for (const QVariant& earlier : m_defaults.get(platform::keys::mascotRecentEntrances)) {
            if (entrances.size() >= 2)
                break;
            if (earlier.typeId() == QMetaType::QString)  // a damaged entry is dropped, not carried on
                entrances.append(earlier);
        }
        m_defaults.set(platform::keys::mascotRecentEntrances, entrances);
    }
    const int n = bodyFrames(length) - 1;
    if (kind == MascotAct::smooch)
        m_startedPartner = partnerFrames(n);
    else
        m_startedPartner.reset();
    m_wander.reset();
    StartedBody started{.frames = {}, .length = length};
    started.frames.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i)
        started.frames.push_back(body(*m_act, double(i) / n));
    m_startedBody = std::move(started);
}

int MascotBrain::bodyFrames(double length)
{
    return std::max(int(30 * length), 8) + 1;
}

std::vector<MascotBody> MascotBrain::partnerFrames(int n)
{
    // The partner of a smooch: small, far off to one side, kissing, surprised, then running off.
    std::vector<MascotBody> frames;
    frames.reserve(size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double q = double(i) / n;
        MascotBody b{.lean = 0, .shift = {}, .stretch = 0, .spin = 0, .scale = 0.45, .squeeze = 1.0};
        if (q < 0.42) {
            const double kiss = std::abs(std::sin(3 * pi * q / 0.42));
            b.lean = -10 * kiss;
            b.shift = {13 - 3 * kiss, -20};
        } else if (q < 0.5) {
            b.shift = {13, -20 - 3.6 * std::sin(pi * (q - 0.42) / 0.08)};
        } else if (q < 0.74) {
            const double c = (q - 0.5) / 0.24;
            b.lean = 8 * std::min(5 * c, 1.0);
            b.shift = {13 + 100 * c * c, -20 - 0.9 * std::abs(std::sin(6 * pi * c))};
        } else {
            b.shift = {120, -20};
        }
        frames.push_back(b);
    }
    return frames;
}

MascotBrain::Pause MascotBrain::rest(const MascotState& state, double t) const
{
    const bool content = !state.muted && state.sulking <= 0 && state.hurt <= 0.3;
    if (content && t < m_showcaseUntil && state.mood != Mood::sleeping && state.mood != Mood::celebrating)
        return {0.6, 1.6};
    switch (state.mood) {
    case Mood::calm: return {1.0, 2.8};
    case Mood::typing: return {1.2, 3.0};
    case Mood::tired: return {1.2, 3.0};
    case Mood::exhausted: return {1.4, 3.2};
    case Mood::sleeping: return {4.0, 8.0};
    case Mood::celebrating: return {0.1, 0.5};
    }
    return {1.0, 2.8};
}

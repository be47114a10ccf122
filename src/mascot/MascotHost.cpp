#include "mascot/MascotHost.h"

#include "economy/Inventory.h"
#include "mascot/MascotActBus.h"
#include "mascot/MascotPlaying.h"
#include "platform/Clock.h"
#include "platform/Motion.h"
#include "platform/Random.h"
#include "platform/ReferenceDate.h"
#include "platform/WindowState.h"
#include "ui/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>

MascotHost::MascotHost(const Services& services, QObject* parent)
    : QObject(parent), m_clock(services.clock), m_random(services.random), m_window(services.window),
      m_motion(services.motion), m_inventory(services.inventory), m_theme(services.theme), m_media(services.clock),
      m_brain(services.brain), m_nextBlink(ReferenceDate::distantPast())
{
    m_state = [](const QDateTime&) { return MascotState{}; };
    m_scene->setClock(&m_media);
    m_scene->setAnchor(QPointF(0, 0));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MascotHost::tickOnGrid);
    connect(&m_window, &platform::WindowState::changed, this, [this] {
        if (m_rig)
            m_rig->fit(m_size, m_window.devicePixelRatio());
        updateAnimation();
    });
    connect(&m_motion, &platform::Motion::changed, this, &MascotHost::updateAnimation);
    connect(&m_theme, &Theme::changed, this, &MascotHost::recolour);
}

MascotState MascotHost::stateAt(const QDateTime& at) const
{
    return m_state ? m_state(at) : MascotState{};
}

void MascotHost::setOnStage(bool onStage)
{
    m_onStage = onStage;
    m_brain.setOnStage(onStage);
}

void MascotHost::update(MascotCharacter character, const QList<Costume>& costumes, const MascotState& current,
                        StateSource state)
{
    m_state = std::move(state);
    if (!m_rig || m_character != character) {
        m_character = character;
        if (m_rig)
            m_rig->root->removeFromSuperlayer();
        m_rig = std::make_unique<MascotRig>(MascotFigure(character), m_media);
        m_scene->addSublayer(m_rig->root);
        m_brain.setLyingDrop(Mascot::lyingDrop(character));
        m_rig->fit(m_size, m_window.devicePixelRatio());
        m_rig->applyColors(m_theme.palette(), m_theme.shade(), false);
        m_costumes = costumes;
        m_rig->wear(costumes);
        emit rigChanged();
    } else if (costumes != m_costumes) {
        m_costumes = costumes;
        m_rig->wear(costumes);
    }
    m_rig->show(current, m_running);
    if (!m_running)
        m_rig->apply(MascotPose::resting(current), 0);
    emit frameNeeded();
}

void MascotHost::showOnStage(MascotCharacter character, const QList<Costume>& costumes, const MascotState& state,
                             std::optional<Cue> cue)
{
    setEntersOnFocus(false);
    setOnStage(true);
    update(character, costumes, state, [state](const QDateTime&) { return state; });
    if (cue)
        this->cue(cue->act, cue->take);
}

void MascotHost::cue(MascotAct act, qint64 take)
{
    if (take == m_take)
        return;
    // The take is spent even while paused: a cue missed then is never performed later.
    m_take = take;
    if (!m_running)
        return;
    m_brain.ask(act, true);
    tick();
}

void MascotHost::listen(MascotActBus& bus)
{
    m_listens = true;
    connect(&bus, &MascotActBus::requested, this, &MascotHost::request, Qt::QueuedConnection);
}

void MascotHost::request(const QString& raw, bool now, std::optional<QColor> glow)
{
    // A stage's mascot acts on its cues alone, unless it is the user's own and follows the bus.
    if (!m_running || (m_onStage && !m_listens))
        return;
    const std::optional<MascotAct> act = Mascot::actFromRaw(raw);
    if (!act)
        return;
    m_brain.ask(*act, now);
    if (glow && glow->isValid() && m_rig)
        m_rig->glow(*glow, 1.15 * Mascot::length(*act));
    tick();
}

void MascotHost::setSize(QSizeF size)
{
    m_size = size;
    m_scene->setBounds(QRectF(QPointF(0, 0), size));
    if (m_rig)
        m_rig->fit(size, m_window.devicePixelRatio());
    emit frameNeeded();
}

void MascotHost::recolour()
{
    if (m_rig)
        m_rig->applyColors(m_theme.palette(), m_theme.shade(), false);
    if (m_partner)
        m_partner->applyColors(m_theme.palette(), m_theme.shade(), true);
    emit frameNeeded();
}

void MascotHost::updateAnimation()
{
    const bool should = m_window.hasWindow() && m_window.isKey() && m_window.isVisible() && !m_motion.reduced();
    const QDateTime now = m_clock.now();
    const MascotState state = stateAt(now);
    if (!should) {
        if (!m_running)
            return;
        m_timer.stop();
        m_running = false;
        m_interval = 0;
        m_stoppedAt = now;
        setClips(false);
        dropPartner();
        if (m_rig) {
            m_rig->jiggleLayer->remove(QStringLiteral("giggle"));
            m_rig->show(state, false);
            m_rig->apply(MascotPose::resting(state), 0.3);
        }
        emit runningChanged(false);
        emit frameNeeded();
        return;
    }
    if (m_running)
        return;
    if (m_entersOnFocus && (!m_stoppedAt || m_stoppedAt->msecsTo(now) >= pauseForEntrance * 1000)) {
        m_brain.requestEntrance(state);
        ++m_entrancesAsked;
    }
    m_brain.setShowcaseUntil(ReferenceDate::seconds(now) + showcase);
    m_running = true;
    schedule(1.0 / 12);
    if (m_rig)
        m_rig->show(state, true);
    emit runningChanged(true);
    tick();
}

void MascotHost::schedule(double every)
{
    m_interval = every;
    armTick();
    emit intervalChanged(every);
}

void MascotHost::armTick()
{
    m_timer.start(onGrid(m_clock.monotonicMs(), int(std::lround(m_interval * 1000))));
}

void MascotHost::tickIfSoon()
{
    if (!m_running || !m_timer.isActive() || m_timer.remainingTime() > m_interval * 1000 / 3)
        return;
    m_timer.stop();
    tickOnGrid();
}

void MascotHost::tickOnGrid()
{
    tick();
    if (m_running && !m_timer.isActive())
        armTick();
}

int MascotHost::onGrid(qint64 nowMs, int step)
{
    if (step <= 0)
        return 0;
    const int due = int(step - ((nowMs % step) + step) % step);
    return due < step / 2 ? due + step : due;
}

void MascotHost::tick()
{
    if (!m_rig)
        return;
    const QDateTime now = m_clock.now();
    const double seconds = ReferenceDate::seconds(now);
    const MascotState state = stateAt(now);
    m_rig->show(state, true);
    std::optional<MascotPoint> pointer;
    if (m_window.hasWindow() && m_pointer)
        if (const std::optional<QPointF> at = m_pointer())
            pointer = MascotPoint{at->x(), at->y()};
    const MascotPose pose = m_brain.pose(state, seconds, pointer, m_size.width());
    m_rig->apply(pose, 1.3 * m_interval);

    // A partner's frames come only with the body of the act just started.
    const std::optional<MascotBrain::StartedBody> started = m_brain.takeStartedBody();
    const std::optional<std::vector<MascotBody>> partnerFrames = m_brain.takeStartedPartner();
    if (started) {
        m_rig->play(started->frames, started->length);
        if (partnerFrames)
            showPartner(*partnerFrames, started->length);
    }

    if (m_partner) {
        if (m_brain.act() && m_brain.act()->kind == MascotAct::smooch) {
            const double progress = (seconds - m_brain.act()->start) / m_brain.act()->length;
            m_partner->apply(partnerPose(progress), 1.3 * m_interval);
        } else {
            dropPartner();
        }
    }

    setClips(m_brain.act() && clipsDuring(m_brain.act()->kind));
    m_rig->jiggle(m_brain.isTickled());

    if (now >= m_nextBlink && pose.eyes == MascotPose::Eyes::open && pose.lids < 0.85) {
        const bool slow = state.fatigue >= 0.75;
        const bool twice = m_random.unit() < 0.22;
        m_rig->blink(slow, twice);
        const double r = m_random.unit();
        const double wait = slow ? 2.0 + 2.2 * r : 2.6 + 3.2 * r;
        m_nextBlink = now.addMSecs(qint64(std::lround(wait * 1000)));
    }

    const double wanted = m_brain.isBusy() ? 1.0 / 12 : restingInterval;
    if (m_running && wanted != m_interval)
        schedule(wanted);
    emit frameNeeded();
}

MascotPose MascotHost::partnerPose(double progress)
{
    MascotPose pose;
    if (progress < 0.42) {
        pose.eyes = MascotPose::Eyes::closed;
        pose.smile = 0.7;
        pose.mouthOpen = 0.1;
    } else {
        pose.look = {0, 0.1};
        pose.lids = -0.2;
        pose.brows = 1;
        pose.smile = 0.2;
        pose.mouthOpen = 0.35;
    }
    return pose;
}

QPointF MascotHost::pointerOffset(QPointF pointer, const QRectF& viewOnScreen)
{
    return pointer - viewOnScreen.center();
}

bool MascotHost::clipsDuring(MascotAct act)
{
    switch (act) {
    case MascotAct::sneakIn: case MascotAct::pace: case MascotAct::smooch: case MascotAct::peekaboo:
    case MascotAct::zoomies: case MascotAct::dropIn: case MascotAct::popUp: case MascotAct::skidIn:
    case MascotAct::rollIn: case MascotAct::cannonball: case MascotAct::peekIn: case MascotAct::backIn:
    case MascotAct::fallIn:
        return true;
    default:
        return false;
    }
}

void MascotHost::setClips(bool clips)
{
    if (clips == m_clips)
        return;
    m_clips = clips;
    m_scene->setClips(clips);
    emit clipsChanged(clips);
}

void MascotHost::showPartner(const std::vector<MascotBody>& frames, double length)
{
    dropPartner();
    QList<MascotCharacter> candidates;
    for (const MascotCharacter c : Mascot::allCharacters()) {
        if (m_character == c)
            continue;
        if (c == MascotCharacter::razare || m_inventory.owns(QStringLiteral("character.") + Mascot::rawValue(c)))
            candidates.append(c);
    }
    MascotCharacter chosen = m_character.value_or(MascotCharacter::razare);
    if (!candidates.isEmpty())
        chosen = candidates[std::min<qsizetype>(qsizetype(m_random.unit() * double(candidates.size())),
                                                candidates.size() - 1)];
    m_partner = std::make_unique<MascotRig>(MascotFigure(chosen), m_media);
    m_partner->fit(m_size, m_window.devicePixelRatio());
    m_partner->applyColors(m_theme.palette(), m_theme.shade(), true);
    MascotState calm;
    m_partner->show(calm, true);
    MascotPose plain;
    plain.smile = 0.5;
    m_partner->apply(plain, 0);
    if (m_rig)
        m_scene->insertSublayerBelow(m_partner->root, m_rig->root.get());
    m_partner->play(frames, length);
    m_partner->floatHearts(QPointF(50, 42), 3, 0.12 * length, m_random);
    emit rigChanged();
}

void MascotHost::dropPartner()
{
    if (!m_partner)
        return;
    m_partner->root->removeFromSuperlayer();
    m_partner.reset();
    emit rigChanged();
}

MascotHost::Pace MascotHost::pace() const
{
    if (!m_window.isVisible() || !m_rig)
        return Pace::none;
    const double t = m_media.now();
    // A blink, a glow, hearts or the body of an act asked for move at the display's rate. The acts
    // the mascot picks by itself at rest are gentle and their bodies are sampled 30 times a second:
    // drawing them faster only adds frames in between, at the idle pace's cost twice over. An act
    // that only changes the face does so tick by tick, gliding like any other pose.
    // A blink closes and opens the lids in a few hundredths of a second: four or five frames at the
    // idle pace show it whole.
    const bool idleAct = m_running && m_brain.act() && m_brain.actIsIdle();
    const motion::Layer* left = m_rig->eyes.empty() ? nullptr : m_rig->eyes.front().group.get();
    const motion::Layer* right = m_rig->eyes.empty() ? nullptr : m_rig->eyes.back().group.get();
    const std::array<const motion::Layer*, 4> actQuiet = {left, right, idleAct ? m_rig->actFeet.get() : nullptr,
                                                          idleAct ? m_rig->actSpin.get() : nullptr};
    // The sparkles' twinkle, a falling drop of drool and a giggle move fast enough to want the
    // glide's pace. The snores' letters, the drip of sweat and the puddle move eight design points
    // a second at most, under a point a frame at the drift's pace for a figure of up to 120 points.
    const std::array<const motion::Layer*, 5> slowLoops = {
        m_rig->breathing.get(), m_rig->sweat.get(), m_rig->puddle.get(), m_rig->snores[0].get(), m_rig->snores[1].get()};
    const auto among = [](const auto& layers, const motion::Layer* layer) {
        return std::find(layers.begin(), layers.end(), layer) != layers.end();
    };
    // What runs, found in one walk of the figure: the pace is asked several times a frame.
    bool anything = false, ending = false, finite = false, fastLoop = false, loop = false;
    const bool display = m_scene->eachRunning(t, [&](const motion::Layer& layer, const motion::Animation& a) {
        anything = true;
        if (a.endless()) {
            fastLoop = fastLoop || !among(slowLoops, &layer);
            loop = loop || &layer != m_rig->breathing.get();
            return false;
        }
        ending = true;
        if (a.implicit)
            return false;
        finite = true;
        return !among(actQuiet, &layer);
    });
    if (display)
        return Pace::display;
    if (idleAct || finite)
        return Pace::idle;
    if (fastLoop)
        return Pace::glide;
    if (ending)
        return m_rig->lastTravel * m_size.width() / 100 <= driftAtMost ? Pace::drift : Pace::glide;
    if (loop)
        return Pace::drift;
    // The breath alone moves the figure by a fraction of a point a frame even at a few frames a
    // second; drawing it 30 times a second was most of the cost of a mascot at rest.
    if (anything)
        return Pace::breath;
    return Pace::none;
}

#include "app/AppModel.h"

#include "activity/KeyStore.h"
#include "activity/Typing.h"
#include "app/Brightness.h"
#include "app/DesktopSettings.h"
#include "app/ReferenceDate.h"
#include "app/Settings.h"
#include "economy/Inventory.h"
#include "mascot/MascotFeelings.h"
#include "mascot/MascotMemory.h"
#include "mascot/MascotNews.h"
#include "mascot/MascotState.h"
#include "menubar/MenuBarPress.h"
#include "platform/Clock.h"
#include "platform/DefaultsKey.h"
#include "platform/InputTap.h"
#include "platform/LoginItem.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "sound/Chimes.h"
#include "sound/SystemSounds.h"
#include "sound/TypingSounds.h"
#include "text/Language.h"
#include "text/Lines.h"
#include "text/Phrase.h"
#include "text/Rendering.h"
#include "text/Words.h"
#include "watchers/FlashGuard.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <limits>

namespace {

// Seconds from `from` to `to`; an invalid `from` is the distant past.
double since(const QDateTime& from, const QDateTime& to)
{
    if (!from.isValid())
        return std::numeric_limits<double>::infinity();
    return double(from.msecsTo(to)) / 1000.0;
}

constexpr qint64 payoutRetry = 300;  // s before a failed payout is asked for again

int lidRank(LidWatch::Moment moment)
{
    using M = LidWatch::Moment;
    switch (moment) {
    case M::opened: return 5;
    case M::squeezed: return 4;
    case M::fiddled: return 3;
    case M::reclined:
    case M::upright: return 2;
    case M::lowered:
    case M::raised: return 1;
    case M::held:
    case M::slouched: return 0;
    }
    return 0;
}

} // namespace

AppModel::AppModel(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services)), m_reminders(m_s.defaults)
{
    NotificationQueue::Host& host = *this;
    m_queue = std::make_unique<NotificationQueue>(host, m_s.clock, m_s.defaults, m_s.settings, m_s.notifier);
    const QDateTime now = m_s.clock.now();
    m_lastSave = now;
    m_lastSoundSample = now;
    m_launchesAtLogin = m_s.loginItem.isEnabled();
    m_loginItemNeedsApproval = m_s.loginItem.needsApproval();
    m_hasPermission = m_s.input.access() == platform::InputTap::Access::granted;
    m_chimesAtMilestones = m_s.settings.milestoneChime();
    m_screenRecordingAllowed = m_s.screenCaptureAllowed ? m_s.screenCaptureAllowed() : false;
}

AppModel::~AppModel() = default;

void AppModel::setWantsSettings(bool wants)
{
    assign(m_wantsSettings, wants);
}

bool AppModel::isMuted() const
{
    return m_mute.inForce(m_s.clock.now());
}

double AppModel::idleNow() const
{
    return std::max(0.0, m_s.input.secondsSinceInput());
}

MascotState AppModel::mascotNow() const
{
    return MascotState(*this, m_s.settings.breakMinutes(), m_s.store.streak(), m_s.clock.now());
}

// ---------------------------------------------------------------------------------------------
// Start-up

void AppModel::start()
{
    m_s.news.noticeUpdate(QStringLiteral(VANTEL_VERSION));
    restoreMute();
    restoreFatigue(m_s.clock.now());
    m_reminders.restore();
    if (TypingSounds::enabled(m_s.defaults))
        m_s.typingSounds.prepare();
    if (!m_hasPermission)
        KeyMonitor::requestPermission();

    // The login item is set up once per installation.
    if (!m_s.defaults.get(platform::keys::didSetUpLaunchAtLogin)) {
        m_s.defaults.set(platform::keys::didSetUpLaunchAtLogin, true);
        setLaunchesAtLogin(true);
    }

    const bool wantsNotifications = m_s.settings.breakReminders()
                                    || m_s.settings.eyeReminders()
                                    || m_s.settings.bedtimeReminders() || m_s.settings.pointsMessages();
    if (wantsNotifications)
        requestNotifications();
    else
        refreshPermissions();

    // Screens: the flash softener's callback, then one decision.
    QPointer<AppModel> self(this);
    m_s.flashGuard.softened = [self] {
        if (self)
            self->softenedFlash();
    };
    updateFlashGuard();

    m_s.inventory.setStore(&m_s.store);

    m_s.soundWatch.callChanged = [self] {
        if (self)
            self->callChanged();
    };
    m_s.soundWatch.heard = [self](const SoundWatch::News& news) {
        if (self)
            self->heard(news);
    };
    if (!m_s.soundWatch.started) {
        m_s.soundWatch.started = true;
        m_s.soundWatch.rollOver(m_s.clock.now());
        m_s.soundWatch.refresh(m_s.clock.now());
    }
    m_s.lidWatch.moved = [self](const LidWatch::News& news) {
        if (self)
            self->lidMoved(news);
    };
    m_s.lidWatch.context = [self] { return self ? self->lidContext() : LidWatch::Context{}; };
    m_s.lidWatch.start();
    m_s.chimes.setModel(this);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &AppModel::tick);
    m_timer->start();
    tick();
}

// ---------------------------------------------------------------------------------------------
// The heartbeat

void AppModel::tick()
{
    const QDateTime now = m_s.clock.now();

    if (m_mute.until() && *m_mute.until() <= now)
        endMute();
    m_s.menuBarPress.refresh();
    m_s.inventory.checkPace(m_s.store, m_s.clock.now());

    if (since(m_lastPermissionCheck, now) >= 2.0) {
        m_lastPermissionCheck = now;
        const bool granted = checkPermission();
        assign(m_hasPermission, granted);
        assign(m_isListening, granted ? m_s.monitor.start() : false);
    }

    const int clicks = recordPointer(now);
    const double idle = idleNow();
    if (idle < 120)
        m_s.store.recordUsage(now.addMSecs(-qint64(std::llround(idle * 1000))));
    updateSession(now, idle);
    if (since(m_clockReadAt, now) >= 60)
        readClock(now, idle);

    if (idle < 5 && !m_s.flashGuard.holdsBacklight(m_s.clock.now()) && since(m_lastBrightnessSample, now) >= 30) {
        m_lastBrightnessSample = now;
        if (const auto value = readBrightness())
            m_s.store.recordBrightness(*value, 30, now);
    }
    updateDimmer(now, idle);

    if (since(m_lastSoundSample, now) >= 60) {
        m_lastSoundSample = now;
        if (const auto hearing = m_s.soundWatch.sample(now, idle); hearing && m_s.settings.breakReminders())
            send(Nudge::Hearing{hearing->minutes, hearing->percent});
        callChanged();
    }
    m_s.lidWatch.sample(now, idle < 60 || m_onCall);
    sendWaiting(now);

    const std::vector<KeyMonitor::Press> presses = m_s.monitor.drain();
    if (m_s.settings.tracksApps() && m_frontApp && *m_frontApp != m_s.ownAppId) {
        const auto typed = std::count_if(presses.begin(), presses.end(), [](const auto& p) { return !p.madeUp; });
        m_s.store.recordApp(*m_frontApp, typed, clicks, idle < 120 ? 1 : 0, now);
    }
    m_heldPresses.insert(m_heldPresses.end(), presses.begin(), presses.end());
    // In the background the store hears of presses at most 5 s late, which spares the views.
    if ((m_s.appActive && m_s.appActive()) || since(m_lastCommit, now) >= 5)
        commit(now);
    assign(m_pendingPresses, int(m_heldPresses.size()));
    noteThousands(now);

    if (since(m_lastSave, now) >= 15) {
        m_s.store.save();
        persistFatigue(now);
        m_s.defaults.set(platform::keys::mascotLastSeen, now);
        m_lastSave = now;
    }
}

bool AppModel::checkPermission()
{
    return m_s.input.access() == platform::InputTap::Access::granted;
}

qint64 AppModel::todayTotal() const
{
    const auto& days = m_s.store.days();
    const auto it = days.find(m_s.store.todayKey());
    if (it == days.end() || !it->second)
        return 0;
    qint64 total = 0;
    for (qint64 n : it->second->hours)
        total += n;
    return total;
}

void AppModel::commit(const QDateTime& now)
{
    m_lastCommit = now;
    const QString day = m_s.store.todayKey();
    qint64 before = todayTotal();
    m_s.store.record(std::span<const KeyMonitor::Press>(m_heldPresses), now);
    if (m_s.store.todayKey() != day)
        before = 0;
    m_heldPresses.clear();  // keeps its storage
    const qint64 after = todayTotal();

    const bool crossed = before / 10000 < after / 10000;
    if (m_chimesAtMilestones && !isMuted() && !m_onCall && crossed && Chimes::enabled(m_s.defaults))
        playMilestone();
    if ((before <= 9999 && after > 9999) || crossed)
        assign(m_celebrateUntil, std::optional(now.addSecs(8)));
    if (before == 0 && after >= 1)
        celebrateStreak(now);
}

int AppModel::recordPointer(const QDateTime& now)
{
    const platform::InputTap::Clicks counts = m_s.input.clicks();
    const double still = m_s.input.secondsSinceMotion();
    int clicks = 0;
    if (m_lastClickCounts) {
        // A counter below its last reading was reset: count from zero.
        const quint32 dl = counts.left >= m_lastClickCounts->left ? counts.left - m_lastClickCounts->left : counts.left;
        const quint32 dr = counts.right >= m_lastClickCounts->right ? counts.right - m_lastClickCounts->right : counts.right;
        m_s.store.recordPointer(dl, dr, still < 1.0 ? 1 : 0, now);
        clicks = int(dl + dr);
    }
    m_lastClickCounts = ClickCounts{counts.left, counts.right};
    return clicks;
}

void AppModel::noteThousands(const QDateTime& now)
{
    if (m_thousandAt && since(*m_thousandAt, now) >= 3.0)
        assign(m_thousandAt, std::optional<QDateTime>());
    const QString day = now.toTimeZone(m_s.clock.timeZone()).date().toString(QStringLiteral("yyyy-MM-dd"));
    if (day != m_s.store.todayKey()) {
        m_lastLive.reset();
        return;
    }
    const qint64 live = todayTotal() + m_pendingPresses;
    if (m_lastLive && m_lastLive->day == day && m_lastLive->count / 1000 < live / 1000)
        assign(m_thousandAt, std::optional(now));
    m_lastLive = Live{day, live};
}

void AppModel::playMilestone()
{
    m_s.systemSounds.play(QStringLiteral("Glass"), 0.5);
}

void AppModel::celebrateStreak(const QDateTime& now)
{
    const int streak = m_s.store.streak();
    const qint64 celebrated = m_s.defaults.get(platform::keys::celebratedStreak);
    if (streak < celebrated)
        m_s.defaults.set(platform::keys::celebratedStreak, 0);
    static constexpr int milestones[] = {7, 14, 30, 50, 100, 200, 365};
    if (std::find(std::begin(milestones), std::end(milestones), streak) == std::end(milestones))
        return;
    if (m_s.defaults.get(platform::keys::celebratedStreak) >= streak)
        return;
    m_s.defaults.set(platform::keys::celebratedStreak, streak);
    m_s.memory.note(MascotMemory::Event::streak(streak), m_s.clock.now());
    assign(m_celebrateUntil, std::optional(now.addSecs(8)));
    send(Nudge::Streak{streak});
}

QList<SleepWindow::Day> AppModel::usageDays(const QList<DayPoint>& points)
{
    QList<SleepWindow::Day> days;
    days.reserve(points.size());
    for (const DayPoint& point : points) {
        SleepWindow::Day day{point.date, {}};
        for (const UsageSpan& span : point.record().usage)
            day.usage.append({int(span.start), int(span.end)});
        days.append(std::move(day));
    }
    return days;
}

// ---------------------------------------------------------------------------------------------
// Tiredness and work sessions

void AppModel::updateSession(const QDateTime& now, double idle)
{
    const bool resting = idle >= Tiredness::restingAfter;
    if (resting != m_isResting) {
        assign(m_isResting, resting);
        emit restingChanged(resting);
    }
    const bool away = idle >= Tiredness::awayAfter;
    if (away != m_isAway) {
        assign(m_isAway, away);
        emit awayChanged(away);
    }
    const QDateTime prev = m_lastTick.value_or(now);
    const double gap = std::max(0.0, since(prev, now));
    m_lastTick = now;

    updateFatigue(resting, idle, std::min(gap, Tiredness::stepCap), gap, prev, now);

    if (gap >= Tiredness::sessionEndsAfter) {
        assign(m_sessionStart, std::optional<QDateTime>());
        m_reminders.sessionEnded();
    }

    // A real break earns its points once.
    if (m_tiredness.creditRest(idle, now, m_s.defaults)) {
        m_s.inventory.creditBreak(m_s.store.todayKey());
        m_s.feelings.treated(0.03, m_s.clock.now());
    }

    if (idle < 5)
        requestPayout();

    if (const auto nudge = m_reminders.breakRule(m_tiredness.level(), idle, now, m_s.clock.timeZone(),
                                                 m_s.settings.breakReminders(), m_s.settings.breakMinutes()))
        send(*nudge);

    if (m_sleepLearnedOn != m_s.store.todayKey()) {
        m_sleepLearnedOn = m_s.store.todayKey();
        const auto learned = SleepWindow::learn(usageDays(m_s.store.lastDays(15)), m_s.clock.timeZone());
        if (learned != m_sleepWindow) {
            assign(m_sleepWindow, learned);
            if (learned)
                tellRhythm(*learned);
        }
    }

    if (const auto nudge = m_reminders.bedtimeRule(
            m_tiredness.level(), idle, now, m_s.settings.bedtimeReminders(), [&] { return pastBedtime(now); },
            m_sleepWindow ? std::optional(m_sleepWindow->bedtime) : std::nullopt))
        send(*nudge);

    if (idle >= Tiredness::sessionEndsAfter) {
        if (m_sessionStart) {
            assign(m_sessionStart, std::optional<QDateTime>());
            m_reminders.sessionEnded();
        }
        return;
    }
    const QDateTime start = m_sessionStart.value_or(now.addMSecs(-qint64(std::llround(idle * 1000))));
    assign(m_sessionStart, std::optional(start));
    if (idle >= Tiredness::restingAfter)
        return;

    if (const auto nudge = m_reminders.eyeRule(now, start, m_s.random, [&] {
            return MascotState(*this, m_s.settings.breakMinutes(), 0, now).mood;
        }))
        send(*nudge);
}

void AppModel::updateFatigue(bool resting, double idle, double step, double gap, const QDateTime& sleptAt,
                             const QDateTime& now)
{
    const double freshBefore = m_tiredness.freshness();
    const auto ended = m_tiredness.update(resting, idle, step, gap, sleptAt, now,
                                          [&] { return workFactor(now); }, m_s.settings.breakMinutes());
    if (m_tiredness.freshness() != freshBefore)
        setFreshness(m_tiredness.freshness());
    if (ended)
        noteRest(*ended, now);
    publishFatigue();
}

double AppModel::workFactor(const QDateTime& now)
{
    const double b = Tiredness::brightnessFactor(m_brightness, ScreenBrightness::comfortable(m_s.clock.now(),
                                                                                             m_s.clock.timeZone()));
    return b * paceFactor(now) * loadFactor(now);
}

double AppModel::paceFactor(const QDateTime& now)
{
    if (since(m_typicalPaceChecked, now) >= 3600) {
        m_typicalPaceChecked = now;
        QList<DayPoint> days = m_s.store.lastDays(15);
        if (!days.isEmpty())
            days.removeLast();  // today is still going
        QList<std::pair<qint64, int>> past;
        for (const DayPoint& day : days)
            past.append({day.total(), int(day.record().activeMinutes)});
        m_typicalPace = Tiredness::typicalPace(past);
    }
    return Tiredness::paceFactor(m_typicalPace, m_s.store.keysPerMinute());
}

double AppModel::loadFactor(const QDateTime& now)
{
    if (since(m_loadChecked, now) < 60)
        return m_load;
    m_loadChecked = now;
    const QList<DayPoint> days = m_s.store.lastDays(2);  // yesterday and today
    m_load = Tiredness::loadFactor(Tiredness::usedSeconds(usageDays(days), now.addSecs(-10800), now));
    return m_load;
}

void AppModel::publishFatigue()
{
    assign(m_fatigue, Tiredness::shown(m_tiredness.level()));
}

void AppModel::setFreshness(double value)
{
    m_tiredness.setFreshness(value);
    assign(m_freshness, Tiredness::shown(value));
}

void AppModel::noteRest(double seconds, const QDateTime& now)
{
    if (seconds >= 300)
        assign(m_returned, std::optional(Return{now, seconds, false}));
    if (seconds >= 12600) {
        m_clockReadAt = QDateTime();
        m_sleepLearnedOn.reset();
    }
    if (const auto fresh = Tiredness::freshnessAfter(seconds)) {
        if (m_tiredness.freshness() < *fresh)
            setFreshness(*fresh);
        if (seconds >= 10800)
            m_s.memory.note(MascotMemory::Event::longBreak(int(seconds / 3600)), m_s.clock.now());
    }
}

void AppModel::requestPayout()
{
    // The day counts as paid only once the wallet has answered; an offline attempt asks again
    // at the next active tick instead of waiting for the next launch.
    const QString day = m_s.store.todayKey();
    const QDateTime now = m_s.clock.now();
    if (m_paidOn == day || m_payoutAsked || (m_payoutRetryAt.isValid() && now < m_payoutRetryAt))
        return;
    m_payoutAsked = true;
    QPointer<AppModel> self(this);
    m_s.inventory.payOutDays([self, day](Inventory::PayoutResult result) {
        if (!self)
            return;
        self->m_payoutAsked = false;
        if (!result.succeeded) {
            self->m_payoutRetryAt = self->m_s.clock.now().addSecs(payoutRetry);
            return;
        }
        self->m_paidOn = day;
        if (!result.payout || !self->m_s.settings.pointsMessages())
            return;
        const Inventory::Payout& p = *result.payout;
        self->send(Nudge::Points{p.amount, p.keys, p.isWelcome, p.interest.value_or(0), p.bonus.value_or(0),
                                 p.days.value_or(1)},
                   [self](platform::Notifier::Outcome outcome) {
                       if (self && outcome == platform::Notifier::Outcome::sent)
                           self->m_s.inventory.takeAnnouncement();
                   });
    });
}

std::optional<AppModel::Return> AppModel::takeReturn(double withinSeconds)
{
    if (!m_returned || m_returned->said || since(m_returned->at, m_s.clock.now()) > withinSeconds)
        return std::nullopt;
    const Return before = *m_returned;
    Return said = before;
    said.said = true;
    assign(m_returned, std::optional(said));
    return before;
}

void AppModel::persistFatigue(const QDateTime& now)
{
    m_tiredness.persist(m_s.defaults, now);
}

void AppModel::restoreFatigue(const QDateTime& now)
{
    m_tiredness.restore(m_s.defaults, now);
    publishFatigue();
    assign(m_freshness, Tiredness::shown(m_tiredness.freshness()));
}

// ---------------------------------------------------------------------------------------------
// Notifications

void AppModel::send(const Nudge& nudge, NotificationQueue::Completion completion)
{
    m_queue->send(nudge, std::move(completion));
}

void AppModel::sendWaiting(const QDateTime& now)
{
    m_queue->sendWaiting(now);
}

bool AppModel::stillMatters(const Nudge& nudge, const QDateTime& since, const QDateTime& now) const
{
    if (nudge.is<Nudge::BreakDue>())
        return m_tiredness.level() >= 1.0;
    if (nudge.is<Nudge::Eyes>())
        return m_sessionStart && *m_sessionStart <= since;
    if (nudge.is<Nudge::Bedtime>())
        return m_sleepWindow.value_or(SleepWindow::fallback()).minutesPastBedtime(now, m_s.clock.timeZone()).has_value();
    if (nudge.is<Nudge::Points>())
        return m_s.inventory.announcement().has_value();
    if (nudge.is<Nudge::Hearing>()) {
        const auto& out = m_s.soundWatch.output();
        return out && out->inEars && out->playing && !out->muted && out->volume && *out->volume >= 0.8;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Mute and sulk

void AppModel::publishMute()
{
    // The typing sounds hear every assignment, also one that changes nothing.
    m_s.typingSounds.shush(m_mute.until());
    emit changed();
}

void AppModel::restoreMute()
{
    m_mute.restore(m_s.defaults);
    publishMute();
}

void AppModel::persistMute()
{
    m_mute.persist(m_s.defaults);
}

void AppModel::mute(std::optional<int> minutes)
{
    m_mute.mute(minutes, m_s.clock.now(), m_s.clock.timeZone());
    publishMute();
    persistMute();
}

void AppModel::endMute()
{
    const QDateTime now = m_s.clock.now();
    const Mute::Ended ended = m_mute.end(now);
    publishMute();
    if (ended.minutes >= 20)
        m_s.memory.note(MascotMemory::Event::shushed(ended.minutes), m_s.clock.now());
    m_s.feelings.shushEnded(ended.minutes, now);
    persistMute();
}

void AppModel::endSulk()
{
    if (!m_mute.sulk())
        return;
    m_mute.endSulk();
    emit changed();
}

std::optional<AppModel::Unmuted> AppModel::takeUnmuted()
{
    const auto ended = m_mute.takeUnmuted(m_s.clock.now());
    if (!ended)
        return std::nullopt;
    return Unmuted{ended->minutes, ended->level};
}

int AppModel::sulkLevel(const QDateTime& at) const
{
    return m_mute.sulkLevel(at, m_s.clock.now());
}

// ---------------------------------------------------------------------------------------------
// Watcher hand-offs

void AppModel::setFlashGuardPaused(const QString& reason, bool paused)
{
    if (paused)
        m_flashGuardPaused.insert(reason);
    else
        m_flashGuardPaused.remove(reason);
    updateFlashGuard();
}

void AppModel::watchScreens(platform::Session& session)
{
    using platform::Session;
    connect(&session, &Session::screensAsleepChanged, this,
            [this](bool asleep) { setFlashGuardPaused(QStringLiteral("asleep"), asleep); });
    connect(&session, &Session::lockedChanged, this,
            [this](bool locked) { setFlashGuardPaused(QStringLiteral("locked"), locked); });
    connect(&session, &Session::activeChanged, this,
            [this](bool active) { setFlashGuardPaused(QStringLiteral("away"), !active); });
    // The session may already be in one of these states when watching begins.
    m_flashGuardPaused.remove(QStringLiteral("asleep"));
    m_flashGuardPaused.remove(QStringLiteral("locked"));
    m_flashGuardPaused.remove(QStringLiteral("away"));
    if (session.screensAsleep())
        m_flashGuardPaused.insert(QStringLiteral("asleep"));
    if (session.locked())
        m_flashGuardPaused.insert(QStringLiteral("locked"));
    if (!session.active())
        m_flashGuardPaused.insert(QStringLiteral("away"));
    updateFlashGuard();
}

void AppModel::updateFlashGuard()
{
    const bool allowed = m_s.screenCaptureAllowed ? m_s.screenCaptureAllowed() : false;
    assign(m_screenRecordingAllowed, allowed);
    if (m_s.settings.softensFlashes() && allowed
        && m_flashGuardPaused.isEmpty() && m_s.brightness.current())
        m_s.flashGuard.start();
    else
        m_s.flashGuard.stop();
}

void AppModel::callChanged()
{
    const auto& call = m_s.soundWatch.call();
    const bool on = call && since(call->start, m_s.clock.now()) < 18000;
    assign(m_onCall, on);
    m_s.typingSounds.setCall(on);
}

void AppModel::heard(const SoundWatch::News& news)
{
    using What = SoundWatch::News::What;
    if (m_soundNews && m_soundNews->what == What::callEnded && news.what != What::callEnded
        && since(m_soundNews->at, news.at) < 1800)
        return;
    assign(m_soundNews, std::optional(news));
}

std::optional<SoundWatch::News> AppModel::takeSoundNews(bool call)
{
    if (!m_soundNews)
        return std::nullopt;
    const bool isCallEnd = m_soundNews->what == SoundWatch::News::What::callEnded;
    if (isCallEnd != call)
        return std::nullopt;
    const SoundWatch::News news = *m_soundNews;
    assign(m_soundNews, std::optional<SoundWatch::News>());
    if (since(news.at, m_s.clock.now()) <= (call ? 1800 : 600))
        return news;
    return std::nullopt;
}

void AppModel::lidMoved(const LidWatch::News& news)
{
    if (m_lidNews && since(m_lidNews->at, news.at) < 20 && news.what != LidWatch::Moment::opened
        && lidRank(news.what) < lidRank(m_lidNews->what))
        return;
    assign(m_lidNews, std::optional(news));
}

std::optional<LidWatch::News> AppModel::takeLidNews()
{
    if (!m_lidNews)
        return std::nullopt;
    const LidWatch::News news = *m_lidNews;
    assign(m_lidNews, std::optional<LidWatch::News>());
    if (since(news.at, m_s.clock.now()) <= 300 && m_s.lidWatch.stillTrue(news))
        return news;
    return std::nullopt;
}

LidWatch::Context AppModel::lidContext() const
{
    const QDateTime now = m_s.clock.now();
    LidWatch::Context context;
    if (m_s.settings.tracksApps()) {
        if (m_frontApp && *m_frontApp != m_s.ownAppId) {
            context.app = m_frontApp;
            context.switched = since(m_frontSince, now) < 20;
        } else if (m_lastOtherApp && since(m_lastOtherApp->until, now) < 120) {
            context.app = m_lastOtherApp->id;
        }
    }
    const auto& call = m_s.soundWatch.call();
    context.call = call && !call->recording;
    if (const auto& out = m_s.soundWatch.output()) {
        context.inEars = out->inEars;
        context.playing = out->playing && !out->muted && (!out->volume || *out->volume > 0.005);
    }
    if (m_returned && since(m_returned->at, now) < 120)
        context.backAfter = m_returned->seconds;
    return context;
}

void AppModel::frontAppChanged(const std::optional<QString>& app, double idle)
{
    const QDateTime now = m_s.clock.now();
    if (m_frontApp && *m_frontApp != m_s.ownAppId)
        m_lastOtherApp = OtherApp{*m_frontApp, now};
    m_frontApp = app;
    m_frontSince = now;
    m_s.dimmer.maskedUntil = m_s.clock.now().addSecs(1);
    updateDimmer(m_s.clock.now(), idle);
}

void AppModel::watchBrightness(bool on)
{
    delete m_brightnessWatch;
    m_brightnessWatch = nullptr;
    if (!on)
        return;
    m_brightnessWatch = new QTimer(this);
    m_brightnessWatch->setInterval(500);
    connect(m_brightnessWatch, &QTimer::timeout, this, [this] { readBrightness(); });
    m_brightnessWatch->start();
    readBrightness();
}

std::optional<double> AppModel::readBrightness()
{
    if (m_s.flashGuard.holdsBacklight(m_s.clock.now()))
        return std::nullopt;
    const auto value = m_s.brightness.current();
    // Small moves are noise; they would only wake the views.
    if (value.has_value() != m_brightness.has_value() || (value && std::abs(*value - *m_brightness) >= 0.02 - 1e-12))
        assign(m_brightness, value);
    return value;
}

void AppModel::updateDimmer(const QDateTime& now, double idle)
{
    if (m_s.flashGuard.holdsBacklight(m_s.clock.now()))
        return;
    if (const auto report = m_s.dimmer.update(now, idle < 60, m_s.settings.dimsScreen()))
        ownUp(*report);
}

void AppModel::ownUp(const ScreenDimmer::Report& report)
{
    m_s.memory.note(MascotMemory::Event::dimmed(report.from, report.to), m_s.clock.now());
    m_dimNote = report;
    emit changed();
    QPointer<AppModel> self(this);
    QTimer::singleShot(3000, this, [self] {
        if (!self || !self->m_dimNote)
            return;
        const ScreenDimmer::Report note = *self->m_dimNote;
        self->m_dimNote.reset();
        emit self->changed();
        self->send(Nudge::Dimmed{note.from, note.to});
    });
}

std::optional<ScreenDimmer::Report> AppModel::dimmedTonight() const
{
    const auto& saved = m_s.dimmer.saved();
    if (saved.from && saved.set && *saved.set < *saved.from)
        return ScreenDimmer::Report{int(std::lround(*saved.from * 100)), int(std::lround(*saved.set * 100))};
    return std::nullopt;
}

void AppModel::softenedFlash()
{
    const QString day = m_s.clock.now().toTimeZone(m_s.clock.timeZone()).date().toString(Qt::ISODate);
    const qint64 count = m_s.defaults.find(platform::keys::flashesSoftenedOn) == day
                             ? m_s.defaults.get(platform::keys::flashesSoftened)
                             : 0;
    m_s.defaults.set(platform::keys::flashesSoftenedOn, day);
    m_s.defaults.set(platform::keys::flashesSoftened, count + 1);
    if (m_flashNoteDue || m_s.defaults.find(platform::keys::flashNoteOn) == day)
        return;
    m_flashNoteDue = true;
    QPointer<AppModel> self(this);
    QTimer::singleShot(m_s.random.between(120, 360) * 1000, this, [self] {
        if (self)
            self->makeFlashNote();
    });
}

void AppModel::makeFlashNote()
{
    m_flashNoteDue = false;
    const QString day = m_s.clock.now().toTimeZone(m_s.clock.timeZone()).date().toString(Qt::ISODate);
    if (!m_s.settings.softensFlashes()
        || m_s.defaults.find(platform::keys::flashNoteOn) == day
        || m_s.defaults.find(platform::keys::flashesSoftenedOn) != day)
        return;
    m_s.defaults.set(platform::keys::flashNoteOn, day);
    assign(m_flashNote, std::optional(int(m_s.defaults.get(platform::keys::flashesSoftened))));
    QPointer<AppModel> self(this);
    QTimer::singleShot(3000, this, [self] {
        if (!self || !self->m_flashNote)
            return;
        const int count = *self->m_flashNote;
        self->assign(self->m_flashNote, std::optional<int>());
        self->send(Nudge::Softened{count});
    });
}

std::optional<int> AppModel::takeFlashNote()
{
    const auto note = m_flashNote;
    assign(m_flashNote, std::optional<int>());
    return note;
}

// ---------------------------------------------------------------------------------------------
// Sleep rhythm and body clock

void AppModel::readClock(const QDateTime& now, double idle)
{
    m_clockReadAt = now;
    const SleepWindow window = m_sleepWindow.value_or(SleepWindow::fallback());
    // The present activity closes the stretch it ends before it reaches the day record.
    QList<SleepWindow::Span> extra;
    if (idle < 120)
        extra.append({now, now});
    const auto stretches = SleepWindow::stretchesAway(usageDays(m_s.store.lastDays(3)), extra);
    assign(m_lastSleep, BodyClock::nextLastSleep(stretches, window, m_lastSleep, now, m_s.clock.timeZone()));

    assign(m_fingers, m_s.store.fingers(now));
}

std::optional<int> AppModel::pastBedtime(const QDateTime& at) const
{
    const auto phase = BodyClock::phase(m_sleepWindow.value_or(SleepWindow::fallback()), m_lastSleep, at,
                                        m_s.clock.timeZone());
    if (phase.kind == BodyClock::Phase::Kind::late)
        return phase.minutes;
    return std::nullopt;
}

void AppModel::tellRhythm(const SleepWindow& window)
{
    if (!window.movedFrom)
        return;
    const QString key = QString::number(*window.movedFrom) + QLatin1Char('-') + QString::number(window.bedtime);
    if (m_s.defaults.find(platform::keys::rhythmTold) == key)
        return;
    m_s.defaults.set(platform::keys::rhythmTold, key);
    const QString newTime = SleepWindow::spoken(window.bedtime), oldTime = SleepWindow::spoken(*window.movedFrom);
    const bool later = ((window.bedtime - *window.movedFrom) % 1440 + 1440) % 1440 <= 720;
    Words& words = m_s.words;
    const Lines source = Lines::written(
        {Phrase::keyed(QStringLiteral("af03a04ed4e8fb3b"), {newTime, oldTime}),
         Phrase::keyed(QStringLiteral("02dbf0f92b08e058"), {newTime, oldTime}),
         Phrase::keyed(later ? QStringLiteral("b472d19c841ee553") : QStringLiteral("c6efd367e9a6aec0"),
                       {newTime, oldTime})},
        [&words, newTime, oldTime, later] {
            return QStringList{
                deckLine(QStringLiteral("4796578a3d9518e7"), {newTime, oldTime}, words),
                deckLine(QStringLiteral("a16cc78606262a4c"), {oldTime, newTime}, words),
                deckLine(later ? QStringLiteral("9e2baacbacba458f") : QStringLiteral("866ee01cffcd0b22"),
                         {newTime, oldTime}, words),
            };
        });
    // A key the deck lacks gives no line; with none left the news queue stays as it is.
    const QStringList lines = source.lines(Language::mascot(m_s.defaults), m_s.clock, words, m_s.workdayOnly);
    m_s.news.tell(QStringLiteral("rhythm"), 43200, lines);
}

// ---------------------------------------------------------------------------------------------
// Permissions, login item, milestone chime

void AppModel::setLaunchesAtLogin(bool on)
{
    QPointer<AppModel> self(this);
    platform::LoginItem& item = m_s.loginItem;
    QThreadPool::globalInstance()->start([self, &item, on] {
        const QString error = item.setEnabled(on);
        if (!error.isEmpty())
            qWarning().noquote() << QStringLiteral("Vantel: could not update login item: ") + error;
        const bool enabled = item.isEnabled(), approval = item.needsApproval();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, enabled, approval] {
                if (!self)
                    return;
                self->assign(self->m_launchesAtLogin, enabled);
                self->assign(self->m_loginItemNeedsApproval, approval);
            },
            Qt::QueuedConnection);
    });
}

void AppModel::refreshPermissions()
{
    updateFlashGuard();
    assign(m_launchesAtLogin, m_s.loginItem.isEnabled());
    assign(m_loginItemNeedsApproval, m_s.loginItem.needsApproval());
    QPointer<AppModel> self(this);
    m_s.desktopNotifications.authorization([self](platform::Notifier::Authorization status) {
        if (self)
            self->assign(self->m_notificationStatus, status);
    });
}

void AppModel::requestNotifications()
{
    QPointer<AppModel> self(this);
    m_s.desktopNotifications.requestAuthorization([self](bool) {
        if (self)
            self->refreshPermissions();
    });
}

void AppModel::setChimesAtMilestones(bool on)
{
    assign(m_chimesAtMilestones, on);
    m_s.defaults.set(platform::keys::milestoneChime, on);
    if (on && Chimes::enabled(m_s.defaults))
        playMilestone();
}

bool AppModel::canOpenNotificationSettings() const
{
    return DesktopSettings::notificationSettings().has_value();
}

void AppModel::openNotificationSettings()
{
    if (const auto command = DesktopSettings::notificationSettings())
        DesktopSettings::open(*command);
}

void AppModel::openPermissionSettings()
{
    KeyMonitor::requestPermission();
    if (const QString explanation = m_s.input.explanation(); !explanation.isEmpty())
        emit permissionHelp(explanation);
}

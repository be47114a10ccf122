#include "app/Heartbeat.h"

#include "activity/KeyMonitor.h"
#include "activity/KeyStore.h"
#include "app/DayCommit.h"
#include "app/ModelMascot.h"
#include "app/ModelPart.h"
#include "app/Muting.h"
#include "app/NotificationQueue.h"
#include "app/Permissions.h"
#include "app/Reminders.h"
#include "app/ScreenCare.h"
#include "app/SleepRhythm.h"
#include "app/WatcherNews.h"
#include "app/WorkSession.h"
#include "economy/Inventory.h"
#include "economy/Payouts.h"
#include "menubar/MenuBarPress.h"
#include "platform/Clock.h"
#include "platform/Defaults.h"
#include "platform/DefaultsKey.h"
#include "platform/InputTap.h"
#include "ui/Settings.h"
#include "watchers/LidWatch.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

Heartbeat::Heartbeat(Model model, const platform::Clock& clock, platform::InputTap& input, KeyMonitor& monitor,
                     KeyStore& store, platform::Defaults& defaults, platform::Random& random,
                     const Settings& settings, Inventory& inventory, MenuBarPress& menuBarPress, LidWatch& lid,
                     InFront inFront)
    : m_model(model), m_clock(clock), m_input(input), m_monitor(monitor), m_store(store), m_defaults(defaults),
      m_random(random), m_settings(settings), m_inventory(inventory), m_menuBarPress(menuBarPress), m_lid(lid),
      m_inFront(std::move(inFront)), m_lastSave(clock.now())
{
    // A posted announcement need not be made again by the mascot.
    connect(&m_model.payouts, &Payouts::paid, this, [this](const Inventory::Payout& p) {
        if (!m_settings.pointsMessages())
            return;
        Inventory& wallet = m_inventory;
        m_model.queue.send(Nudge::Points{p.amount, p.keys, p.isWelcome, p.interest.value_or(0), p.bonus.value_or(0),
                                         p.days.value_or(1)},
                           [&wallet, p](Notifier::Outcome outcome) {
                               if (outcome == Notifier::Outcome::sent)
                                   wallet.takeAnnouncement(p);
                           });
    });
}

Heartbeat::~Heartbeat() = default;

void Heartbeat::start()
{
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &Heartbeat::tick);
    m_timer->start();
    tick();
}

void Heartbeat::tick()
{
    const QDateTime now = m_clock.now();

    m_model.muting.endIfDue(now);
    m_menuBarPress.refresh();
    m_inventory.checkPace(m_store, now);
    m_model.permissions.checkIfDue(now);

    const int clicks = recordPointer(now);
    const double idle = std::max(0.0, m_input.secondsSinceInput());
    if (idle < 120)
        m_store.recordUsage(now.addMSecs(-qint64(std::llround(idle * 1000))));
    updateSession(now, idle);
    m_model.rhythm.readClockIfDue(now, idle);

    if (const auto value = m_model.screen.sampleBrightness(now, idle))
        m_store.recordBrightness(*value, 30, now);
    m_model.screen.updateDimmer(now, idle);

    m_model.news.sampleSound(now, idle, [this](SoundWatch::Hearing hearing) {
        if (m_settings.breakReminders())
            m_model.queue.send(Nudge::Hearing{hearing.minutes, hearing.percent});
    });
    m_lid.sample(now, idle < 60 || m_model.news.onCall());
    m_model.queue.sendWaiting(now);

    holdPresses(now, clicks, idle < 120 ? 1 : 0);
    m_model.commit.noteThousands(now);

    if (ModelPart::since(m_lastSave, now) >= 15)
        save(now);
}

void Heartbeat::holdPresses(const QDateTime& now, int clicks, int activeSeconds)
{
    const std::vector<KeyMonitor::Press> presses = m_monitor.drain();
    if (const auto app = m_model.news.otherAppInFront(); app && m_settings.tracksApps()) {
        const auto typed = std::count_if(presses.begin(), presses.end(), [](const auto& p) { return !p.madeUp; });
        m_store.recordApp(*app, typed, clicks, activeSeconds, now);
    }
    m_model.commit.hold(presses, now, m_inFront && m_inFront(), quiet());
}

void Heartbeat::holdLastPresses(const QDateTime& now)
{
    holdPresses(now, 0, 0);
}

bool Heartbeat::quiet() const
{
    return m_model.muting.isMuted() || m_model.news.onCall();
}

int Heartbeat::recordPointer(const QDateTime& now)
{
    const platform::InputTap::Clicks counts = m_input.clicks();
    const double still = m_input.secondsSinceMotion();
    int clicks = 0;
    if (m_lastClickCounts) {
        // A counter below its last reading was reset: count from zero.
        const quint32 dl = counts.left >= m_lastClickCounts->left ? counts.left - m_lastClickCounts->left : counts.left;
        const quint32 dr = counts.right >= m_lastClickCounts->right ? counts.right - m_lastClickCounts->right : counts.right;
        m_store.recordPointer(dl, dr, still < 1.0 ? 1 : 0, now);
        clicks = int(dl + dr);
    }
    m_lastClickCounts = ClickCounts{counts.left, counts.right};
    return clicks;
}

void Heartbeat::updateSession(const QDateTime& now, double idle)
{
    WorkSession& session = m_model.session;
    Reminders& reminders = m_model.reminders;
    SleepRhythm& rhythm = m_model.rhythm;
    NotificationQueue& queue = m_model.queue;

    const WorkSession::Step step =
        session.update(now, idle, m_model.screen.brightness(), m_clock.timeZone(), m_settings.breakMinutes());
    if (step.restEnded)
        rhythm.restEnded(*step.restEnded);
    if (step.sessionEnded)
        reminders.sessionEnded();

    if (idle < 5)
        m_model.payouts.request(m_store.todayKey(), now);

    const double level = session.tiredness().level();
    if (const auto nudge = reminders.breakRule(level, idle, now, m_clock.timeZone(), m_settings.breakReminders(),
                                               m_settings.breakMinutes()))
        queue.send(*nudge);

    rhythm.learnIfDue();
    const auto& window = rhythm.sleepWindow();
    if (const auto nudge = reminders.bedtimeRule(level, idle, now, m_settings.bedtimeReminders(),
                                                 [&] { return rhythm.pastBedtime(now); },
                                                 window ? std::optional(window->bedtime) : std::nullopt))
        queue.send(*nudge);

    const WorkSession::Going going = session.carryOn(now, idle);
    if (going.ended)
        reminders.sessionEnded();
    if (!going.activeSince)
        return;
    if (const auto nudge = reminders.eyeRule(now, *going.activeSince, m_random,
                                             [&] { return m_model.mascot.at(now, 0).mood; }))
        queue.send(*nudge);
}

void Heartbeat::save(const QDateTime& now)
{
    const bool wrote = m_store.save();
    // At rest nothing a later launch reads moves: the day files stay, a rest keeps its start, and
    // the quit writes the last sighting. The defaults are rewritten only while someone is here.
    if (wrote || !m_savedOnce || m_model.session.tiredness().restChangedSincePersist())
        saveAll(now);
    m_savedOnce = true;
    m_lastSave = now;
}

void Heartbeat::saveAll(const QDateTime& now)
{
    m_store.save();
    m_model.session.persist(now);
    m_defaults.set(platform::keys::mascotLastSeen, now);
}
